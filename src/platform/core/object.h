// CObject, the class library's object base, and CRuntimeClass, the runtime class record
// that gives a class its name, its base class and optionally dynamic creation.
#pragma once

#include "platform/core/types.h"

class CObject;
class CArchive;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();  // null without dynamic creation
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or null when the class has no dynamic creation.
    CObject* CreateObject() const;
    // Whether this class is pBase or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBase) const;
    // The record of a class implemented with IMPLEMENT_DYNAMIC or IMPLEMENT_DYNCREATE, or null.
    static const CRuntimeClass* FromName(LPCSTR name);
};

// Adds a record to the table FromName searches; the IMPLEMENT_ macros make one of these.
struct CRuntimeClassRegistration {
    explicit CRuntimeClassRegistration(const CRuntimeClass* pClass);
};

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive&) {}
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)                      \
public:                                           \
    static const CRuntimeClass class##cls;        \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
    static CObject* CreateObject();

#define QUORVEL_IMPLEMENT_RUNTIMECLASS(cls, base, pfnCreate)                                        \
    const CRuntimeClass cls::class##cls = {#cls, static_cast<int>(sizeof(cls)), pfnCreate,          \
                                           RUNTIME_CLASS(base)};                                     \
    const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }               \
    static const CRuntimeClassRegistration s_registration##cls(RUNTIME_CLASS(cls));

#define IMPLEMENT_DYNAMIC(cls, base) QUORVEL_IMPLEMENT_RUNTIMECLASS(cls, base, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                    \
    CObject* cls::CreateObject() { return new cls; }      \
    QUORVEL_IMPLEMENT_RUNTIMECLASS(cls, base, cls::CreateObject)
