// The extended dialog base: button colours, owner-drawn buttons in every state, the control-font
// and owner-draw ID ranges, static texts, the modal run that waits while the application is
// minimised, saved modeless places, skin metrics, the hover timer and tool-tip strings.
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "gamedata/packtable.h"
#include "platform/backend/keys.h"
#include "platform/core/profile.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowrecord.h"
#include "skingraphics.h"
#include "support/modalscript.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"
#include "support/uidriver.h"
#include "ui/gamedlgex.h"

namespace {

// The hover test expects this same number back when the cursor is over the dialog but over none of
// its controls.
constexpr UINT kTemplateID = 960;
constexpr UINT kRightCancelID = 961;
constexpr int kWidth = 300;
constexpr int kHeight = 200;

// The tests tell text from background by these values, so changing one means changing the numbers
// that rest on it: the red threshold of 145 in the static text test, and the three derived colours
// below.
constexpr COLORREF kBack = RGB(40, 60, 80);
constexpr COLORREF kStatic = RGB(250, 240, 0);
constexpr COLORREF kFace = RGB(96, 120, 144);
constexpr COLORREF kText = RGB(0, 0, 0);
// The last three follow from kFace channel by channel, with fractions dropped: shadow is half (96
// gives 48), disabled text is 60 per cent (96 gives 57, 144 gives 86) and light is one and a half
// times (96 gives 144).
constexpr COLORREF kShadow = RGB(48, 60, 72);
constexpr COLORREF kDisabled = RGB(57, 72, 86);
constexpr COLORREF kLight = RGB(144, 180, 216);

constexpr DWORD kButton = WS_VISIBLE | BS_OWNERDRAW;

// Buttons are 16 by 20 pixels on a pitch of 18, so columns 0 to 7 run from x = 140 to x = 282 and
// stay inside the 300-pixel dialog without touching. They carry no text, so the face colour can be
// sampled in their middle.
CDialogItemTemplate SmallButton(UINT nID, int nColumn)
{
    const int x = 140 + nColumn * 18;
    return {nID, "Button", "", kButton, 0, {x, 130, x + 16, 150}};
}

// Columns 0 to 2 cover x = 10 to 95, clear of the label 1150 that starts at x = 200.
CDialogItemTemplate SmallStatic(UINT nID, int nColumn)
{
    const int x = 10 + nColumn * 30;
    return {nID, "Static", "", WS_VISIBLE, 0, {x, 160, x + 25, 175}};
}

std::vector<CDialogItemTemplate> Items()
{
    std::vector<CDialogItemTemplate> items = {
        {1201, "Button", "AB", kButton, 0, {10, 10, 130, 50}},
        {1202, "Button", "上\n下", kButton, 0, {10, 60, 130, 120}},
        {1150, "Static", "文字", WS_VISIBLE, 0, {200, 160, 290, 190}},
    };
    // The numbers sit at and just beyond the ends of the ID ranges, where a wrong comparison would
    // show.
    const UINT aButtons[] = {1249, 1250, 1251, 1300, 1301, 1349, 1350, 1351};
    for (int i = 0; i < 8; ++i)
        items.push_back(SmallButton(aButtons[i], i));
    const UINT aStatics[] = {1100, 1101, 1149};
    for (int i = 0; i < 3; ++i)
        items.push_back(SmallStatic(aStatics[i], i));
    return items;
}

const CDialogTemplate kTemplate{kTemplateID, "test", WS_POPUP | WS_VISIBLE, 0, {kWidth, kHeight}, nullptr, 0, Items()};
const CDialogTemplate kRightCancelTemplate{
    kRightCancelID, "test", WS_POPUP | WS_VISIBLE | GDX_RBUTTONCANCEL, 0, {kWidth, kHeight}, nullptr, 0, {}};

// Turns a COLORREF, which keeps red in the low byte, into the order of the shown pixels, which has
// red in bits 16 to 23. RGB(40, 60, 80) becomes 0x283C50. Expected colours must pass through here
// before they are compared with ShownAt.
constexpr DWORD Shown(COLORREF cr)
{
    return (static_cast<DWORD>(GetRValue(cr)) << 16) | (static_cast<DWORD>(GetGValue(cr)) << 8) | GetBValue(cr);
}

// A rough measure of brightness: black gives 0, kDisabled gives 57 + 72 + 86 = 215 and kFace gives
// 96 + 120 + 144 = 360.
int ChannelSum(DWORD dw) { return static_cast<int>(((dw >> 16) & 0xFF) + ((dw >> 8) & 0xFF) + (dw & 0xFF)); }

// Gives the dialog known colours and records what its overridable methods are called with. Only
// the face and text entries of the button colours are set here; the bevel and disabled colours
// seen on screen have to be derived from the face.
class CTestDlgEx : public CGameDlgEx {
public:
    explicit CTestDlgEx(DWORD dwStyle = 0, UINT nTemplate = kTemplateID)
        : CGameDlgEx(NO_GRAPHIC, NO_GRAPHIC, dwStyle, nTemplate, nullptr)
    {
        m_crBackground = kBack;
        m_crStaticText = kStatic;
        m_aButtonColor[BC_FACE] = kFace;
        m_aButtonColor[BC_TEXT] = kText;
    }
    BOOL OnInitDialog() override
    {
        // Both values are taken before the base class runs, so they describe the moment at which
        // initialisation begins. The test for null lets dialogs run without a main window.
        m_bMainIconicAtInit = AfxGetMainWnd() && AfxGetMainWnd()->IsIconic();
        m_dwInitTick = GetTickCount();
        return CGameDlgEx::OnInitDialog();
    }
    void OnHover(int nID) override { m_anHovers.push_back(nID); }

