/*
 * Checks message boxes both with answers queued in advance and with a real modal box driven by
 * simulated input. A queued answer makes the call return at once. For a real box, a modal script
 * is filled with keys, clicks or callbacks before the blocking call and plays while the box is up.
 * Both ways record each box in one shared list, which the fixture resets before and after each
 * test.
 */
#include <functional>

#include <gtest/gtest.h>

#include "dialogtestutil.h"
#include "platform/backend/keys.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/input.h"
#include "support/modalscript.h"
#include "support/uidriver.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureButtonClass();
        ResetDialogScript();
    }
    void TearDown() override { ResetDialogScript(); }
    CUiDriver m_driver;
    // AfxMessageBox gets no caption, so this application name is what must appear as the caption.
    CWinApp m_app{"Orvo 顔編集"};
};

} // namespace

TEST_F(MessageBoxTest, ScriptedAnswersReturnAtOnceAndRecordTheTexts)
{
    QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox("削除しますか？\n元に戻せません", MB_YESNO | MB_ICONWARNING), IDNO);
    // Fatal on purpose: the next line indexes the list and needs an entry.
    ASSERT_EQ(GetShownMessageBoxes().size(), 1u);
    const CShownMessageBox& shown = GetShownMessageBoxes()[0];
    EXPECT_STREQ(shown.strCaption, "Orvo 顔編集");
    EXPECT_STREQ(shown.strText, "削除しますか？\n元に戻せません");
    EXPECT_EQ(shown.nType, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(shown.nAnswer, IDNO);
}

TEST_F(MessageBoxTest, KeyboardAndMouseAnswers)
{
    struct Case {
        const char* pszWhat;
        UINT nType;
        std::function<void(CModalScript&)> fnScript;
        int nExpected;
    };
    // Escape answers a box that has only OK, but not a Yes/No box. That case therefore goes on
    // with Y, which ends the box and shows that Escape had left it open.
    const Case cases[] = {
        {"OK by Enter", MB_OK | MB_ICONINFORMATION, [](CModalScript& s) { s.Key(VK_RETURN); }, IDOK},
        {"OK by Escape", MB_OK | MB_ICONERROR, [](CModalScript& s) { s.Key(VK_ESCAPE); }, IDOK},
        {"Yes by Enter", MB_YESNO, [](CModalScript& s) { s.Key(VK_RETURN); }, IDYES},
        {"No as default", MB_YESNO | MB_DEFBUTTON2, [](CModalScript& s) { s.Key(VK_RETURN); }, IDNO},
        {"No by Tab and Enter", MB_YESNO, [](CModalScript& s) { s.Key(VK_TAB).Key(VK_RETURN); }, IDNO},
        {"No by N", MB_YESNO, [](CModalScript& s) { s.Key('N'); }, IDNO},
        {"Escape does not answer Yes/No", MB_YESNO, [](CModalScript& s) { s.Key(VK_ESCAPE).Key('Y'); }, IDYES},
        {"a click on No", MB_YESNO | MB_ICONWARNING, [](CModalScript& s) { s.ClickControl(IDNO); }, IDNO},
    };
    for (const Case& c : cases) {
        // A new script for each case, filled before MessageBox is called, since that call does not
        // return until the box is answered.
        CModalScript script(m_driver);
        c.fnScript(script);
        EXPECT_EQ(MessageBox(nullptr, "本文", "題", c.nType), c.nExpected) << c.pszWhat;
        EXPECT_TRUE(script.Finished()) << c.pszWhat;
    }
    // Boxes answered by input are recorded as well, one for each case.
    EXPECT_EQ(GetShownMessageBoxes().size(), std::size(cases));
}

TEST_F(MessageBoxTest, IconsAreDrawnInTheirColours)
{
    struct Case {
        UINT nIcon;
        DWORD dwCentre;
    };
    const Case cases[] = {{MB_ICONERROR, 0xC81E1E}, {MB_ICONINFORMATION, 0x1E5AC8}, {MB_ICONWARNING, 0xFAD228}};
    for (const Case& c : cases) {
        CModalScript script(m_driver);
        // Zero differs from every expected colour, so a callback that never ran makes the test
        // fail.
        DWORD dwPixel = 0;
        CString strCaption;
        // Runs while the box is the active window. The pixel and caption must be read before
        // Return closes it, so the key comes after this step.
        script.Do([&] {
            // A point inside the shape but off its glyph.
            dwPixel = m_driver.ShownPixel(::GetActiveWindow(), {12 + 16 - 6, 12 + 28});
            CWnd::FromHandle(::GetActiveWindow())->GetWindowText(strCaption);
        }).Key(VK_RETURN);
        MessageBox(nullptr, "一行目\n二行目\n三行目", "題名", MB_OK | c.nIcon);
        EXPECT_EQ(dwPixel, c.dwCentre) << c.nIcon;
        EXPECT_STREQ(strCaption, "題名");
    }
}
