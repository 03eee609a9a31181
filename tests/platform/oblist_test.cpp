/*
 * Runs the pointer list and the object list through short fixed sequences and compares the outcome
 * with literal contents. The pointer tests store addresses into one static array whose values
 * equal their indexes, so comparing pointers tells which element came back and the list can be
 * spelled as digits. Walking it from both ends catches a link that was mended in one direction but
 * not the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/oblist.h"

namespace {

int g_values[8] = {0, 1, 2, 3, 4, 5, 6, 7};
void* P(int i) { return &g_values[i]; }

// The list read forward and backward as digits, e.g. "123|321".
std::string Contents(const CPtrList& list)
{
    std::string forward, backward;
    // GetNext returns the element at pos and moves pos on through its reference parameter, so the
    // loop has no step of its own and ends when pos turns null.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        forward += static_cast<char>('0' + *static_cast<int*>(list.GetNext(pos)));
    for (POSITION pos = list.GetTailPosition(); pos;)
        backward += static_cast<char>('0' + *static_cast<int*>(list.GetPrev(pos)));
    return forward + "|" + backward;
}

} // namespace

TEST(PtrList, InsertAndRemoveKeepBothDirectionsLinked)
{
    CPtrList list;
    EXPECT_TRUE(list.IsEmpty());
    POSITION two = list.AddTail(P(2));
    list.AddHead(P(1));
    list.AddTail(P(4));
    list.InsertAfter(two, P(3));
    list.InsertBefore(list.GetHeadPosition(), P(0));
    EXPECT_EQ(Contents(list), "01234|43210");
    EXPECT_EQ(list.GetCount(), 5);

    list.InsertAfter(nullptr, P(5));   // a null position appends ...
    list.InsertBefore(nullptr, P(6));  // ... or prepends
    EXPECT_EQ(Contents(list), "6012345|5432106");

    // The position taken at the start still names the node holding 2, despite the inserts around
    // it. 6012345 becomes 601345, then 6 and 5 leave from the ends, then the tail 4, and 013
    // remains; a null position removes nothing.
    list.RemoveAt(two);
    EXPECT_EQ(list.RemoveHead(), P(6));
    EXPECT_EQ(list.RemoveTail(), P(5));
    list.RemoveAt(list.GetTailPosition());
    list.RemoveAt(nullptr);
    EXPECT_EQ(Contents(list), "013|310");
    list.RemoveAll();
    EXPECT_EQ(Contents(list), "|");
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(PtrList, FindIndexAndSetAt)
{
    CPtrList list;
    for (int i : {1, 2, 1, 3})
        list.AddTail(P(i));
    POSITION first = list.Find(P(1));
    EXPECT_EQ(first, list.GetHeadPosition());
    // The search begins after the given position, so in 1,2,1,3 it passes the 1 at index 0 and
    // finds the one at index 2.
    POSITION second = list.Find(P(1), first);
    EXPECT_EQ(second, list.FindIndex(2));
    EXPECT_EQ(list.Find(P(1), second), nullptr);
    EXPECT_EQ(list.Find(P(7)), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(4), nullptr);

    list.SetAt(second, P(5));
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), P(5));
    EXPECT_EQ(list.GetHead(), P(1));
    EXPECT_EQ(list.GetTail(), P(3));
}

TEST(PtrList, EmptyListAndNullPositionsGiveNull)
{
    CPtrList list;
    // GetNext needs a variable it can change, so a bare nullptr would not compile there.
    POSITION pos = nullptr;
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    EXPECT_EQ(list.GetNext(pos), nullptr);
    EXPECT_EQ(list.GetAt(nullptr), nullptr);
    list.SetAt(nullptr, P(1));
    EXPECT_EQ(list.GetAt(nullptr), nullptr) << "writing at no position changes nothing";
}

TEST(ObList, HoldsObjectsAndHasItsRuntimeClass)
{
    CObList list;
    CObList inner;
    list.AddTail(&inner);
    EXPECT_EQ(list.GetHead(), &inner);
    EXPECT_TRUE(list.GetHead()->IsKindOf(RUNTIME_CLASS(CObList)));
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(list.IsKindOf(RUNTIME_CLASS(CPtrList)));
}