    bool m_bMainIconicAtInit = false;
    DWORD m_dwInitTick = 0;
    std::vector<int> m_anHovers;
};

// Registers both templates for each test and removes them afterwards, so a test can create dialogs
// by ID alone. The helpers below take client coordinates of the window they are given.
class GameDlgEx : public SkinGraphicsTest {
protected:
    void SetUp() override
    {
        SkinGraphicsTest::SetUp();
        RegisterDialogTemplate(&kTemplate);
        RegisterDialogTemplate(&kRightCancelTemplate);
    }
    void TearDown() override
    {
        UnregisterDialogTemplate(kTemplateID);
        UnregisterDialogTemplate(kRightCancelID);
    }
    DWORD ShownAt(const CWnd& wnd, int x, int y) const { return m_driver.ShownPixel(wnd, CPoint(x, y)); }
    // The driver's mouse calls take screen points, so places inside a control are converted here
    // first.
    CPoint Screen(const CWnd& wnd, int x, int y) const
    {
        CPoint pt(x, y);
        wnd.ClientToScreen(&pt);
        return pt;
    }
    // Bounding box of the pixels inside rcScan that are not the face colour.
    CRect InkBox(const CWnd& wnd, const CRect& rcScan) const
    {
        // Starts inside out, so the first ink pixel replaces all four sides. A single one at (20,
        // 15) gives (20, 15, 21, 16), since right and bottom are exclusive. Without ink the box
        // stays inside out and IsRectEmpty reports it, which is why callers assert on that before
        // using the centre.
        CRect rc(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = rcScan.top; y < rcScan.bottom; ++y)
            for (int x = rcScan.left; x < rcScan.right; ++x)
                if (ShownAt(wnd, x, y) != Shown(kFace))
                    rc = CRect(std::min<int>(rc.left, x), std::min<int>(rc.top, y), std::max<int>(rc.right, x + 1),
                               std::max<int>(rc.bottom, y + 1));
        return rc;
    }
    // The darkest ink pixel of rcScan, as a channel sum.
    int DarkestSum(const CWnd& wnd, const CRect& rcScan) const
    {
        // Face pixels are compared too, so an area showing nothing but face gives 360. Ink lowers
        // the result only where it is darker than the face.
        int nDarkest = INT_MAX;
        for (int y = rcScan.top; y < rcScan.bottom; ++y)
            for (int x = rcScan.left; x < rcScan.right; ++x)
                nDarkest = std::min(nDarkest, ChannelSum(ShownAt(wnd, x, y)));
        return nDarkest;
    }

