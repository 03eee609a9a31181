/*
 * Checks run-time class information: the record each class gets from its macros, the links from
 * record to base record, lookup by name and creation from a record. A small family under CObject
 * supplies the cases, with one class that cannot be created dynamically and two that can.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/object.h"

namespace {

// Declared without creation support, so its record exists and can be found in the chain, but
// CreateObject on it returns null.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    // A non-zero start value shows later that dynamic creation really ran the constructor.
    int m_nRadius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

} // namespace

TEST(Object, RuntimeClassRecords)
{
    const CRuntimeClass* circle = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ(circle->m_lpszClassName, "CCircle");
    EXPECT_EQ(circle->m_nObjectSize, static_cast<int>(sizeof(CCircle)));
    EXPECT_EQ(circle->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pBaseClass, RUNTIME_CLASS(CObject));
    // CObject has no base record, and this null ends the walk up the chain.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);

    EXPECT_EQ(CRuntimeClass::FromName("CSquare"), RUNTIME_CLASS(CSquare));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    // Names are matched with case.
    EXPECT_EQ(CRuntimeClass::FromName("csquare"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(Object, KindOfFollowsTheBaseChain)
{
    CCircle circle;
    // Asking through a base reference shows that the object's real class is found, not the
    // declared one.
    const CObject& obj = circle;
    EXPECT_EQ(obj.GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_TRUE(obj.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(obj.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(obj.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(obj.IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_FALSE(obj.IsKindOf(nullptr));
    // Derivation goes one way only: a base is not derived from its subclass.
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(RUNTIME_CLASS(CCircle)));
}

TEST(Object, DynamicCreation)
{
    // The caller owns the new object, so it goes straight into a unique_ptr.
    std::unique_ptr<CObject> obj(CRuntimeClass::FromName("CCircle")->CreateObject());
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_EQ(static_cast<CCircle*>(obj.get())->m_nRadius, 7);
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}
