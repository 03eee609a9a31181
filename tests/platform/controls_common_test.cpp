/*
 * Tests progress bars, tabs, tooltips, window scroll bars and image lists through their public
 * calls, simulated input and the pixels that result. Small subclasses record what a control asks
 * of its owner: CTabs the items to draw, CTipParent the request for tip text, CScrolled the scroll
 * codes. CUiDriver supplies mouse, keys and a clock that tests advance by hand, so delays and
 * repeats are checked without waiting. The image list test needs no window and draws into a bitmap
 * in memory.
 */
#include "controltestutil.h"

#include "platform/backend/keys.h"
#include "platform/core/resources.h"
#include "platform/gdi/dibsection.h"
#include "platform/window/controls/button.h"
#include "platform/window/controls/imagelist.h"
#include "platform/window/controls/progressctrl.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/controls/tabctrl.h"
#include "platform/window/controls/tooltipctrl.h"
#include "platform/window/system/windowtree.h"

namespace {

// Shared by the progress bar and tab tests. The driver comes first among the members so that it
// outlives the parent window.
class CommonControls : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_parent.CreateTopLevel()); }
    CUiDriver m_driver;
    CRecordingParent m_parent;
};

TEST_F(CommonControls, ProgressBarRangePositionAndStep)
{
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(6, 6, 170, 22), &m_parent, 1551));
    bar.SetRange(0, 26);
    // SetPos returns the position before the call, here 0, and not the one it sets.
    EXPECT_EQ(bar.SetPos(40), 0);
    EXPECT_EQ(bar.GetPos(), 26) << "kept in the range";
    bar.SetPos(0);
    bar.SetStep(1);
    // Thirteen steps of 1 from 0 reach 13, half of the range 0 to 26, which the pixel checks below
    // rely on.
    for (int i = 0; i < 13; ++i) bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 13);
    int nLow = -1, nHigh = -1;
    bar.GetRange(nLow, nHigh);
    EXPECT_EQ(std::make_pair(nLow, nHigh), std::make_pair(0, 26));
    m_driver.RunUntilIdle();
    // The bar is 164 pixels wide, so half is about 82: x = 5 lies in the filled part and x = 150
    // in the empty part.
    EXPECT_EQ(m_driver.ShownPixel(bar, CPoint(5, 8)), Shown(GetSysColor(COLOR_HIGHLIGHT))) << "filled half";
    EXPECT_EQ(m_driver.ShownPixel(bar, CPoint(150, 8)), Shown(GetSysColor(COLOR_3DFACE)));
}

class CTabs : public CTabCtrl {
public:
    // Item indices in the order in which they were drawn; repeated painting adds them again.
    std::vector<UINT> m_drawn;
    void DrawItem(LPDRAWITEMSTRUCT p) override { m_drawn.push_back(p->itemID); }
};

TEST_F(CommonControls, TabControlSwitchesByMouseAndKeysAndDrawsOwnerItems)
{
    CTabs tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | TCS_OWNERDRAWFIXED, CRect(10, 10, 300, 150), &m_parent, 900));
    for (const char* psz : {"武将", "都市", "顔"}) tabs.InsertItem(tabs.GetItemCount(), psz);
    m_driver.RunUntilIdle();
    // At least three, because the control may paint more than once before it is idle.
    EXPECT_EQ(tabs.m_drawn.size() >= 3, true);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    CRect rc;
    // The rectangle is relative to the tab control, so its centre is converted to screen
    // coordinates for the click.
    ASSERT_TRUE(tabs.GetItemRect(2, &rc));
    m_driver.Click(CRecordingParent::ScreenPoint(tabs, rc.CenterPoint()));
    EXPECT_EQ(tabs.GetCurSel(), 2);
    // The click gave the control the focus, so the arrow key reaches it and moves from tab 2 to
    // tab 1.
    m_driver.PressKey(VK_LEFT);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    // Each change sends TCN_SELCHANGING before TCN_SELCHANGE. One click and one key therefore give
    // two pairs, and inserting the tabs gives none.
    const std::vector<CRecordingParent::Note> expected = {{900, TCN_SELCHANGING}, {900, TCN_SELCHANGE}, {900, TCN_SELCHANGING}, {900, TCN_SELCHANGE}};
    std::vector<CRecordingParent::Note> got;
    // Other notifications are skipped, so the comparison covers only the order of the selection
    // codes.
    for (const auto& n : m_parent.m_notifies)
        if (n.nCode == TCN_SELCHANGING || n.nCode == TCN_SELCHANGE) got.push_back(n);
    EXPECT_EQ(got, expected);
    TCITEM item{TCIF_TEXT, 0, 0, nullptr, 0, 0, 0};
    char buf[16];
    item.pszText = buf;
    // GetItem copies the text into this buffer. Two characters of three UTF-8 bytes and the ending
    // zero take 7 of the 16.
    item.cchTextMax = sizeof buf;
    ASSERT_TRUE(tabs.GetItem(1, &item));
    EXPECT_STREQ(buf, "都市");
}

