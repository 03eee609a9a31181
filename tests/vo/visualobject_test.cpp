// Visual objects and object lists: reports, hit tests, drawing, level order.
#include <gtest/gtest.h>

#include "votest.h"

namespace {

// Setting the values an object already has must stay silent, since a report for them would cause
// needless redraws. The object is placed before the sink is attached, so the set-up adds no
// reports of its own.
TEST(VisualObject, ReportsOnlyRealChanges)
{
    CRecordingSink sink;
    CVisualObject* pObject = NewObject(NewTestSprite(4, 3, 1), 10, 20, 1);
    pObject->SetOwner(&sink, 5);
    pObject->SetPosition(10, 20);
    pObject->SetLevel(1);
    EXPECT_TRUE(sink.m_reports.empty());

    pObject->SetPosition(11, 20);
    pObject->SetLevel(3);
    ASSERT_EQ(sink.m_reports.size(), 2u);
    // A move carries the old rectangle first and the new one second. Right and bottom are
    // exclusive: 4 by 3 pixels at (10, 20) end at (14, 23).
    EXPECT_EQ(sink.m_reports[0].nFlags, VOC_MOVED);
    EXPECT_EQ(sink.m_reports[0].rc1, CRect(10, 20, 14, 23));
    EXPECT_EQ(sink.m_reports[0].rc2, CRect(11, 20, 15, 23));
    EXPECT_EQ(sink.m_reports[1].nFlags, VOC_LEVEL);
    EXPECT_EQ(sink.m_reports[1].rc1, CRect(11, 20, 15, 23));

    // Detaching hands the image back with its reference, so the test releases it and the object's
    // deletion must not. Without an image the object has no extent.
    CDIB* pImage = pObject->DetachDIB();
    EXPECT_EQ(sink.m_reports.back().nFlags, VOC_APPEARANCE);
    EXPECT_TRUE(pObject->GetRect().IsRectEmpty());
    pImage->Release();
    delete pObject;
}

TEST(VisualObject, HitsInsideExclusiveEdgesAndNotOnKeyPixels)
{
    // The sprite covers x 10 to 13 and y 20 to 22. World point (11, 21) is sprite pixel (1, 1),
    // which holds the key index 0 and therefore misses although it lies inside the rectangle.
    CSprite* pSprite = NewTestSprite(4, 3, 9);
    SetIndex(*pSprite, 1, 1, 0); // a transparent pixel
    CVisualObject* pObject = NewObject(pSprite, 10, 20, 0);
    struct Case { int x, y; BOOL bHit; } cases[] = {
        {10, 20, TRUE}, {13, 22, TRUE}, {14, 20, FALSE}, {10, 23, FALSE}, {9, 20, FALSE}, {11, 21, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pObject->HitTest(c.x, c.y), c.bHit) << c.x << "," << c.y;
    delete pObject;

    CVisualObject plain; // an image that is not a sprite hits everywhere on its rectangle
    // Filled with index 0, the value that made the sprite's pixel miss above, so a hit shows that
    // the key is not applied here.
    plain.SetDIB(NewTestImage(2, 2, 8, 0));
    EXPECT_TRUE(plain.HitTest(1, 1));
}

TEST(VisualObject, PhaseWrapsAfterTheLast)
{
    auto* pSheet = new CPhasedSprite;
    // BITMAPINFO itself declares room for a single colour entry, so the buffer is sized for the
    // header and a full table of 256.
    std::vector<BYTE> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(header.data());
    pInfo->bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 8, 8, 1, 8, 0, 0, 0, 0, 0, 0};
    pSheet->Create(pInfo, 8, 8, 0);
    pSheet->SetRows(2);
    pSheet->SetColumns(2);
    // Gives the sheet the one reference that SetDIB expects to be handed, as NewTestImage does for
    // the other images.
    pSheet->AddRef();
    CRecordingSink sink;
    CVisualObject object;
    object.SetDIB(pSheet);
    object.SetOwner(&sink, 0);
    EXPECT_EQ(object.GetRect(), CRect(0, 0, 4, 4));
    // Two rows by two columns cut the 8 by 8 sheet into four 4 by 4 cells, phases 0 to 3. Passing
    // -1 at phase 3 must end at 0.
    object.SetPhase(3);
    object.SetPhase(-1);
    EXPECT_EQ(object.GetPhase(), 0);
    ASSERT_EQ(sink.m_reports.size(), 2u); // one report per change: the rectangle stayed the same
    EXPECT_EQ(sink.m_reports[1].nFlags, VOC_APPEARANCE);
}

TEST(VisualObject, DrawIsClippedAtTheWorldEdgesNeverShifted)
{
    CSprite* pSprite = NewTestSprite(4, 4, 5);
    // Each pixel gets its own index, 1 + x + 4y, from 1 to 16. None is the key 0, and any shift in
    // the drawing shows as a wrong number.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            SetIndex(*pSprite, x, y, static_cast<BYTE>(1 + x + 4 * y));
    SetIndex(*pSprite, 3, 3, 0); // key colour: the destination shows through
    CVisualObject object;
    object.SetDIB(pSprite);
    // Destination (0, 0) now falls on sprite pixel (2, 1), index 7. The sprite ends at x = -2 + 4
    // = 2, so column 2 keeps the fill.
    object.SetPosition(-2, -1); // partly left of and above the world
    CDIB* pDst = NewTestImage(6, 6, 8, 200);
    const CRect rcWorld(0, 0, 6, 6);
    object.Draw(pDst, nullptr, &rcWorld);
    EXPECT_EQ(*pDst->GetPixelAddress(0, 0), 1 + 2 + 4 * 1); // sprite pixel (2, 1)
    EXPECT_EQ(*pDst->GetPixelAddress(0, 1), 1 + 2 + 4 * 2);
    EXPECT_EQ(*pDst->GetPixelAddress(1, 2), 200);           // the key pixel (3, 3)
    EXPECT_EQ(*pDst->GetPixelAddress(2, 0), 200);           // right of the sprite

    const CRect rcClip(0, 0, 1, 1); // only the clip is drawn
    // The third rectangle's corner is the world point shown at destination (0, 0). With (-2, -1)
    // there, world (0, 0) lands on destination (2, 1), the single pixel inside the clip.
    const CRect rcOrigin(-2, -1, 4, 5);
    pDst->Fill(200);
    object.Draw(pDst, &rcClip, &rcOrigin);
    EXPECT_EQ(*pDst->GetPixelAddress(2, 1), 1 + 2 + 4 * 1);
    EXPECT_EQ(*pDst->GetPixelAddress(0, 0), 200);
    EXPECT_EQ(*pDst->GetPixelAddress(3, 1), 200);

    object.SetLevel(-1); // hidden objects draw nothing
    pDst->Fill(200);
    object.Draw(pDst, nullptr, &rcWorld);
    EXPECT_EQ(*pDst->GetPixelAddress(0, 0), 200);
    pDst->Release();
}

// Levels of the list from head to tail, and the objects' data values in that order.
std::vector<int> DataInOrder(const CVisualObjectList& list)
{
    std::vector<int> out;
    // GetNextObject moves pos on and leaves it null after the tail, so the loop needs no step of
    // its own.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNextObject(pos)->GetData());
    return out;
}

class VisualObjectList : public ::testing::Test {
protected:
    // The list owns the object from here on. The returned pointer stays valid until the object is
    // removed or the fixture goes.
    CVisualObject* Add(int nLevel, int nData, int x = 0, int y = 0, int cx = 10, int cy = 10)
    {
        CVisualObject* pObject = NewObject(NewTestSprite(cx, cy, 1), x, y, nLevel);
        pObject->SetData(nData);
        m_list.Add(pObject);
        return pObject;
    }
    ~VisualObjectList() override { m_list.RemoveAll(TRUE); }

