// The "VOCtrl" control in dialog templates: flags from the style, mouse reports, requests to the
// parent, self-deletion.
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/window/dialogs/dialog.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "vo/voctrl.h"
#include "votest.h"

namespace {

// One WM_COMMAND taken apart: the code from the high word of wParam, the control's ID from the low
// word. lParam holds a packed point or an object pointer, depending on the control's flags. The
// comparison lets a test check whole sequences at once.
struct CCommand {
    int nCode;
    int nID;
    LPARAM lParam;
    bool operator==(const CCommand&) const = default;
};

// A dialog that records the commands of its controls and can answer the controls' requests.
class CRecordingDialog : public CDialog {
public:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (nMsg == WM_COMMAND) {
            m_commands.push_back({HIWORD(wParam), LOWORD(wParam), lParam});
            return 0;
        }
        // Without a background set, the request falls through to CDialog, like any message not
        // handled here.
        if (nMsg == WM_VOCTRL_GETBACKGROUND && m_pBackground) {
            *reinterpret_cast<CDIB**>(lParam) = m_pBackground;
            return 1;
        }
        if (nMsg == WM_VOCTRL_DISPATCH) {
            // lParam points to four ints of the sender. They are copied, since the record is read
            // after the message has returned.
            const int* pValues = reinterpret_cast<const int*>(lParam);
            m_dispatches.push_back({pValues[0], pValues[1], pValues[2], pValues[3]});
            // The tests look for this 7 as the result of the control's own calls, which proves
            // that the parent's answer was passed back.
            return 7;
        }
        return CDialog::WindowProc(nMsg, wParam, lParam);
    }
    // The reports other than mouse moves.
    std::vector<CCommand> Buttons() const
    {
        std::vector<CCommand> out;
        std::copy_if(m_commands.begin(), m_commands.end(), std::back_inserter(out),
                     [](const CCommand& c) { return c.nCode != VOCN_MOUSEMOVE; });
        return out;
    }
    std::vector<CCommand> m_commands;
    std::vector<std::vector<int>> m_dispatches;
    CDIB* m_pBackground = nullptr;
};

class VoCtrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class must exist before the dialog is created, because the template names its
        // controls by class.
        ASSERT_TRUE(RegisterVOCtrlClass());
        // The low word of each style holds the control's flags: 1701 has none, 1702 reports
        // points, and 1703 also reports the object hit.
        m_tmpl = CDialogTemplate{900, "VO", WS_POPUP | WS_VISIBLE, 0, {300, 200}, nullptr, 0,
                                 {{1701, "VOCtrl", "", 0x0000 | WS_VISIBLE, 0, {0, 0, 64, 80}},
                                  {1702, "VOCtrl", "", 0x0001 | WS_VISIBLE, 0, {70, 0, 170, 80}},
                                  {1703, "VOCtrl", "", 0x0003 | WS_VISIBLE, 0, {0, 90, 200, 190}}}};
        ASSERT_TRUE(m_dlg.CreateIndirect(&m_tmpl, nullptr));
        m_dlg.ShowWindow(SW_SHOW);
        for (int nID : {1701, 1702, 1703}) {
            CVOCtrl* pCtrl = Ctrl(nID);
            ASSERT_NE(pCtrl, nullptr);
            // Window and image are filed in the document under the control's dialog ID, the key
            // the tests later use for lists and lookups too.
            m_doc.RegisterWindow(pCtrl, nID);
            m_doc.SetImage(NewTestImage(200, 100, 16, VoTestColor(1)), nID);
        }
        m_driver.RunUntilIdle();
    }
    // The ID must be in the template, as the result of GetDlgItem is dereferenced at once. A
    // window of another class yields null from the cast.
    CVOCtrl* Ctrl(int nID) { return dynamic_cast<CVOCtrl*>(CWnd::FromHandlePermanent(m_dlg.GetDlgItem(nID)->m_hWnd)); }
    // The driver works in screen coordinates, so client points are converted first.
    CPoint Screen(int nID, int x, int y)
    {
        CPoint pt(x, y);
        Ctrl(nID)->ClientToScreen(&pt);
        return pt;
    }

    // Members are destroyed from the bottom up: the document before the dialog, and the driver
    // last of all.
    CUiDriver m_driver;
    CDialogTemplate m_tmpl;
    CRecordingDialog m_dlg;
    CGameDoc m_doc;
};

TEST_F(VoCtrl, FlagsComeFromTheLowStyleWordWhichLeavesTheStyle)
{
    EXPECT_EQ(Ctrl(1701)->GetCtrlFlags(), 0);
    EXPECT_EQ(Ctrl(1703)->GetCtrlFlags(), VOCF_NOTIFY | VOCF_HITOBJECT);
    // The 0x0003 from the template has moved into the control flags, leaving the low style word
    // zero.
    EXPECT_EQ(Ctrl(1703)->GetStyle() & 0xFFFF, 0u);
    EXPECT_EQ(Ctrl(1703)->GetID(), 1703);
    EXPECT_TRUE(RegisterVOCtrlClass()); // the second registration finds the class
}