// Answers TTN_NEEDTEXT from the tool window's text, as the dialogs do.
class CTipParent : public CRecordingParent {
public:
    UINT m_nFlags = 0;
    UINT_PTR m_nIdFrom = 0;
    void RecordItem(const NMHDR* pHdr) override
    {
        // Other notifications from the controls pass through here as well and must not be read as
        // the larger tip structure.
        if (pHdr->code != TTN_NEEDTEXT) return;
        // The header arrives const, but the answer is given by writing the text into the sender's
        // structure, of which the header is the first part.
        auto* pInfo = const_cast<NMTTDISPINFO*>(reinterpret_cast<const NMTTDISPINFO*>(pHdr));
        m_nFlags = pInfo->uFlags;
        // idFrom holds the tool's window handle here and not a control id, which is why the text
        // can be fetched from it directly.
        m_nIdFrom = pHdr->idFrom;
        ::GetWindowText(HandleFromValue(pHdr->idFrom), pInfo->szText, sizeof pInfo->szText);
    }
};

TEST(ToolTip, ShowsTheCallbackTextAfterTheDelayAndPopsLater)
{
    CUiDriver driver;
    CTipParent parent;
    ASSERT_TRUE(parent.CreateTopLevel());
    CButton button;
    ASSERT_TRUE(button.Create("ウィンドウを閉じる", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &parent, 8));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&parent, TTS_ALWAYSTIP));
    tip.Activate(TRUE);
    ASSERT_TRUE(tip.AddTool(&button));
    EXPECT_EQ(tip.GetToolCount(), 1);
    // A mouse move over the button, made by hand and relayed, is what starts the delay.
    MSG msg{button, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10), 0, {}};
    tip.RelayEvent(&msg);
    // After 300 ms the tip is still hidden, and after 600 ms in total it is shown, so the delay
    // lies between the two.
    driver.AdvanceTime(300);
    EXPECT_FALSE(tip.IsWindowVisible());
    driver.AdvanceTime(300);
    ASSERT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(parent.m_nFlags & TTF_IDISHWND, TTF_IDISHWND);
    EXPECT_EQ(parent.m_nIdFrom, ValueFromHandle(button));
    CString s;
    tip.GetWindowText(s);
    EXPECT_STREQ(s, "ウィンドウを閉じる");
    // Showing the tip must not take activation away from the window being used.
    EXPECT_NE(CWnd::GetActiveWindow(), &tip);
    // Time passes without another mouse move, and the tip hides by itself.
    driver.AdvanceTime(5100);
    EXPECT_FALSE(tip.IsWindowVisible());
}

// A window that logs its scroll messages as (code, position).
class CScrolled : public CWnd {
public:
    std::vector<std::pair<UINT, UINT>> m_log;

protected:
    // The window moves its own thumb; the scroll bar only reports. SB_THUMBTRACK is logged but not
    // acted on, so a drag changes the position only when SB_THUMBPOSITION arrives.
    void OnVScroll(UINT nCode, UINT nPos, CScrollBar*) override
    {
        m_log.push_back({nCode, nPos});
        SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, 0, 0};
        // Line and page steps are relative, so the current position is read first.
        GetScrollInfo(SB_VERT, &si, SIF_POS);
        if (nCode == SB_LINEDOWN) SetScrollPos(SB_VERT, si.nPos + 1);
        if (nCode == SB_PAGEDOWN) SetScrollPos(SB_VERT, si.nPos + 10);
        if (nCode == SB_THUMBPOSITION) SetScrollPos(SB_VERT, static_cast<int>(nPos));
    }
};