    // Declared before the list so that it is destroyed after it, as the list may still report to
    // it.
    CRecordingSink m_sink;
    CVisualObjectList m_list;
};

TEST_F(VisualObjectList, EqualLevelsKeepInsertionOrderBelowHigherLevels)
{
    Add(1, 1);
    Add(2, 2);
    Add(1, 3);
    Add(0, 4);
    // Head to tail is lowest to highest: level 0, then the two objects of level 1 in the order
    // they were added, then level 2.
    EXPECT_EQ(DataInOrder(m_list), (std::vector<int>{4, 1, 3, 2}));
}

TEST_F(VisualObjectList, HitTestSkipsHiddenAndHigherLevelsHitTestAllDoesNot)
{
    Add(1, 1);
    CVisualObject* pTop = Add(2, 2);
    CVisualObject* pHidden = Add(-1, 3);
    EXPECT_EQ(m_list.HitTest(5, 5)->GetData(), 2);
    // The limit goes in by pointer, and leaving it out means no upper level. With a limit of 1 the
    // level 2 object is passed over.
    const int nMax = 1;
    EXPECT_EQ(m_list.HitTest(5, 5, &nMax)->GetData(), 1);
    pTop->SetLevel(-2);
    // No sink is attached that would re-sort the list, so the level change needs an explicit
    // Reorder. The order is then -2, -1, 1, which puts pTop at the head of the hits below.
    m_list.Reorder(pTop);
    EXPECT_EQ(m_list.HitTest(5, 5)->GetData(), 1);
    EXPECT_EQ(m_list.HitTest(10, 5), nullptr);

    CObList hits;
    EXPECT_TRUE(m_list.HitTestAll(&hits, 5, 5));
    ASSERT_EQ(hits.GetCount(), 3); // lowest first
    EXPECT_EQ(hits.GetHead(), pTop);
    EXPECT_EQ(hits.GetTail()->IsKindOf(RUNTIME_CLASS(CVisualObject)), TRUE);
    EXPECT_EQ(static_cast<CVisualObject*>(hits.GetTail())->GetData(), 1);
    EXPECT_NE(hits.Find(pHidden), nullptr);
    CObList none;
    EXPECT_FALSE(m_list.HitTestAll(&none, 50, 50));
}

TEST_F(VisualObjectList, MembershipIsReportedAndAbsentObjectsAreNot)
{
    m_list.SetOwner(&m_sink);
    m_list.SetListID(1703);
    CVisualObject* pObject = Add(0, 1, 3, 4, 2, 2);
    EXPECT_EQ(pObject->GetListID(), 1703);
    ASSERT_EQ(m_sink.m_reports.size(), 1u);
    EXPECT_EQ(m_sink.m_reports[0].rc1, CRect(3, 4, 5, 6));

    CVisualObject stranger;
    EXPECT_EQ(m_list.Remove(&stranger, FALSE), nullptr);
    EXPECT_EQ(m_sink.m_reports.size(), 1u);

    EXPECT_EQ(m_list.Remove(pObject, FALSE), pObject); // set free: changes no longer reported
    pObject->SetPosition(0, 0);
    // The two reports are the adding and the removal. The move in between the removal and this
    // check adds none, because the object no longer has an owner.
    EXPECT_EQ(m_sink.m_reports.size(), 2u);
    delete pObject;
}

TEST_F(VisualObjectList, FindByTagMatchesSubTagUnlessZero)
{
    Add(0, 1)->SetTag(5, 1);
    Add(0, 2)->SetTag(5, 2);
    Add(0, 3)->SetTag(6, 1);
    CObList all, one;
    // Sub-tag 0 matches any sub-tag, so tag 5 finds both of its objects, while (5, 2) finds just
    // the second.
    EXPECT_TRUE(m_list.FindByTag(&all, 5, 0));
    EXPECT_EQ(all.GetCount(), 2);
    EXPECT_TRUE(m_list.FindByTag(&one, 5, 2));
    EXPECT_EQ(static_cast<CVisualObject*>(one.GetHead())->GetData(), 2);
    CObList none;
    EXPECT_FALSE(m_list.FindByTag(&none, 7, 0));
}

} // namespace