    CUiDriver m_driver;
};

TEST(ButtonColors, DeriveFromTheFaceChannelByChannelWithTheLightClampedAt255)
{
    // The second and third rows probe rounding and the clamp. For 171, half is 85.5 and becomes
    // 85, 60 per cent is 102.6 and becomes 102, and one and a half times is 256.5, held at 255.
    // For 170 the light value is exactly 255, the last one that needs no clamp.
    struct Case {
        COLORREF crFace, crShadow, crDisabled, crLight;
    } cases[] = {
        {RGB(96, 120, 144), RGB(48, 60, 72), RGB(57, 72, 86), RGB(144, 180, 216)},
        {RGB(200, 171, 1), RGB(100, 85, 0), RGB(120, 102, 0), RGB(255, 255, 1)},
        {RGB(255, 0, 170), RGB(127, 0, 85), RGB(153, 0, 102), RGB(255, 0, 255)},
    };
    for (const Case& c : cases) {
        // The initialiser goes by position, so it relies on BC_FACE being the first index and
        // BC_TEXT the fourth. The zeros have to be overwritten by the call.
        COLORREF aColors[BC_COUNT] = {c.crFace, 0, 0, RGB(1, 2, 3), 0, 0, 0};
        DeriveButtonColors(aColors);
        EXPECT_EQ(aColors[BC_SHADOW], c.crShadow);
        EXPECT_EQ(aColors[BC_DARKSHADOW], c.crShadow);
        EXPECT_EQ(aColors[BC_DISABLEDTEXT], c.crDisabled);
        EXPECT_EQ(aColors[BC_LIGHT], c.crLight);
        EXPECT_EQ(aColors[BC_LIGHT2], c.crLight);
        EXPECT_EQ(aColors[BC_TEXT], RGB(1, 2, 3)) << "the text colour is the dialog's own";
    }
}

TEST_F(GameDlgEx, ButtonStatesGetTheirBevelTextPlaceAndFocusOutline)
{
    CTestDlgEx dlg;
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    CWnd& button = *dlg.GetDlgItem(1201);
    // The size of item 1201 in the template: 130 - 10 by 50 - 10.
    const int w = 120, h = 40;
    // Leaves out the bevel and the focus outline, whose first dot lies at (5, 4) or (6, 5), so
    // that only text counts as ink. The margin still holds the text when it moves by one pixel.
    const CRect rcScan(8, 7, w - 8, h - 7);
    // The box of the untouched button is the reference; the other states are expected to show the
    // same box, moved by nShift.
    const CRect rcNormal = InkBox(button, rcScan);
    ASSERT_FALSE(rcNormal.IsRectEmpty());
    EXPECT_NEAR(rcNormal.CenterPoint().x, w / 2, 2);
    EXPECT_NEAR(rcNormal.CenterPoint().y, h / 2, 2);

    const CPoint ptCentre = Screen(button, w / 2, h / 2);
    // The four colours are those of the outermost pixel and the next one inwards, at the top left
    // and bottom right corners.
    struct Case {
        const char* pszName;
        std::function<void()> fnEnter, fnLeave;
        COLORREF crOuterTL, crInnerTL, crOuterBR, crInnerBR;
        int nShift;             // text offset in both directions
        const CPoint* pFocusDot; // first dot of the outline, or none
        bool bDisabledInk;
    };
    // The outline moves with the pressed button's contents, by one pixel each way.
    static const CPoint kFocusedDot(5, 4), kPressedDot(6, 5);
    // One button goes through all four states, so each fnLeave has to undo its fnEnter. The
    // focused row hands the focus to the dialog because the disabled row after it expects no
    // outline. A focused button gets a shadow frame, which pushes the light edge from pixel 0 to
    // pixel 1.
    const Case cases[] = {
        {"normal", [] {}, [] {}, kLight, kFace, kShadow, kShadow, 0, nullptr, false},
        {"pressed", [&] { m_driver.ButtonDown(ptCentre); }, [&] { m_driver.ButtonUp(ptCentre); }, kShadow, kShadow,
         kLight, kFace, 1, &kPressedDot, false},
        {"focused", [&] { button.SetFocus(); }, [&] { dlg.SetFocus(); }, kShadow, kLight, kShadow, kShadow, 0,
         &kFocusedDot, false},
        {"disabled", [&] { button.EnableWindow(FALSE); }, [&] { button.EnableWindow(TRUE); }, kLight, kFace,
         kShadow, kShadow, 1, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        c.fnEnter();
        // The state change has to be painted before pixels are read.
        m_driver.RunUntilIdle();
        EXPECT_EQ(ShownAt(button, 0, 0), Shown(c.crOuterTL));
        EXPECT_EQ(ShownAt(button, 1, 1), Shown(c.crInnerTL));
        EXPECT_EQ(ShownAt(button, w - 1, h - 1), Shown(c.crOuterBR));
        EXPECT_EQ(ShownAt(button, w - 2, h - 2), Shown(c.crInnerBR));
        CRect rcExpected = rcNormal;
        rcExpected.OffsetRect(c.nShift, c.nShift);
        EXPECT_EQ(InkBox(button, rcScan), rcExpected);
        // The limit is the sum of the disabled colour, 215. Enabled text is black and must come
        // out below it, while disabled text may have nothing darker.
        const int nDarkest = DarkestSum(button, rcExpected);
        if (c.bDisabledInk)
            EXPECT_GE(nDarkest, ChannelSum(Shown(kDisabled)));
        else
            EXPECT_LT(nDarkest, ChannelSum(Shown(kDisabled)));
        if (c.pFocusDot) {
            EXPECT_EQ(ShownAt(button, c.pFocusDot->x, c.pFocusDot->y), Shown(kText));
            // The neighbour of the first dot still shows the face, so the outline is dotted and
            // not a solid line.
            EXPECT_EQ(ShownAt(button, c.pFocusDot->x + 1, c.pFocusDot->y), Shown(kFace));
        } else {
            // Both possible places are checked, so an outline that moved or was left over from an
            // earlier state is noticed as well.
            EXPECT_EQ(ShownAt(button, kFocusedDot.x, kFocusedDot.y), Shown(kFace));
            EXPECT_EQ(ShownAt(button, kPressedDot.x, kPressedDot.y), Shown(kFace));
        }
        c.fnLeave();
        m_driver.RunUntilIdle();
    }
}

TEST_F(GameDlgEx, TwoLineButtonTextIsCentredAsABlockClearOfTheBevel)
{
    CTestDlgEx dlg;
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    // Button 1202 measures 120 by 60; the scan leaves out a border of three pixels for the bevel.
    const CRect rcInk = InkBox(*dlg.GetDlgItem(1202), CRect(3, 3, 117, 57));
    ASSERT_FALSE(rcInk.IsRectEmpty());
    EXPECT_NEAR(rcInk.CenterPoint().x, 60, 2);
    EXPECT_NEAR(rcInk.CenterPoint().y, 30, 4) << "the two lines centred in the 60-pixel button";
    // The fonts checked in the ID range test are 14 and 16 pixels high, so ink taller than 20
    // pixels needs a second line.
    EXPECT_GT(rcInk.Height(), 20) << "two lines";
}

TEST_F(GameDlgEx, ControlFontAndOwnerDrawingFollowTheirIdRanges)
{
    CTestDlgEx dlg;
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    // The rows pin the ends of the ranges. The control font goes to 1101 - 1149, 1201 - 1249 and
    // 1301 - 1349, owner drawing to 1201 - 1250 and 1301 - 1350. So 1250 and 1350 are drawn by the
    // dialog but keep the dialog font.
    struct Case {
        int nID;
        bool bControlFont;
        bool bOwnerDrawn; // for the owner-drawn buttons only
    } cases[] = {
        {1100, false, false}, {1101, true, false},  {1149, true, false},  {1150, false, false},
        {1201, true, true},   {1249, true, true},   {1250, false, true},  {1251, false, false},
        {1300, false, false}, {1301, true, true},   {1349, true, true},   {1350, false, true},
        {1351, false, false},
    };
    for (const Case& c : cases) {
        CWnd* pCtrl = dlg.GetDlgItem(c.nID);
        ASSERT_NE(pCtrl, nullptr) << c.nID;
        LOGFONT lf{};
        ASSERT_TRUE(pCtrl->GetFont() && pCtrl->GetFont()->GetLogFont(&lf)) << c.nID;
        // A negative lfHeight gives the character height, so these are fonts of 14 and 16 pixels.
        EXPECT_EQ(lf.lfHeight, c.bControlFont ? -14 : -16) << c.nID;
        // The lower limit leaves out the statics and the large button 1201, whose painting has its
        // own test. The remaining buttons are 16 by 20, so (8, 10) is their middle; it shows the
        // face colour only if the dialog painted them.
        if ((pCtrl->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW && c.nID >= 1249) {
            EXPECT_EQ(ShownAt(*pCtrl, 8, 10) == Shown(kFace), c.bOwnerDrawn) << c.nID;
        }
    }
}

TEST_F(GameDlgEx, FlatBackgroundAndTransparentStaticTextInItsColour)
{
    CTestDlgEx dlg;
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    EXPECT_EQ(ShownAt(dlg, kWidth - 2, kHeight - 2), Shown(kBack));
    CWnd& label = *dlg.GetDlgItem(1150);
    // The label is 90 by 30 and its two characters do not reach this corner, so whatever shows
    // here is background.
    EXPECT_EQ(ShownAt(label, 88, 28), Shown(kBack)) << "no background of its own";
    // Red is 40 in the background and 250 in the text, and the halfway point is 145. Looking for a
    // redder pixel, not for the exact text colour, also accepts smoothed glyph edges.
    bool bInk = false;
    for (int y = 0; y < 30 && !bInk; ++y)
        for (int x = 0; x < 90 && !bInk; ++x)
            bInk = ((ShownAt(label, x, y) >> 16) & 0xFF) > 145; // nearer the text colour than the background
    EXPECT_TRUE(bInk);
}

TEST_F(GameDlgEx, CaptionBandIsDrawnOverTheFlatColour)
{
    CTestDlgEx dlg(GDS_CAPTION);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    int nCaptionPixels = 0;
    // Row 5 lies within the caption band, which takes the top 32 pixels according to the metrics
    // test; y = 40 below is past it. Each differing pixel adds one.
    for (int x = 0; x < kWidth; ++x)
        nCaptionPixels += ShownAt(dlg, x, 5) != Shown(kBack);
    EXPECT_GT(nCaptionPixels, 0);
    EXPECT_EQ(ShownAt(dlg, kWidth - 2, 40), Shown(kBack));
}

// Timer callback that brings the main window back. A timer repeats until it is killed, so it ends
// itself first and fires just once.
void RestoreMainWindow(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    AfxGetMainWnd()->ShowWindow(SW_RESTORE);
}

TEST_F(GameDlgEx, ModalRunWaitsWhileTheApplicationIsMinimisedFlashingItsCaption)
{
    // The application object and its main window are what AfxGetMainWnd gives the dialog and the
    // callback, so both must be in place before the modal run starts.
    CWinApp app("Orvo");
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, 0));
    app.m_pMainWnd = &main;
    main.ShowWindow(SW_MINIMIZE);
    const DWORD dwStart = GetTickCount();
    // 1600 ms lies between two flashes: they come at 0, 500, 1000 and 1500 ms, which makes the
    // four counted below, and the next would be due at 2000.
    ASSERT_NE(::SetTimer(nullptr, 0, 1600, &RestoreMainWindow), 0u);
    CTestDlgEx dlg;
    CModalScript script(m_driver);
    // DoModal does not return until the dialog closes, so its input has to be scripted beforehand.
    script.Key(VK_ESCAPE);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Finished());
    // Initialisation must come after the restore, so the dialog neither sees a minimised main
    // window nor starts before the 1600 ms are over. The unsigned difference stays right even if
    // the tick count wraps.
    EXPECT_FALSE(dlg.m_bMainIconicAtInit);
    EXPECT_GE(dlg.m_dwInitTick - dwStart, 1600u);
    const CHeadlessBackend::NativeWindow* pNative =
        m_driver.Backend().FindWindow(LookupWindow(main.m_hWnd)->pTop->nNative);
    EXPECT_EQ(pNative->nFlashes, 4) << "at once, then every 500 ms until the restore";
    EXPECT_FALSE(pNative->bFlashed) << "the caption is back to normal";
    // The window was declared after the application and is destroyed first, so the application
    // must not keep pointing at it.
    app.m_pMainWnd = nullptr;
}

