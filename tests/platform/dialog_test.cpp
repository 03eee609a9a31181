/*
 * Tests dialogs built from templates in memory: template checking, modeless and modal creation,
 * focus movement and the results of modal loops. Two templates, a plain one with push buttons and
 * one with a radio group, stay registered while a fixture test runs, and dialogs find them by ID.
 * Modeless tests send keys directly through the driver. DoModal does not return until the dialog
 * ends, so modal tests queue their input in a CModalScript beforehand.
 */
#include <gtest/gtest.h>

#include "dialogtestutil.h"
#include "platform/backend/keys.h"
#include "platform/window/dialogs/dialog.h"
#include "platform/window/system/input.h"
#include "support/modalscript.h"
#include "support/uidriver.h"

namespace {

constexpr UINT kPlainID = 9001;
constexpr UINT kRadioID = 9002;
constexpr UINT kBadClassID = 9003;
// Shared by the template's "More" button and CNestingDialog, which opens its inner dialog on this
// ID.
constexpr int kNestID = 100;

constexpr DWORD kPush = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kRadio = WS_VISIBLE | 9;

// Only the last item takes lpszClass, so with an unknown class the three items before it are still
// valid. The label has no tab stop, which keeps it out of the Tab order.
CDialogTemplate PlainTemplate(UINT nID, LPCTSTR lpszClass = kTestButtonClass)
{
    return {nID, "テスト", WS_POPUP | WS_CAPTION, 0, {300, 200}, nullptr, 0,
            {{0xFFFF, kTestButtonClass, "label", WS_VISIBLE, 0, {10, 10, 200, 30}},
             {IDOK, kTestButtonClass, "OK", kPush | WS_GROUP | 1, 0, {10, 150, 90, 175}},
             {IDCANCEL, kTestButtonClass, "Cancel", kPush, 0, {100, 150, 180, 175}},
             {kNestID, lpszClass, "More", kPush, 0, {190, 150, 280, 175}}}};
}

// WS_GROUP on A and on OK bounds the radio group to 10 to 12. Within the group only A is a tab
// stop; B and C are reached with the arrow keys.
CDialogTemplate RadioTemplate()
{
    return {kRadioID, "radio", WS_POPUP, 0, {200, 120}, "ＭＳ ゴシック", -12,
            {{10, kTestButtonClass, "A", kRadio | WS_GROUP | WS_TABSTOP, 0, {5, 5, 100, 25}},
             {11, kTestButtonClass, "B", kRadio, 0, {5, 30, 100, 50}},
             {12, kTestButtonClass, "C", kRadio, 0, {5, 55, 100, 75}},
             {IDOK, kTestButtonClass, "OK", kPush | WS_GROUP, 0, {110, 90, 190, 115}}}};
}

class DialogTest : public ::testing::Test {
protected:
    // The templates name this window class, so it has to be registered before a test creates a
    // dialog.
    void SetUp() override { RegisterTestButtonClass(); }
    // The plain dialog, modeless, shown and painted.
    void ShowPlain(CDialog& dlg)
    {
        ASSERT_TRUE(dlg.Create(kPlainID, nullptr));
        dlg.ShowWindow(SW_SHOW);
        m_driver.RunUntilIdle();
    }
    CUiDriver m_driver;
    CScopedTemplate m_plain{PlainTemplate(kPlainID)};
    CScopedTemplate m_radio{RadioTemplate()};
};

class CCountingDialog : public CDialog {
public:
    using CDialog::CDialog;
    // Counts the calls, so a test can tell that initialisation ran exactly once, or not at all
    // when creation failed.
    BOOL OnInitDialog() override
    {
        ++m_nInits;
        return CDialog::OnInitDialog();
    }
    int m_nInits = 0;
};

// Opens a second modal dialog from its "More" button.
class CNestingDialog : public CDialog {
public:
    using CDialog::CDialog;
    INT_PTR m_nInner = 0;

protected:
    // The inner modal loop runs inside this handler, so the outer dialog's command is not finished
    // until the inner dialog has closed and its result is stored. Other commands go to the base
    // class, which lets OK and Cancel still end the outer dialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) != kNestID) return CDialog::OnCommand(wParam, lParam);
        CDialog inner(kPlainID, this);
        m_nInner = inner.DoModal();
        return TRUE;
    }
};

} // namespace

TEST(DialogTemplates, EveryRegisteredTemplateIsSound)
{
    CScopedTemplate plain(PlainTemplate(kPlainID));
    CScopedTemplate radio(RadioTemplate());
    ASSERT_GE(GetDialogTemplates().size(), 2u);
    // An empty string means that no problem was found; otherwise the text describes it.
    for (const CDialogTemplate* pTemplate : GetDialogTemplates())
        EXPECT_STREQ(CheckDialogTemplate(*pTemplate), "") << pTemplate->nID;
}

