// Visual-object windows: dirty rectangles, updates, composing and presenting, the view origin.
#include <gtest/gtest.h>

#include "platform/gdi/sysmetrics.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "votest.h"

namespace {

class VoWindow : public CVoWindowTest {
protected:
    // The view is 100 by 80 with a background of the same size in VoTestColor(1), so that colour
    // means "nothing drawn here" in the tests below.
    void SetUp() override { SetUpWindow(100, 80); }
    const std::list<CRect>& Dirty() const { return m_pWindow->GetDirtyRects(); }
};

TEST_F(VoWindow, DirtyRectanglesMergeOnOverlapOnlyAndIgnoreTheOutside)
{
    // The open update holds the rectangles back, so the list can be examined before it is flushed.
    m_pWindow->BeginUpdate();
    m_pWindow->AddDirtyRect(CRect(200, 0, 210, 10)); // outside the view
    EXPECT_TRUE(Dirty().empty());
    m_pWindow->AddDirtyRect(CRect(0, 0, 10, 10));
    m_pWindow->AddDirtyRect(CRect(10, 0, 20, 10)); // touches only
    // The second rectangle starts at x = 10, where the first ends, so they share no pixel and stay
    // apart. The third shares 15 to 20 by 5 to 10 with the second, and their union (10, 0, 30, 12)
    // takes its place at the front.
    m_pWindow->AddDirtyRect(CRect(15, 5, 30, 12)); // overlaps the newest
    EXPECT_EQ(Dirty(), (std::list<CRect>{CRect(10, 0, 30, 12), CRect(0, 0, 10, 10)}));
    m_pWindow->EndUpdate();
    EXPECT_TRUE(Dirty().empty());
}

TEST_F(VoWindow, TheSixtyFifthRectangleDegradesToTheWholeView)
{
    m_pWindow->BeginUpdate();
    // Squares of 5 pixels at a spacing of 10 never overlap, so none merge and the list fills to
    // its limit. The last one, i = 63, starts at (30, 60).
    for (int i = 0; i < VO_MAXDIRTYRECTS; ++i)
        m_pWindow->AddDirtyRect(CRect(CPoint(i % 10 * 10, i / 10 * 10), CSize(5, 5)));
    EXPECT_EQ(Dirty().size(), 64u);
    // Clear of all the squares, so it cannot merge and would be entry 65. The list gives way to
    // one rectangle covering the view.
    m_pWindow->AddDirtyRect(CRect(97, 77, 99, 79));
    EXPECT_EQ(Dirty(), (std::list<CRect>{CRect(0, 0, 100, 80)}));
    m_pWindow->EndUpdate();
}

TEST_F(VoWindow, NestedUpdatesShowOnlyAtTheOutermostEnd)
{
    CVisualObject* pObject = NewObject(NewTestSprite(10, 10, 3), 5, 5, 0);
    // Begin returns TRUE only for the outermost call, and so does the matching end.
    EXPECT_TRUE(m_pWindow->BeginUpdate());
    EXPECT_FALSE(m_pWindow->BeginUpdate());
    List().Add(pObject);
    EXPECT_FALSE(m_pWindow->EndUpdate());
    // The object is in the list and its rectangle is dirty, but the screen keeps the background
    // until the outer update ends.
    EXPECT_EQ(ClientPixel(6, 6), VoTestColor(1));
    EXPECT_EQ(Dirty().size(), 1u);
    EXPECT_TRUE(m_pWindow->EndUpdate());
    EXPECT_EQ(ClientPixel(6, 6), VoTestColor(3));
    // The sprite runs from 5 to 14, so (15, 15) is the first point beyond its corner.
    EXPECT_EQ(ClientPixel(15, 15), VoTestColor(1));

    // Without a matching begin, an end still flushes.
    m_pWindow->AddDirtyRect(CRect(0, 0, 1, 1));
    EXPECT_FALSE(m_pWindow->EndUpdate());
    EXPECT_TRUE(Dirty().empty());
    // The unmatched end must not push the lock count below zero, or the next begin would not lock.
    EXPECT_FALSE(m_pWindow->IsLocked());
}

TEST_F(VoWindow, LevelsDecideWhatCoversWhatAndLevelChangesReorder)
{
    m_pWindow->BeginUpdate();
    CVisualObject* pLow = NewObject(NewTestSprite(10, 10, 3), 0, 0, 1);
    CVisualObject* pHigh = NewObject(NewTestSprite(10, 10, 4), 5, 0, 2);
    // The higher object is added first, so the result at (7, 2), which both cover, depends on
    // level and not on insertion order.
    List().Add(pHigh);
    List().Add(pLow);
    m_pWindow->EndUpdate();
    EXPECT_EQ(ClientPixel(7, 2), VoTestColor(4));

    m_pWindow->BeginUpdate();
    pLow->SetLevel(3); // the sink re-sorts and marks the rectangle dirty
    m_pWindow->EndUpdate();
    EXPECT_EQ(ClientPixel(7, 2), VoTestColor(3));
    // The list is drawn from head to tail, so the topmost object is the last one.
    EXPECT_EQ(List().GetTail(), pLow);

    m_pWindow->BeginUpdate();
    // The object leaves (2, 2) to the background and uncovers pHigh at (7, 2), which shows that
    // the old place is composed again from everything beneath.
    pLow->SetPosition(50, 50); // both the old and the new place are redrawn
    m_pWindow->EndUpdate();
    EXPECT_EQ(ClientPixel(2, 2), VoTestColor(1));
    EXPECT_EQ(ClientPixel(7, 2), VoTestColor(4));
    EXPECT_EQ(ClientPixel(55, 55), VoTestColor(3));
}

TEST_F(VoWindow, NothingIsPresentedWhileLockedNotEvenByAPaint)
{
    m_pWindow->BeginUpdate();
    List().Add(NewObject(NewTestSprite(10, 10, 3), 0, 0, 0));
    m_pWindow->Compose(nullptr); // collected as dirty while locked
    m_pWindow->Present(nullptr, nullptr);
    m_pWindow->Invalidate(FALSE);
    // Forces the paint at once, while the lock is still held, instead of leaving it to the message
    // loop.
    m_pWindow->UpdateWindow();
    EXPECT_EQ(ClientPixel(2, 2), VoTestColor(1));
    m_pWindow->EndUpdate();
    EXPECT_EQ(ClientPixel(2, 2), VoTestColor(3));
    m_pWindow->Invalidate(FALSE); // a later paint shows the back buffer again
    m_driver.RunUntilIdle();
    // ShownPixel has red in the high byte and COLORREF has it in the low one, so the expected
    // value is put together again: (24, 48, 224) becomes 0x1830E0. The mask drops the unused top
    // byte.
    EXPECT_EQ(m_driver.ShownPixel(m_pWindow->GetSafeHwnd(), CPoint(2, 2)) & 0xFFFFFF,
              static_cast<DWORD>((GetRValue(VoTestColor(3)) << 16) | (GetGValue(VoTestColor(3)) << 8) |
                                 GetBValue(VoTestColor(3))));
}

TEST_F(VoWindow, OriginStaysWithinTheScrollLimits)
{
    // A world larger than the view: limits are the size differences.
    m_doc.SetImage(NewTestImage(150, 100, 16, VoTestColor(2)), kID);
    CPoint ptLimit;
    m_pWindow->GetScrollLimits(&ptLimit);
    // 150 - 100 and 100 - 80.
    EXPECT_EQ(ptLimit, CPoint(50, 20));
    // The cases build on each other. A point outside the limits is refused whole, not clamped, so
    // the view stays where the last accepted point put it: (51, 0) leaves (0, 0), and (10, -5)
    // leaves the (50, 20) set just before.
    struct Case { CPoint pt; CPoint expected; } cases[] = {
        {{-1, 0}, {0, 0}}, {{51, 0}, {0, 0}}, {{0, 21}, {0, 0}}, {{50, 20}, {50, 20}}, {{10, -5}, {50, 20}},
    };
    for (const Case& c : cases) {
        m_pWindow->SetOrigin(c.pt);
        CRect rcView;
        EXPECT_TRUE(m_pWindow->GetViewRect(&rcView));
        EXPECT_EQ(rcView.TopLeft(), c.expected) << c.pt.x << "," << c.pt.y;
    }
    CVisualObject* pObject = NewObject(NewTestSprite(5, 5, 6), 52, 22, 0);
    m_pWindow->BeginUpdate();
    List().Add(pObject);
    m_pWindow->EndUpdate();
    EXPECT_EQ(ClientPixel(3, 3), VoTestColor(6)); // world (53, 23) at client (3, 3)
    // The sprite ends at world (57, 57 - 30), which is client (7, 7), so (8, 8) shows the
    // background.
    EXPECT_EQ(ClientPixel(8, 8), VoTestColor(2));
}

TEST_F(VoWindow, BackBufferIsNeverLargerThanTheScreen)
{
    const int cxScreen = GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = GetSystemMetrics(SM_CYSCREEN);
    // Larger than the screen in both directions, so each dimension of the buffer has to be capped
    // by itself.
    m_doc.SetImage(NewTestImage(cxScreen + 300, cyScreen + 10, 16, VoTestColor(2)), kID);
    EXPECT_EQ(m_pWindow->GetBackBuffer()->GetWidth(), cxScreen);
    EXPECT_EQ(m_pWindow->GetBackBuffer()->GetHeight(), cyScreen);
    // The last pixel of the view must still be filled from the smaller buffer.
    EXPECT_EQ(ClientPixel(99, 79), VoTestColor(2));
}

TEST_F(VoWindow, EightBitBackgroundsComposeThroughTheirColourTable)
{
    // At 8 bits the fill value 9 is an index. The back buffer takes on the image's depth, and the
    // table turns the index into (72, 144, 176) on screen.
    m_doc.SetImage(NewTestImage(100, 80, 8, 9), kID);
    EXPECT_EQ(m_pWindow->GetBackBuffer()->GetBitCount(), 8);
    EXPECT_EQ(ClientPixel(50, 40), VoTestColor(9));
    EXPECT_EQ(m_pWindow->SendMessage(WM_ERASEBKGND, 0, 0), 1); // a background needs no erasing
}

TEST_F(VoWindow, DispatchAddsRemovesAndReplacesObjectsByTag)
{
    class CFactoryWindow : public CVOWindow {
    public:
        // Dispatch calls this to obtain the objects for an add or a replace. Its arguments become
        // tag and sub-tag, by which later dispatches find the object again, and the result is the
        // number of objects supplied.
        int CreateObjects(CObList* pOut, int a, int b, int) override
        {
            CVisualObject* pObject = NewObject(NewTestSprite(2, 2, 1), 0, 0, 0);
            pObject->SetTag(a, b);
            pOut->AddTail(pObject);
            return 1;
        }
    };
    auto* pWindow = new CFactoryWindow;
    ASSERT_TRUE(pWindow->CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &m_frame, 8));
    m_doc.RegisterWindow(pWindow, 8);
    EXPECT_EQ(pWindow->Dispatch(VOD_ADDOBJECTS, 4, 1, 0), 0); // no list yet: the objects are deleted
    CVisualObjectList* pList = m_doc.CreateObjectList(8);
    EXPECT_EQ(m_doc.DispatchToWindows(VOD_ADDOBJECTS, 4, 1, 0, 8), 1);
    // The object tagged (4, 1) goes and a new one takes its place, so the count stays 1.
    EXPECT_EQ(pWindow->Dispatch(VOD_REPLACEOBJECTS, 4, 1, 0), 1);
    EXPECT_EQ(pList->GetCount(), 1);
    // Sub-tag 0 takes in every object of tag 4. Repeating the call finds none and returns 0.
    EXPECT_EQ(pWindow->Dispatch(VOD_REMOVEOBJECTS, 4, 0, 0), 1);
    EXPECT_EQ(pWindow->Dispatch(VOD_REMOVEOBJECTS, 4, 0, 0), 0);
    // With no object left to replace, the result is 0.
    EXPECT_EQ(pWindow->Dispatch(VOD_REPLACEOBJECTS, 4, 1, 0), 0);
    EXPECT_EQ(pWindow->Dispatch(9, 0, 0, 0), 0);
    // The window object goes with its window, so only the document is asked afterwards.
    pWindow->DestroyWindow();
    EXPECT_EQ(m_doc.FindObjectList(8), nullptr); // a destroyed window's list goes with it
    EXPECT_EQ(m_doc.GetWindow(8), nullptr);
}

} // namespace