TEST_F(GameDlgEx, RightClickCancelsAModalRunOnlyWithItsStyleBit)
{
    // The same input goes to both templates. Without the style bit the right click does nothing
    // and Return ends the run with IDOK; with it the click has already cancelled.
    struct Case {
        UINT nTemplate;
        INT_PTR nResult;
    } cases[] = {{kTemplateID, IDOK}, {kRightCancelID, IDCANCEL}};
    for (const Case& c : cases) {
        CTestDlgEx dlg(0, c.nTemplate);
        CModalScript script(m_driver);
        script
            .Do([&] {
                // This step runs inside DoModal, when the dialog is the active window. The point,
                // five pixels from the lower right corner, is clear of the controls, so the click
                // reaches the dialog itself.
                CRect rc;
                CWnd::GetActiveWindow()->GetWindowRect(&rc);
                m_driver.QueueClick(CPoint(rc.right - 5, rc.bottom - 5), MouseButton::Right);
            })
            .Key(VK_RETURN);
        EXPECT_EQ(dlg.DoModal(), c.nResult) << c.nTemplate;
    }
}

TEST_F(GameDlgEx, ModelessDialogsOpenAtTheirSavedPlacePulledOntoTheScreen)
{
    TempDir dir;
    // Sends the saved places to a temporary directory, so the test starts with nothing saved and
    // leaves the user's own settings alone.
    ScopedEnv env("XDG_CONFIG_HOME", dir.path().c_str());
    CWinApp app("Orvo");
    app.SetRegistryKey("Ambr");
    CRect rc;
    {
        // Has to come before anything is saved, as it checks the size used when there is no saved
        // place.
        CTestDlgEx dlg(GDS_FIXEDPLACE);
        ASSERT_TRUE(dlg.CreateModeless(nullptr, nullptr));
        dlg.GetWindowRect(&rc);
        EXPECT_EQ(rc.Size(), CSize(kWidth, kHeight)) << "nothing saved: the template's place";
    }
    {
        CTestDlgEx dlg(GDS_FIXEDPLACE);
        // A rectangle passed by the caller decides both place and size, here 200 by 150 in place
        // of the template's 300 by 200.
        const CRect rcGiven(20, 30, 220, 180);
        ASSERT_TRUE(dlg.CreateModeless(nullptr, &rcGiven));
        dlg.GetWindowRect(&rc);
        EXPECT_EQ(rc, rcGiven);
    }
    // The expected places assume a screen of 1280 by 800. Saved at (1200, 700), a 200 by 150
    // window would end at (1400, 850), so it moves left by 120 and up by 50 to (1080, 650).
    // Negative places move to 0. The size is kept in each case.
    struct Case {
        CPoint ptSaved;
        CSize sizeSaved;
        CRect rcExpected;
    } cases[] = {
        {{100, 80}, {200, 150}, {100, 80, 300, 230}},
        {{1200, 700}, {200, 150}, {1080, 650, 1280, 800}},
        {{-30, -5}, {200, 150}, {0, 0, 200, 150}},
    };
    for (const Case& c : cases) {
        CTestDlgEx dlg(GDS_FIXEDPLACE);
        ASSERT_TRUE(dlg.SaveWindowPos(c.ptSaved));
        ASSERT_TRUE(dlg.SaveWindowSize(c.sizeSaved));
        // Loading gives the place back exactly as saved, even off the screen; it is pulled in only
        // when the window is created.
        EXPECT_EQ(dlg.LoadWindowPos(), c.ptSaved);
        ASSERT_TRUE(dlg.CreateModeless(nullptr, nullptr));
        dlg.GetWindowRect(&rc);
        EXPECT_EQ(rc, c.rcExpected);
    }
    // The entry is named after CGameDlgEx although the dialog is a CTestDlgEx, so the name does
    // not follow the C++ type of a derived class like this one.
    EXPECT_NE(app.GetProfileString("Window", "CGameDlgEx Pos"), "");
}

