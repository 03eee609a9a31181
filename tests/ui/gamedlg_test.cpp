// The skinned dialog base: sizes from the background graphic, the caption band, dragging, the
// caption close button under both runs, tool-tip texts.
#include <cstring>

#include <gtest/gtest.h>

#include "gamedata/graphicpalette.h"
#include "gamedata/packtable.h"
#include "platform/gdi/dc.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowgeometry.h"
#include "skingraphics.h"
#include "support/modalscript.h"
#include "support/uidriver.h"
#include "ui/gamedlg.h"
#include "ui/skinimage.h"

namespace {

constexpr UINT kTemplateID = 950;
constexpr int kLabelID = 20;

// A 120 x 90 dialog with one label. The label's place here differs from the one in the layout
// table, so a test can tell which of the two was applied.
const CDialogTemplate kTemplate{kTemplateID, "test", WS_POPUP | WS_VISIBLE, 0, {120, 90}, nullptr, 0,
                                {{kLabelID, "Static", "ラベル", WS_VISIBLE, 0, {50, 50, 90, 70}}}};

// The smallest concrete dialog: it passes the background and style through to the base and
// supplies a layout table and a settable tool-tip text.
class CTestDlg : public CGameDlg {
public:
    CTestDlg(int nBackground, DWORD dwStyle) : CGameDlg(nBackground, NO_GRAPHIC, dwStyle, kTemplateID, nullptr) {}
    const ControlLayoutEntry* GetLayoutTable() override
    {
        // An entry with the ID -1 ends the table.
        static const ControlLayoutEntry kTable[] = {{kLabelID, 0, 0, 30, 10}, {-1, 0, 0, 0, 0}};
        return kTable;
    }
    // Fills in a text for the label alone but returns TRUE for other IDs too, leaving their text
    // as it came.
    BOOL GetToolTipText(int nID, CString& strText) override
    {
        if (nID == kLabelID)
            strText = m_strTip;
        return TRUE;
    }
    CString m_strTip;
};

class GameDlg : public SkinGraphicsTest {
protected:
    void SetUp() override
    {
        SkinGraphicsTest::SetUp();
        // The address is registered, not a temporary: kTemplate has static storage and so outlives
        // the dialogs made from it.
        RegisterDialogTemplate(&kTemplate);
    }
    // Unregistered after each test, because SetUp registers the same ID again for the next one.
    void TearDown() override { UnregisterDialogTemplate(kTemplateID); }
    CRect ClientRect(CWnd& wnd)
    {
        CRect rc;
        wnd.GetClientRect(&rc);
        return rc;
    }
    CPoint Screen(CWnd& wnd, int x, int y)
    {
        CPoint pt(x, y);
        wnd.ClientToScreen(&pt);
        return pt;
    }

    CUiDriver m_driver;
    CWinApp m_app{"Orvo 顔編集"}; // the dialogs take the application's title
};

TEST_F(GameDlg, WithoutBackgroundItKeepsItsTemplateSizeAndPlainLook)
{
    CTestDlg dlg(NO_GRAPHIC, 0);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    EXPECT_EQ(ClientRect(dlg).Size(), CSize(120, 90));
    CWnd* pLabel = dlg.GetDlgItem(kLabelID);
    CRect rc;
    pLabel->GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates, while the layout table is in client coordinates.
    dlg.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 30, 10)); // placed by the layout table
    CString strTitle;
    dlg.GetWindowText(strTitle);
    EXPECT_STREQ(strTitle, "Orvo 顔編集");
    LOGFONT lf{};
    ASSERT_NE(dlg.GetFont(), nullptr);
    dlg.GetFont()->GetLogFont(&lf);
    // A negative height asks for a character height of 16 pixels, not a cell height.
    EXPECT_EQ(lf.lfHeight, -16);
    EXPECT_STREQ(lf.lfFaceName, "ＭＳ 明朝");
}

