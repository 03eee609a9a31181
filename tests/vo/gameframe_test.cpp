// The game frame: palette messages through the active document, the largest size and the maximised
// position from the view, the private-character font on activation, the kept maximised position.
#include <vector>

#include <gtest/gtest.h>

#include "gameviewtest.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/placement.h"
#include "platform/window/system/styles.h"
#include "vo/gameapp.h"

namespace {

constexpr LPCTSTR kAppClass = "QuorvelTestFrame";

// Records what arrives from the frame by way of the document. Handles are stored rather than CWnd
// pointers, with nullptr for a missing window, so the list compares directly with the handles a
// test sent.
class CPaletteSpyView : public CGameView {
public:
    int m_nQueries = 0;
    std::vector<HWND> m_changedBy;

protected:
    BOOL OnQueryNewPalette() override
    {
        // This TRUE travels back through the document and the frame and is the 1 the test expects
        // from SendMessage.
        ++m_nQueries;
        return TRUE;
    }
    void OnPaletteChanged(CWnd* pFocusWnd) override { m_changedBy.push_back(pFocusWnd ? pFocusWnd->GetSafeHwnd() : nullptr); }
};

// An application object that exists only inside the tests that need it. The null font path gives
// nothing to install, so the counter alone shows that the frame asked.
class CTestApp : public CGameApp {
public:
    LPCTSTR GetAppId() override { return kAppClass; }
    LPCTSTR GetEudcFontPath() override
    {
        ++m_nFontAsks;
        return nullptr;
    }
    int m_nFontAsks = 0;
};

using GameFrame = CGameViewTest;

TEST_F(GameFrame, PaletteMessagesReachTheDocumentsWindows)
{
    auto* pView = new CPaletteSpyView;
    SetUpFrame(CSize(300, 200), pView);
    // Set-up may already have forwarded palette messages. Clearing the list makes the three calls
    // counted below those of this test.
    m_doc.m_calls.clear();
    EXPECT_EQ(m_pFrame->SendMessage(WM_QUERYNEWPALETTE), 1);
    EXPECT_EQ(pView->m_nQueries, 1);

    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    m_pFrame->SendMessage(WM_PALETTECHANGED, ValueFromHandle(other.GetSafeHwnd()));
    m_pFrame->SendMessage(WM_PALETTECHANGED, ValueFromHandle(pView->GetSafeHwnd())); // our own change
    // The document is asked to forward all three messages, yet the view's handler runs only for
    // the other window. A view reacting to its own change could set off palette changes without
    // end.
    EXPECT_EQ(pView->m_changedBy, std::vector<HWND>{other.GetSafeHwnd()});
    ASSERT_EQ(m_doc.m_calls.size(), 3u);
    for (const CPaletteCall& call : m_doc.m_calls)
        EXPECT_EQ(call.nID, GD_ALLWINDOWS);
    EXPECT_EQ(m_doc.m_calls[1].nMsg, WM_PALETTECHANGED);
    EXPECT_EQ(m_doc.m_calls[1].wParam, ValueFromHandle(other.GetSafeHwnd()));

    m_pFrame->SetActiveView(nullptr); // no active document
    EXPECT_EQ(m_pFrame->SendMessage(WM_QUERYNEWPALETTE), 0);
    EXPECT_EQ(pView->m_nQueries, 1);
}

TEST_F(GameFrame, LargestSizeAndMaximisedPositionComeFromTheView)
{
    SetUpFrame(CSize(300, 200));
    ASSERT_TRUE(ShowPicture(CSize(2000, 300)));
    // The preset values play the part of the system's defaults, so the checks can tell a replaced
    // value from one left alone.
    MINMAXINFO mmi{};
    mmi.ptMaxPosition = CPoint(-4, -4);
    mmi.ptMaxTrackSize = CPoint(5000, 5000);
    m_pFrame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    // The 2000 x 300 picture is cut to the 1280 pixels of the work area. The horizontal bar this
    // calls for adds 16 to the height: 300 + 16 = 316.
    EXPECT_EQ(CPoint(mmi.ptMaxTrackSize), CPoint(1280, 316));
    EXPECT_EQ(CPoint(mmi.ptMaxPosition), CPoint(0, -4)); // as wide as the work area, not as high

    m_pFrame->ShowWindow(SW_MAXIMIZE);
    EXPECT_EQ(FrameSize(), CSize(1280, 316));

    // With no active view there is nothing to ask for a largest size. The field is set to 5000
    // again first, because the earlier message left 1280 x 316 in it.
    m_pFrame->SetActiveView(nullptr);
    mmi.ptMaxTrackSize = CPoint(5000, 5000);
    m_pFrame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(CPoint(mmi.ptMaxTrackSize), CPoint(5000, 5000));
}

TEST_F(GameFrame, GameApplicationNamesTheWindowClass)
{
    CTestApp app;
    // The class has to be registered, and the application object alive, before SetUpFrame creates
    // the windows that are then looked up by that class name.
    ASSERT_TRUE(app.RegisterWindowClass());
    SetUpFrame(CSize(300, 200));
    EXPECT_EQ(CWnd::FindWindow(kAppClass, nullptr), m_pFrame);
    EXPECT_EQ(LookupWindow(m_pView->GetSafeHwnd())->strClass, kAppClass);
    EXPECT_TRUE(m_pView->GetStyle() & WS_CLIPCHILDREN);
    // SetUpFrame creates the view as AFX_IDW_PANE_FIRST, while the document knows it as
    // VO_MAINVIEW_ID, the ID ShowPicture registers pictures under.
    EXPECT_EQ(m_pView->GetID(), VO_MAINVIEW_ID);
}

TEST_F(GameFrame, ActivatingAGameApplicationReinstallsTheFontAndThePalette)
{
    auto* pView = new CPaletteSpyView;
    SetUpFrame(CSize(300, 200), pView);
    m_pFrame->SendMessage(WM_ACTIVATEAPP, TRUE);
    EXPECT_EQ(pView->m_nQueries, 0); // not a game application

    CTestApp app;
    // Being deactivated must not touch the font. Only the TRUE message that follows asks for it,
    // once, and sends the view one palette query.
    m_pFrame->SendMessage(WM_ACTIVATEAPP, FALSE);
    EXPECT_EQ(app.m_nFontAsks, 0);
    m_pFrame->SendMessage(WM_ACTIVATEAPP, TRUE);
    EXPECT_EQ(app.m_nFontAsks, 1);
    EXPECT_EQ(pView->m_nQueries, 1);
}

TEST_F(GameFrame, MaximisedScrollingFrameKeepsItsMaximisedPosition)
{
    SetUpFrame(CSize(300, 200));
    ASSERT_TRUE(ShowPicture(CSize(2000, 1500)));
    ResizeFrame(CSize(600, 400));
    WINDOWPLACEMENT wp{sizeof(WINDOWPLACEMENT), 0, 0, {}, {}, {}};

    // The flag is set by hand here, because an ordinary resize gives no reason to keep a position.
    // The (-1, -1) read back means that none is stored.
    m_pFrame->m_nIdleFlags = idleMaxPosition;
    m_pFrame->OnIdleUpdateCmdUI(); // not maximised: nothing to keep
    ASSERT_TRUE(GetWindowPlacement(m_pFrame->GetSafeHwnd(), &wp));
    EXPECT_EQ(CPoint(wp.ptMaxPosition), CPoint(-1, -1));

    m_pFrame->ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(m_pFrame->IsZoomed());
    EXPECT_EQ(m_pFrame->m_nIdleFlags & idleMaxPosition, idleMaxPosition); // the view grew
    // Moves the maximised frame without resizing it, so the idle call has a position to keep that
    // differs from the one maximising chose.
    m_pFrame->SetWindowPos(nullptr, -5, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFrame->OnIdleUpdateCmdUI();
    EXPECT_EQ(m_pFrame->m_nIdleFlags, 0u);
    ASSERT_TRUE(GetWindowPlacement(m_pFrame->GetSafeHwnd(), &wp));
    // Of the position (-5, 30) the negative x is kept as 0, while y is kept as it is.
    EXPECT_EQ(CPoint(wp.ptMaxPosition), CPoint(0, 30));
}

} // namespace