TEST_F(VoCtrl, ClicksAreReportedWithThePointOnlyWhenNotifying)
{
    m_driver.Click(Screen(1701, 10, 20));
    EXPECT_TRUE(m_dlg.m_commands.empty());
    m_driver.Click(Screen(1702, 10, 20));
    // y goes in the high word and x in the low word: (10, 20) becomes 1310730.
    const LPARAM lPoint = (20 << 16) | 10;
    // Compared through Buttons() because pointer movement produces reports of its own between the
    // presses.
    EXPECT_EQ(m_dlg.Buttons(), (std::vector<CCommand>{{VOCN_LBUTTONDOWN, 1702, lPoint}, {VOCN_LBUTTONUP, 1702, lPoint}}));
    m_driver.MoveMouse(Screen(1702, 30, 40));
    EXPECT_EQ(m_dlg.m_commands.back(), (CCommand{VOCN_MOUSEMOVE, 1702, (40 << 16) | 30}));
}

TEST_F(VoCtrl, ADoubleClickReportsDownUpDoubleUp)
{
    m_driver.DoubleClick(Screen(1702, 3, 4));
    std::vector<int> codes;
    for (const CCommand& c : m_dlg.Buttons())
        codes.push_back(c.nCode);
    // The second press arrives as the double-click code 5 instead of another 1, and each press is
    // still followed by its release.
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 5, 2}));
    m_dlg.m_commands.clear();
    m_driver.Click(Screen(1702, 3, 4), MouseButton::Right); // the right release is not reported
    ASSERT_EQ(m_dlg.Buttons().size(), 1u);
    EXPECT_EQ(m_dlg.Buttons()[0].nCode, VOCN_RBUTTONDOWN);
}

TEST_F(VoCtrl, HitObjectReportsTheTopmostVisibleObjectOrZero)
{
    CVisualObjectList* pList = m_doc.CreateObjectList(1703);
    CVisualObject* pFace = NewObject(NewTestSprite(20, 20, 3), 10, 10, 1);
    // Lies over the same spot as pFace, but its negative level hides it, so it must not be the
    // object reported at (12, 12).
    CVisualObject* pHidden = NewObject(NewTestSprite(10, 10, 4), 10, 10, -1);
    pList->Add(pFace);
    pList->Add(pHidden);
    // lParam is now the object's address instead of the point. pFace covers 10 to 29 both ways, so
    // (50, 50) hits nothing and gives 0.
    for (const auto& [pt, lExpected] : {std::pair{CPoint(12, 12), reinterpret_cast<LPARAM>(pFace)},
                                        std::pair{CPoint(50, 50), LPARAM(0)}}) {
        m_dlg.m_commands.clear();
        // Press and release are sent apart so that the last report is still the press when it is
        // checked.
        m_driver.ButtonDown(Screen(1703, pt.x, pt.y));
        ASSERT_FALSE(m_dlg.Buttons().empty());
        EXPECT_EQ(m_dlg.Buttons().back(), (CCommand{VOCN_LBUTTONDOWN, 1703, lExpected}));
        m_driver.ButtonUp(Screen(1703, pt.x, pt.y));
    }
}

TEST_F(VoCtrl, RequestsGoToTheParentWhichMayAnswerFirst)
{
    CVOCtrl* pCtrl = Ctrl(1702);
    EXPECT_EQ(pCtrl->Dispatch(3, 4, 5, 6), 7);
    EXPECT_EQ(pCtrl->OnRecompose(), 7);
    // OnRecompose reaches the parent as a dispatch of four zeros. The list is compared before the
    // next call, which goes through the document.
    EXPECT_EQ(m_dlg.m_dispatches, (std::vector<std::vector<int>>{{3, 4, 5, 6}, {0, 0, 0, 0}}));
    EXPECT_EQ(m_doc.DispatchToWindows(1, 2, 3, 4, 1702), 7);

    // Without the parent-background flag the document's image is used even when the parent has one.
    CDIB* pParentImage = NewTestImage(4, 4, 8, 0);
    m_dlg.m_pBackground = pParentImage;
    EXPECT_EQ(pCtrl->GetBackground(), m_doc.GetImage(1702));
    pParentImage->Release();
}

TEST_F(VoCtrl, TemplateControlsGoWithTheirDialogAndTheDocumentForgetsThem)
{
    // Gives the document an object list with an object in it, so that the clean-up of both is
    // exercised as well.
    m_doc.CreateObjectList(1701)->Add(NewObject(NewTestSprite(2, 2, 1), 0, 0, 0));
    m_dlg.DestroyWindow(); // the controls delete themselves; a leak or a double free fails under ASan
    for (int nID : {1701, 1702, 1703}) {
        // Lookups go by ID through the document, since the control pointers are dead once the
        // dialog is destroyed.
        EXPECT_EQ(m_doc.GetWindow(nID), nullptr);
        EXPECT_EQ(m_doc.GetImage(nID), nullptr);
        EXPECT_EQ(m_doc.FindObjectList(nID), nullptr);
    }
}

} // namespace