TEST(WindowScrollBars, ArrowsTrackAndThumbSendScrollCodes)
{
    CUiDriver driver;
    CScrolled wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "s", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 100, 100, 200, 216, nullptr, 0));
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
    wnd.SetScrollInfo(SB_VERT, &si);
    // The last position is the one where the page of 10 ends at 99: 99 - 10 + 1 = 90.
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), 90);
    CScrollBarParts parts{};
    ASSERT_TRUE(GetScrollBarParts(wnd, SB_VERT, &parts));
    // At position 0 the thumb touches the first arrow, with no track between them.
    EXPECT_EQ(CRect(parts.rcThumb).top, CRect(parts.rcArrow1).bottom);
    driver.RunUntilIdle();
    // The first arrow points up: its inked rows widen downwards; the second points down.
    const auto inkWidths = [&](const CRect& rcArrow) {
        std::vector<int> widths;
        // The parts are in screen coordinates and the window stands at (100, 100), so 100 is taken
        // off to get a point in the window. A pixel just inside the corner gives the face colour
        // against which ink is told apart.
        const DWORD dwFace = driver.ShownPixel(wnd, CPoint(rcArrow.left + 1 - 100, rcArrow.top + 1 - 100));
        for (int y = rcArrow.top + 2; y < rcArrow.bottom - 2; ++y) {
            int nInk = 0;
            for (int x = rcArrow.left + 2; x < rcArrow.right - 2; ++x)
                nInk += driver.ShownPixel(wnd, CPoint(x - 100, y - 100)) != dwFace;
            // Rows without ink are dropped, so the first and last widths belong to the tip and the
            // base of the arrow.
            if (nInk)
                widths.push_back(nInk);
        }
        return widths;
    };
    const std::vector<int> up = inkWidths(parts.rcArrow1), down = inkWidths(parts.rcArrow2);
    ASSERT_GE(up.size(), 2u);
    EXPECT_LT(up.front(), up.back());
    ASSERT_GE(down.size(), 2u);
    EXPECT_GT(down.front(), down.back());

    driver.Click(CRect(parts.rcArrow2).CenterPoint());
    // A click sends the step and then the end code; neither carries a position, so both show 0.
    EXPECT_EQ(wnd.m_log, (std::vector<std::pair<UINT, UINT>>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 1);

    wnd.m_log.clear();
    driver.ButtonDown(CRect(parts.rcArrow2).CenterPoint());
    driver.AdvanceTime(500); // held: the arrow repeats
    driver.ButtonUp(CRect(parts.rcArrow2).CenterPoint());
    // More than three entries means at least one repeat beyond the first step and the end code.
    EXPECT_GT(wnd.m_log.size(), 3u);

    // The arrow steps have moved the thumb, so the parts are read again before aiming at the
    // track.
    GetScrollBarParts(wnd, SB_VERT, &parts);
    wnd.m_log.clear();
    // Two pixels above the second arrow is track below the thumb, and a click there moves by a
    // page.
    driver.Click(CPoint(CRect(parts.rcThumb).CenterPoint().x, CRect(parts.rcArrow2).top - 2));
    EXPECT_EQ(wnd.m_log.front(), std::make_pair(SB_PAGEDOWN, 0u));

    // Back to 0, so the drag starts from a known place, and the parts are read again for the same
    // reason as before.
    wnd.SetScrollPos(SB_VERT, 0);
    GetScrollBarParts(wnd, SB_VERT, &parts);
    wnd.m_log.clear();
    const CPoint ptGrab = CRect(parts.rcThumb).CenterPoint();
    driver.ButtonDown(ptGrab);
    const CPoint ptBeyond = CRect(parts.rcArrow2).CenterPoint(); // beyond the track's end: the last position
    driver.MoveMouse(ptBeyond);
    driver.ButtonUp(ptBeyond);
    ASSERT_GE(wnd.m_log.size(), 3u);
    // The pointer is far beyond the track, yet the reported position is held at the limit of 90.
    EXPECT_EQ(wnd.m_log[0], std::make_pair(SB_THUMBTRACK, 90u));
    // The final position comes just before the end code, so it is the last entry but one.
    EXPECT_EQ(wnd.m_log[wnd.m_log.size() - 2], std::make_pair(SB_THUMBPOSITION, 90u));
    EXPECT_EQ(wnd.m_log.back().first, SB_ENDSCROLL);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 90);
}

TEST(ImageList, FromABitmapResourceWithAMaskColourDrawsTransparently)
{
    // A 4 x 1 24-bit picture: two 2 x 1 images, magenta is transparent.
    struct {
        // One row of four 3-byte pixels is 12 bytes, already a multiple of 4, so it needs no
        // padding. The pixels directly follow the 40-byte header, as in a bitmap resource.
        BITMAPINFOHEADER bih{40, 4, 1, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        BYTE rows[12] = {0, 0, 255, 255, 0, 255, 255, 0, 255, 0, 255, 0}; // red, magenta, magenta, green (BGR)
    } data;
    ASSERT_TRUE(RegisterBitmapResource(64001, reinterpret_cast<const BYTE*>(&data), sizeof data));
    CImageList images;
    // The images are 2 pixels wide, so the 4-pixel picture is cut into 4 / 2 = 2 of them.
    ASSERT_TRUE(images.Create(64001, 2, 1, RGB(255, 0, 255)));
    EXPECT_EQ(images.GetImageCount(), 2);

    BITMAPINFO bmi{};
    // A height of -1 makes a top-down target of one row with 32 bits per pixel.
    bmi.bmiHeader = BITMAPINFOHEADER{40, 2, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pv = nullptr;
    CBitmap target;
    ASSERT_TRUE(target.Attach(CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0)));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 2, 1, RGB(1, 2, 3));
    // Both images are drawn at the same place. Image 0 sets the left pixel and image 1 the right
    // one, and the magenta half of each leaves the other's pixel alone. Were magenta drawn, image
    // 1 would cover the red.
    for (int i : {0, 1}) images.Draw(&dc, i, CPoint(0, 0), ILD_TRANSPARENT);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 0, 0)) << "image 0 left; image 1 left is transparent";
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 255, 0));
    EXPECT_FALSE(CImageList().Create(64999, 2, 1, RGB(255, 0, 255))) << "no such resource";
}

} // namespace