TEST_F(GameDlg, TheCaptionBandAddsThirtyTwoPixelsAboveTheBackground)
{
    CTestDlg dlg(kGraphic, GDS_CAPTION);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    // The client takes the graphic's size plus the band, not the 120 x 90 of the template.
    EXPECT_EQ(ClientRect(dlg).Size(), CSize(GetImageWidth(kGraphic), GetImageHeight(kGraphic) + 32));
    CRect rcContent;
    dlg.GetContentRect(&rcContent, GDS_CAPTION);
    EXPECT_EQ(rcContent.top, 32);
    CRect rc;
    dlg.GetDlgItem(kLabelID)->GetWindowRect(&rc);
    dlg.ScreenToClient(&rc);
    // The table puts the label at (0, 0); the band moves it to (0, 32), so table positions count
    // from the content area and not from the client's top.
    EXPECT_EQ(rc.TopLeft(), CPoint(0, 32));
}

TEST_F(GameDlg, TheCaptionBandIsPaintedFromEndToEndWithoutATitle)
{
    CTestDlg dlg(kGraphic, GDS_CAPTION);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    // Widened to 120 so that 120 - 24 - 44 = 52 pixels remain between the two ends, from x = 24 to
    // 75. The pixel read at x = 50 lies in that gap.
    dlg.SetWindowPos(nullptr, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER);
    m_driver.RunUntilIdle();
    // Between the left end (24 wide) and the right end (44 wide) lies less than one whole tile:
    // the tile graphic's pixels (index 14 of its palette) must fill it.
    const int nPalette = GetGraphicPaletteNumber(2);
    CDC* pDC = dlg.GetDC();
    // The test palettes encode their own number in red, the index in green and 255 minus the index
    // in blue, so index 14 gives blue 241 and the colour identifies both palette and entry.
    EXPECT_EQ(pDC->GetPixel(50, 10), RGB(nPalette % 256, 14, 255 - 14));
    dlg.ReleaseDC(pDC);
}

TEST_F(GameDlg, CaptionButtonsSitInTheBandAtTheRight)
{
    CTestDlg dlg(NO_GRAPHIC, GDS_CAPTIONBUTTONS);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    CRect rcClose, rcHelp;
    ASSERT_TRUE(dlg.GetCaptionButtonRects(&rcClose, &rcHelp));
    // The button graphic holds four states side by side, so one button is a quarter of its width.
    const int cx = GetImageWidth(4) / 4, cy = GetImageHeight(4);
    // The close button ends 4 pixels from the right edge of the 120 wide client and is centred in
    // the 32 pixel band: a height of 20 would run from 6 to 26. The help button adjoins it on the
    // left with the same height.
    EXPECT_EQ(rcClose, CRect(120 - cx - 4, (32 - cy) / 2, 120 - 4, (32 - cy) / 2 + cy));
    EXPECT_EQ(rcHelp.right, rcClose.left);
    EXPECT_EQ(rcHelp.Width(), GetImageWidth(2991) / 4);
    EXPECT_EQ(rcHelp.Height(), cy);
    CString strText;
    dlg.GetDlgItem(GD_IDCLOSE)->GetWindowText(strText);
    EXPECT_STREQ(strText, "ウィンドウを閉じる");
    EXPECT_EQ(dlg.GetToolTip().GetToolCount(), 3); // both caption buttons and the table's label
}

TEST_F(GameDlg, ShapedWindowsGetNoRegionUnlessTheClientMatchesTheGraphic)
{
    CTestDlg dlg(kGraphic, GDS_SHAPED | GDS_CAPTION);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    EXPECT_EQ(dlg.GetWindowRgn(nullptr), ERROR); // shaped windows get no band of their own: sizes match
    CTestDlg fixed(kGraphic, GDS_SHAPED | GDS_FIXEDPLACE);
    ASSERT_TRUE(fixed.Create(kTemplateID)); // a fixed place is never sized to the graphic
    // GetWindowRgn only copies into this region, so the test still owns it and deletes it
    // afterwards.
    HRGN hRgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(fixed.GetWindowRgn(hRgn), ERROR);
    DeleteObject(hRgn);
}