TEST(DialogTemplates, ProblemsAreFound)
{
    struct Case {
        const char* pszWhat;
        CDialogItemTemplate item;
    };
    // Each item breaks one rule of the 300 by 200 plain template: IDOK is already taken, left and
    // right are both 10, the right edge 310 lies past 300, and the class name is empty.
    const Case cases[] = {
        {"used twice", {IDOK, kTestButtonClass, "x", 0, 0, {0, 0, 10, 10}}},
        {"empty rectangle", {50, kTestButtonClass, "x", 0, 0, {10, 10, 10, 20}}},
        {"outside", {50, kTestButtonClass, "x", 0, 0, {250, 10, 310, 20}}},
        {"no class", {50, "", "x", 0, 0, {0, 0, 10, 10}}},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps the problems of earlier cases out of the message.
        CDialogTemplate tmpl = PlainTemplate(1);
        tmpl.items.push_back(c.item);
        EXPECT_NE(CheckDialogTemplate(tmpl).Find(c.pszWhat), -1) << c.pszWhat << ": " << CheckDialogTemplate(tmpl);
    }
    CDialogTemplate twoLabels = PlainTemplate(1);
    // The ID 0xFFFF is exempt from the uniqueness rule, so a second label with it is accepted.
    twoLabels.items.push_back({0xFFFF, kTestButtonClass, "second label", 0, 0, {0, 0, 10, 10}});
    EXPECT_STREQ(CheckDialogTemplate(twoLabels), "");
    EXPECT_FALSE(RegisterDialogTemplate(nullptr));
}

TEST_F(DialogTest, ModelessCreationGivesFontIDsAndFocus)
{
    CCountingDialog dlg;
    ASSERT_TRUE(dlg.Create(kRadioID, nullptr));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.m_nInits, 1);
    HFONT hFont = reinterpret_cast<HFONT>(dlg.SendMessage(WM_GETFONT));
    ASSERT_NE(hFont, nullptr);
    for (int nID : {10, 11, 12, IDOK}) {
        ASSERT_NE(dlg.GetDlgItem(nID), nullptr) << nID;
        // The controls must share the dialog's own font handle, not merely a similar font.
        EXPECT_EQ(reinterpret_cast<HFONT>(dlg.GetDlgItem(nID)->SendMessage(WM_GETFONT)), hFont);
    }
    CRect rc;
    dlg.GetClientRect(&rc);
    // The template size is that of the client area, without any frame.
    EXPECT_EQ(rc.Size(), CSize(200, 120));
    dlg.SetDlgItemText(11, "Ｂです");
    CString str;
    // The returned length counts UTF-8 bytes: three characters of three bytes each give 9.
    EXPECT_EQ(dlg.GetDlgItemText(11, str), static_cast<int>(strlen("Ｂです")));
    EXPECT_STREQ(str, "Ｂです");
}

TEST_F(DialogTest, RadioButtonsAndArrowsStayInTheirGroup)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kRadioID, nullptr));
    dlg.ShowWindow(SW_SHOW);
    dlg.GetDlgItem(10)->SetFocus();
    dlg.CheckRadioButton(10, 12, 11);
    EXPECT_EQ(dlg.IsDlgButtonChecked(10), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(11), BST_CHECKED);
    EXPECT_EQ(dlg.GetCheckedRadioButton(10, 12), 11);
    // Checks A again, the button that has the focus, before the arrow keys are tried.
    dlg.CheckRadioButton(10, 12, 10);
    m_driver.PressKey(VK_UP); // wraps inside the group to C
    EXPECT_EQ(GetFocus(), dlg.GetDlgItem(12)->GetSafeHwnd());
    m_driver.PressKey(VK_DOWN);
    EXPECT_EQ(GetFocus(), dlg.GetDlgItem(10)->GetSafeHwnd());
    // Tab leaves the whole group: from A it goes to OK and not to B.
    m_driver.PressKey(VK_TAB); // out of the group to the next tab stop
    EXPECT_EQ(GetFocus(), dlg.GetDlgItem(IDOK)->GetSafeHwnd());
}

TEST_F(DialogTest, TabAndShiftTabCycleThroughTabStops)
{
    CDialog dlg;
    // An ASSERT inside ShowPlain leaves only that helper; this wrapper makes the test stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(ShowPlain(dlg));
    const HWND hOK = dlg.GetDlgItem(IDOK)->GetSafeHwnd();
    const HWND hCancel = dlg.GetDlgItem(IDCANCEL)->GetSafeHwnd();
    const HWND hMore = dlg.GetDlgItem(kNestID)->GetSafeHwnd();
    ::SetFocus(hOK);
    // The steps continue from one another: three tabs go once round from OK back to OK, then
    // Shift+Tab goes backwards to More and Cancel.
    const std::pair<UINT, HWND> steps[] = {{0, hCancel}, {0, hMore}, {0, hOK}, {KEYMOD_SHIFT, hMore}, {KEYMOD_SHIFT, hCancel}};
    for (const auto& [nMods, hExpected] : steps) {
        m_driver.PressKey(VK_TAB, nMods);
        EXPECT_EQ(GetFocus(), hExpected);
    }
}

