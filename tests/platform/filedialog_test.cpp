/*
 * Tests CFileDialog at three levels: its static filter helpers, answers queued in advance, and the
 * dialog itself driven by keys and clicks. DoModal blocks until the dialog ends, so answers and
 * input steps are queued before it is called. The queues and the records of shown dialogs and
 * message boxes are shared state, which the fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include "dialogtestutil.h"
#include "platform/backend/keys.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/dialogs/filedialog.h"
#include "platform/window/framework/winapp.h"
#include "support/modalscript.h"
#include "support/tempdir.h"
#include "support/uidriver.h"

namespace {

// Descriptions and patterns alternate between single bars and a double bar ends the list, so this
// string holds two filters.
constexpr LPCTSTR kFilter = "Windows / OS/2 ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)|*.bmp|全てのﾌｧｲﾙ|*.*||";

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDialogScript();
        std::filesystem::create_directory(m_dir.path() / "sub");
        WriteFileBytes(m_dir.path() / "a.BMP", {1});
        WriteFileBytes(m_dir.path() / "sub" / "b.bmp", {2});
        // The trailing slash lets the tests append names such as "sub/b.bmp" directly.
        m_strDir = (m_dir.path().string() + "/").c_str();
    }
    void TearDown() override { ResetDialogScript(); }


    TempDir m_dir;
    CString m_strDir;
    CUiDriver m_driver;
    CWinApp m_app{"Orvo 顔編集"};
};

} // namespace

TEST(FileDialogFilter, ParsesPairsAndMatchesPatterns)
{
    const auto filters = CFileDialog::ParseFilter(kFilter);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_STREQ(filters[0].strDescription, "Windows / OS/2 ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)");
    EXPECT_STREQ(filters[1].strPatterns, "*.*");
    EXPECT_TRUE(CFileDialog::ParseFilter("").empty());
    // A description with no pattern after it gives no filter.
    EXPECT_EQ(CFileDialog::ParseFilter("odd|").size(), 0u);
    EXPECT_TRUE(CFileDialog::MatchesPatterns("A.DIB", "*.DIB;*.BMP"));
    // Spaces after the semicolon are ignored, and so is case.
    EXPECT_TRUE(CFileDialog::MatchesPatterns("x.bmp", "*.DIB; *.BMP"));
    EXPECT_FALSE(CFileDialog::MatchesPatterns("x.png", "*.DIB;*.BMP"));
    EXPECT_TRUE(CFileDialog::MatchesPatterns("noext", "*.*"));
}

TEST_F(FileDialogTest, ScriptedAnswersFollowTheFlags)
{
    struct Case {
        const char* pszAnswer;
        BOOL bOpen;
        DWORD dwFlags;
        // Also the expected number of message boxes: one if nonzero, otherwise none.
        int nMessageAnswer; // queued for a question; 0 for none
        INT_PTR nExpected;
        const char* pszFileName;
    };
    // The same missing name is refused with OFN_FILEMUSTEXIST and accepted without it. "new" takes
    // the default extension and becomes "new.bmp", which does not exist, so no overwrite question
    // follows. A folder name or an empty answer ends as a cancel.
    const Case cases[] = {
        {"a.BMP", TRUE, OFN_FILEMUSTEXIST, 0, IDOK, "a.BMP"},
        {"sub/b.bmp", TRUE, OFN_FILEMUSTEXIST, 0, IDOK, "b.bmp"},
        {"missing.bmp", TRUE, OFN_FILEMUSTEXIST, IDOK, IDCANCEL, ""},
        {"missing.bmp", TRUE, 0, 0, IDOK, "missing.bmp"},
        {"a.BMP", FALSE, OFN_OVERWRITEPROMPT, IDNO, IDCANCEL, ""},
        {"a.BMP", FALSE, OFN_OVERWRITEPROMPT, IDYES, IDOK, "a.BMP"},
        {"new", FALSE, OFN_OVERWRITEPROMPT, 0, IDOK, "new.bmp"},
        {"sub", TRUE, 0, 0, IDCANCEL, ""},
        {"", TRUE, 0, 0, IDCANCEL, ""},
    };
    for (const Case& c : cases) {
        // Clears the records as well, so the counts checked below belong to this case alone.
        ResetDialogScript();
        if (c.nMessageAnswer) QueueMessageBoxAnswer(c.nMessageAnswer);
        QueueFileDialogAnswer(c.pszAnswer);
        CFileDialog dlg(c.bOpen, "bmp", nullptr, c.dwFlags, kFilter);
        dlg.m_ofn.lpstrInitialDir = m_strDir;
        EXPECT_EQ(dlg.DoModal(), c.nExpected) << c.pszAnswer;
        EXPECT_STREQ(dlg.GetFileName(), c.pszFileName) << c.pszAnswer;
        EXPECT_EQ(GetShownMessageBoxes().size(), c.nMessageAnswer ? 1u : 0u) << c.pszAnswer;
        ASSERT_EQ(GetShownFileDialogs().size(), 1u);
        EXPECT_STREQ(GetShownFileDialogs()[0].strFolder, m_strDir);
    }
    // An answer that already holds the whole path is not joined to the initial folder again.
    QueueFileDialogAnswer((m_strDir + "sub/b.bmp"));
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
    dlg.m_ofn.lpstrInitialDir = m_strDir;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.GetPathName(), m_strDir + "sub/b.bmp");
    EXPECT_STREQ(dlg.GetFileExt(), "bmp");
}

TEST_F(FileDialogTest, TypedFolderThenNameByKeyboard)
{
    CModalScript script(m_driver);
    // The first Return opens the folder "sub" instead of closing the dialog, so the second name is
    // looked up inside it.
    script.Text("sub").Key(VK_RETURN).Text("b.bmp").Key(VK_RETURN);
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
    dlg.m_ofn.lpstrInitialDir = m_strDir;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.GetPathName(), m_strDir + "sub/b.bmp");
}

TEST_F(FileDialogTest, MissingTypedFileIsRefusedThenCancelByMouse)
{
    CModalScript script(m_driver);
    CString strShown;
    // The first Return submits the name and brings up the refusal, the second dismisses that
    // message box, and the click then cancels the file dialog, which is still open.
    script.Text("nothing.bmp").Key(VK_RETURN).Key(VK_RETURN).ClickControl(IDCANCEL);
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
    dlg.m_ofn.lpstrInitialDir = m_strDir;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // A dialog that closed right after the refusal could also return IDCANCEL; finished steps show
    // that the click was reached.
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(GetShownMessageBoxes().size(), 1u);
    // Position 0 means that the message starts with the typed name.
    EXPECT_EQ(GetShownMessageBoxes()[0].strText.Find("nothing.bmp"), 0);
}