TEST_F(GameDlg, DragsFollowTheGrabPointAndNestOnDoubleClicks)
{
    CTestDlg dlg(NO_GRAPHIC, 0);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    CRect rcBefore;
    dlg.GetWindowRect(&rcBefore);
    // The message parameter carries both button flags although only the left button is reported as
    // going down.
    dlg.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(100, 80));
    EXPECT_FALSE(dlg.IsDragging()); // with both buttons down nothing starts
    dlg.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 80));
    // Windows sends a double-click message in place of the second button-down, so it has to count
    // as a second grab.
    dlg.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 80));
    EXPECT_EQ(CWnd::GetCapture(), &dlg);
    dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(110, 85));
    CRect rcAfter;
    dlg.GetWindowRect(&rcAfter);
    // The window moves by the distance between the pointer and the grab point: (110, 85) minus
    // (100, 80) is (10, 5).
    EXPECT_EQ(rcAfter.TopLeft(), rcBefore.TopLeft() + CSize(10, 5));
    dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(110, 85));
    EXPECT_TRUE(dlg.IsDragging()); // two downs need two ups
    dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(110, 85));
    EXPECT_FALSE(dlg.IsDragging());
    // The mouse capture is held until the last button-up and released with it.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    CTestDlg fixed(NO_GRAPHIC, GDS_NODRAG);
    ASSERT_TRUE(fixed.Create(kTemplateID));
    fixed.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(fixed.IsDragging());
}

TEST_F(GameDlg, TheCloseButtonEndsAModalRunAndDestroysAModelessDialog)
{
    CTestDlg modal(NO_GRAPHIC, GDS_CAPTIONBUTTONS);
    CModalScript script(m_driver);
    // Queued before DoModal, which does not return until the dialog has been closed.
    script.ClickControl(GD_IDCLOSE);
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Finished());

    // The same button has to act differently without a modal loop: there is no result to return,
    // so the window itself is destroyed and the handle becomes null.
    CTestDlg modeless(NO_GRAPHIC, GDS_CAPTIONBUTTONS);
    ASSERT_TRUE(modeless.Create(kTemplateID));
    m_driver.RunUntilIdle();
    ASSERT_TRUE(m_driver.ClickControl(modeless.GetSafeHwnd(), GD_IDCLOSE));
    EXPECT_EQ(modeless.GetSafeHwnd(), nullptr);
}

TEST_F(GameDlg, ToolTipTextsAreCutTo79BytesOnACharacterBoundary)
{
    CTestDlg dlg(NO_GRAPHIC, 0);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    // Cases for a plain cut, a text that fits untouched, and a cut inside a character: 77 + 3 = 80
    // bytes is one too many, so the whole character goes and 77 remain.
    struct Case { CString strTip; size_t nExpected; } cases[] = {
        {CString(std::string(100, 'a').c_str()), 79},
        {"短い", std::strlen("短い")},
        {CString((std::string(77, 'a') + "顔").c_str()), 77}, // the 3-byte character would not fit whole
    };
    for (const Case& c : cases) {
        dlg.m_strTip = c.strTip;
        NMTTDISPINFO info{};
        info.hdr.hwndFrom = dlg.GetToolTip().GetSafeHwnd();
        // TTF_IDISHWND says that idFrom holds a window handle and not a control ID; the dialog has
        // to turn it back into the ID before it can ask for the text.
        info.hdr.idFrom = ValueFromHandle(dlg.GetDlgItem(kLabelID)->GetSafeHwnd());
        info.hdr.code = TTN_NEEDTEXT;
        info.uFlags = TTF_IDISHWND;
        // SendMessage returns only after the message is handled, so a local structure can receive
        // the text.
        dlg.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(std::strlen(info.szText), c.nExpected);
        // The length alone would not show that the kept bytes are the start of the original text.
        EXPECT_EQ(std::strncmp(info.szText, c.strTip.GetString(), c.nExpected), 0);
    }
}

} // namespace