TEST_F(DialogTest, UnknownControlClassFailsCreationCleanly)
{
    CScopedTemplate bad(PlainTemplate(kBadClassID, "NoSuchClass"));
    CCountingDialog dlg;
    EXPECT_FALSE(dlg.Create(kBadClassID, nullptr));
    // A failed creation must leave no half-built dialog behind: no window handle, and OnInitDialog
    // was not called.
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.m_nInits, 0);
    // No template has this ID, which fails in the same way as an unknown control class.
    EXPECT_FALSE(dlg.Create(424242, nullptr));
    CDialog modal(kBadClassID);
    // -1 means that the dialog could not be created, which keeps it apart from the button IDs that
    // end a dialog.
    EXPECT_EQ(modal.DoModal(), -1);
}

TEST_F(DialogTest, ModalAnswersByKeyboardAndMouse)
{
    struct Case {
        const char* pszWhat;
        std::function<void(CModalScript&)> fnScript;
        INT_PTR nExpected;
    };
    const Case cases[] = {
        {"Enter presses the default button", [](CModalScript& s) { s.Key(VK_RETURN); }, IDOK},
        {"Escape cancels", [](CModalScript& s) { s.Key(VK_ESCAPE); }, IDCANCEL},
        {"Enter on a focused push button presses it",
         [](CModalScript& s) { s.Key(VK_TAB).Key(VK_RETURN); }, IDCANCEL},
        {"a click on Cancel", [](CModalScript& s) { s.ClickControl(IDCANCEL); }, IDCANCEL},
        {"a click on OK", [](CModalScript& s) { s.ClickControl(IDOK); }, IDOK},
    };
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0));
    for (const Case& c : cases) {
        CModalScript script(m_driver);
        BOOL bOwnerEnabledInside = TRUE;
        // Queued before the case's own input, so it runs while the dialog is still open and sees
        // the state of the owner during the modal loop.
        script.Do([&] { bOwnerEnabledInside = owner.IsWindowEnabled(); });
        c.fnScript(script);
        CDialog dlg(kPlainID, &owner);
        EXPECT_EQ(dlg.DoModal(), c.nExpected) << c.pszWhat;
        // Steps left over would mean that the dialog ended before all of its input was used.
        EXPECT_TRUE(script.Finished()) << c.pszWhat;
        EXPECT_FALSE(bOwnerEnabledInside) << c.pszWhat;
        // The owner must be usable again once DoModal has returned, whichever way the dialog
        // ended.
        EXPECT_TRUE(owner.IsWindowEnabled()) << c.pszWhat;
        EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    }
}

TEST_F(DialogTest, ModalLoopsNest)
{
    CModalScript script(m_driver);
    CNestingDialog outer(kPlainID);
    HWND hOuter = nullptr;
    BOOL bOuterEnabled = TRUE;
    // The steps cross both loops: the click opens the inner dialog, the probe runs while that one
    // is open, Escape ends the inner dialog and Enter then ends the outer one. The order matters,
    // since each key goes to the dialog that is active at that moment.
    script.ClickControl(kNestID)
        .Do([&] {
            hOuter = outer.GetSafeHwnd();
            bOuterEnabled = ::IsWindowEnabled(hOuter);
        })
        .Key(VK_ESCAPE)
        .Key(VK_RETURN);
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(outer.m_nInner, IDCANCEL);
    EXPECT_NE(hOuter, nullptr);
    EXPECT_FALSE(bOuterEnabled);
}

TEST_F(DialogTest, ModelessEndDialogHides)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kPlainID, nullptr));
    dlg.ShowWindow(SW_SHOW);
    m_driver.RunUntilIdle();
    m_driver.PressKey(VK_ESCAPE);
    // Ending a modeless dialog only hides it; the window exists until it is destroyed.
    EXPECT_NE(dlg.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(DialogTest, FocusReturnsToItsControlWhenTheDialogIsActiveAgain)
{
    CDialog dlg;
    ASSERT_NO_FATAL_FAILURE(ShowPlain(dlg));
    const HWND hOK = dlg.GetDlgItem(IDOK)->GetSafeHwnd();
    const HWND hCancel = dlg.GetDlgItem(IDCANCEL)->GetSafeHwnd();
    // A control disabled meanwhile cannot take it back; the first tab stop does.
    for (const bool bDisableMeanwhile : {false, true}) {
        ::SetFocus(hCancel);
        CDialog other;
        ASSERT_TRUE(other.Create(kRadioID, &dlg));
        other.ShowWindow(SW_SHOW);
        m_driver.RunUntilIdle();
        // Makes sure that the focus really left the first dialog, otherwise the check after
        // closing would prove nothing.
        ASSERT_TRUE(::IsChild(other.GetSafeHwnd(), GetFocus()));
        ::EnableWindow(hCancel, bDisableMeanwhile ? FALSE : TRUE);
        // Destroying the owned dialog makes its owner active again, and the owner then has to
        // restore its focus.
        other.DestroyWindow();
        m_driver.RunUntilIdle();
        EXPECT_EQ(GetActiveWindow(), dlg.GetSafeHwnd());
        // First pass: Cancel is still enabled and gets the focus back. Second pass: Cancel is
        // disabled, so the focus goes to OK.
        EXPECT_EQ(GetFocus(), bDisableMeanwhile ? hOK : hCancel) << bDisableMeanwhile;
        ::EnableWindow(hCancel, TRUE);
    }
}