TEST_F(GameDlgEx, ShapedSkinMetricsAndTheStatusStrip)
{
    CTestDlgEx dlg(GDS_SHAPED | GDS_CAPTION | GDS_HOVERSTATUS);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    // The style is passed in separately from the dialog's own, so one dialog serves all rows. A
    // caption alone takes 32 pixels at the top. The skin's margins of 16, and 40 at the top, need
    // both GDS_SHAPED and GDS_CAPTION. The status strip takes 36 more at the bottom: 16 + 36 = 52.
    struct Case {
        DWORD dwStyle;
        CRect rcContent;
    } cases[] = {
        {0, {0, 0, kWidth, kHeight}},
        {GDS_CAPTION, {0, 32, kWidth, kHeight}},
        {GDS_SHAPED, {0, 0, kWidth, kHeight}},
        {GDS_SHAPED | GDS_CAPTION, {16, 40, kWidth - 16, kHeight - 16}},
        {GDS_SHAPED | GDS_CAPTION | GDS_HOVERSTATUS, {16, 40, kWidth - 16, kHeight - 52}},
        {GDS_HOVERSTATUS, {0, 0, kWidth, kHeight - 36}},
    };
    for (const Case& c : cases) {
        CRect rc;
        ASSERT_TRUE(dlg.GetContentRect(&rc, c.dwStyle));
        EXPECT_EQ(rc, c.rcContent) << c.dwStyle;
    }
    CRect rcStatus;
    dlg.GetStatusRect(&rcStatus);
    // The strip begins where the content ends, at 200 - 52 = 148, and is 16 pixels high.
    EXPECT_EQ(rcStatus, CRect(16, kHeight - 52, kWidth - 16, kHeight - 36));

    CRect rcClose, rcHelp;
    ASSERT_TRUE(dlg.GetCaptionButtonRects(&rcClose, &rcHelp));
    // A button is a quarter of its image's width. The right edges are measured from the dialog's
    // right side: 300 - 31 = 269 for closing and 300 - 55 = 245 for help.
    EXPECT_EQ(rcClose, CRect(kWidth - 31 - GetImageWidth(4) / 4, 14, kWidth - 31, 14 + GetImageHeight(4)));
    EXPECT_EQ(rcHelp, CRect(kWidth - 55 - GetImageWidth(2991) / 4, 14, kWidth - 55, 14 + GetImageHeight(2991)));
    // Without the shaped skin the buttons are placed differently: closing ends at 300 - 4 - 6 =
    // 290, and help touches its left side.
    CTestDlgEx plain;
    ASSERT_TRUE(plain.Create(kTemplateID));
    ASSERT_TRUE(plain.GetCaptionButtonRects(&rcClose, &rcHelp));
    EXPECT_EQ(rcClose.right, kWidth - 4 - 6) << "the base's place moved six pixels left";
    EXPECT_EQ(rcHelp.right, rcClose.left);
}

TEST_F(GameDlgEx, HoverTimerReportsTheControlUnderTheCursor)
{
    CTestDlgEx dlg(GDS_HOVERSTATUS);
    ASSERT_TRUE(dlg.Create(kTemplateID));
    m_driver.RunUntilIdle();
    ASSERT_EQ(CWnd::GetActiveWindow(), &dlg);
    CRect rc;
    dlg.GetDlgItem(1201)->GetWindowRect(&rc);
    m_driver.MoveMouse(rc.CenterPoint());
    // The clock moves only when told to, and one full period lets the timer fire. Only the last
    // report counts, since earlier ones may have been made on the way.
    m_driver.AdvanceTime(GDX_HOVERPERIOD);
    ASSERT_FALSE(dlg.m_anHovers.empty());
    EXPECT_EQ(dlg.m_anHovers.back(), 1201);
    // No control lies at this point, so the report is the dialog's own template ID.
    m_driver.MoveMouse(Screen(dlg, kWidth - 5, kHeight - 5));
    m_driver.AdvanceTime(GDX_HOVERPERIOD);
    EXPECT_EQ(dlg.m_anHovers.back(), static_cast<int>(kTemplateID));
    dlg.DestroyWindow();
    // Counted after the window is gone but while the C++ object still lives, so a report from a
    // leftover timer would make the list grow.
    const size_t nReports = dlg.m_anHovers.size();
    m_driver.AdvanceTime(3 * GDX_HOVERPERIOD);
    EXPECT_EQ(dlg.m_anHovers.size(), nReports) << "the timer ends with the window";
}

TEST(ToolTipStrings, SplitAtTheFirstNewline)
{
    // The part before the first newline is the prompt and the rest is the text. Later newlines
    // stay in the text, so "a\nb\nc" gives "a" and "b\nc".
    struct Case {
        const char* pszSource;
        const char* pszPrompt;
        const char* pszText;
    } cases[] = {
        {"保存する", "保存する", ""},
        {"保存する\n顔ファイルを保存", "保存する", "顔ファイルを保存"},
        {"a\nb\nc", "a", "b\nc"},
        {"a\n", "a", ""},
    };
    for (const Case& c : cases) {
        // The old content shows that the text is emptied when the source has no newline, not left
        // as it was.
        CString strText = "old", strPrompt;
        CGameDlgEx::SplitToolTipString(c.pszSource, strText, strPrompt);
        EXPECT_STREQ(strPrompt, c.pszPrompt);
        EXPECT_STREQ(strText, c.pszText);
    }
}

} // namespace
