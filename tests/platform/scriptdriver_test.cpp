/*
 * Drives the test application with small scripts and checks what they did, through the printed
 * lines and the members the application leaves behind. Run writes the script to a scratch file and
 * hands it to RunScript, which starts the application, carries out the lines and closes it at the
 * end. Answers for dialogs are queued ahead of the command that opens them, because the box is up
 * while that command is still being carried out. A line that fails ends the whole process, so
 * those cases run as death tests.
 */
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/script/scriptdriver.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/system/windowtree.h"
#include "scriptapp.h"
#include "support/tempdir.h"

namespace {

// Regular-expression text that matches s as it is.
std::string Literally(const std::string& s)
{
    std::string strOut;
    for (char ch : s) {
        // The pattern is searched for in the error output, so part of a message is enough, but its
        // punctuation has to be escaped: "(end of script)" becomes "\(end of script\)".
        if (std::string("\\^$.|?*+()[]{}").find(ch) != std::string::npos) strOut += '\\';
        strOut += ch;
    }
    return strOut;
}

class ScriptDriverTest : public ::testing::Test {
protected:
    // Queued dialog answers live outside the application object, so they are cleared before a test
    // starts; otherwise an unused one could answer a box in the next test.
    void SetUp() override { ResetDialogScript(); }

    // Runs the application under the script; print and message lines go to out, failures to err.
    int Run(CScriptApp& app, const std::string& strScript, std::ostream& out, std::ostream& err)
    {
        const std::string strFile = m_dir.file("test.script");
        WriteFileBytes(strFile, strScript);
        return RunScript(app, strFile.c_str(), out, err);
    }
    // The same with the output kept as lines.
    int Run(CScriptApp& app, const std::string& strScript)
    {
        std::ostringstream out, err;
        const int nCode = Run(app, strScript, out, err);
        std::istringstream in(out.str());
        // Keeps the lines of the latest run alone, for tests that run more than one script.
        m_lines.clear();
        for (std::string s; std::getline(in, s);) m_lines.push_back(s);
        // Successful scripts must write nothing to the error stream, so a stray message fails the
        // test even when the exit code is 0.
        EXPECT_EQ(err.str(), "");
        return nCode;
    }

    TempDir m_dir;
    std::vector<std::string> m_lines;
};

using ScriptDriverDeathTest = ScriptDriverTest;

using Lines = std::vector<std::string>;

} // namespace

TEST_F(ScriptDriverTest, MouseCommandsReachTheNamedWindowThroughTheBackend)
{
    CScriptApp app;
    // The pad is 100 by 80, from 10,10 to 110,90, so a right click without a point lands on its
    // middle, 50,40. A double click reaches the pad as four messages: down, up, double click, up.
    ASSERT_EQ(Run(app, "# pad clicks\n"
                       "click 1300 10 20\n"
                       "click 1300 10 20\n"
                       "\n"
                       "dblclick 1300 30 40\n"
                       "rclick 1300\n"
                       "drag 1300 5 5 200 50\n"),
              0);
    // Two clicks on one spot stay two clicks; the drag's release outside the pad reaches it by capture.
    EXPECT_EQ(app.m_main.m_pad.m_log, (Lines{"ldown 10,20", "lup 10,20", "ldown 10,20", "lup 10,20", "ldown 30,40",
                                              "lup 30,40", "ldbl 30,40", "lup 30,40", "rdown 50,40", "ldown 5,5",
                                              "lup 200,50"}));
}

TEST_F(ScriptDriverTest, KeysAndTextGoToTheFocusedWindow)
{
    CScriptApp app;
    // Clicking the edit gives it the focus, and the later lines name no window. Home and Delete
    // take the small h off the front, shift+h puts a capital there, and End moves the caret back
    // behind the text for the space and the exclamation mark.
    ASSERT_EQ(Run(app, "click 1202\n"
                       "type héllo wörld\n"
                       "key Home\n"
                       "key Delete\n"
                       "key shift+h\n"
                       "key End\n"
                       "key Space\n"
                       "key !\n"
                       "print text 1202\n"),
              0);
    EXPECT_EQ(m_lines, (Lines{"Héllo wörld !"}));
}

TEST_F(ScriptDriverTest, PrintLinesReportTitleTextAndStates)
{
    CScriptApp app;
    // Each print line adds one line of output. The check box is disabled yet checked (0, then 1),
    // the static was created without WS_VISIBLE (0), and the Ask button is enabled (1).
    ASSERT_EQ(Run(app, "print title\n"
                       "print text 1201\n"
                       "print enabled 1205\n"
                       "print checked 1205\n"
                       "print visible 1206\n"
                       "print enabled 1201\n"
                       "print rect 1300\n"),
              0);
    const CRect& rc = app.m_main.m_rcPad;
    EXPECT_EQ(m_lines, (Lines{"Script test", "Ask", "0", "1", "0", "1",
                              std::to_string(rc.left) + " " + std::to_string(rc.top) + " " + std::to_string(rc.right) +
                                  " " + std::to_string(rc.bottom)}));
}

// The answers at the top are there before start-up; each box shown is printed before it is answered.
TEST_F(ScriptDriverTest, AnswersGoToTheMessageBoxesInOrder)
{
    CScriptApp app;
    app.m_bWelcome = true;
    // "answer ok" is used up by the welcome box in InitInstance, before a command has run. The two
    // others each precede the click that opens their box.
    ASSERT_EQ(Run(app, "answer ok\n"
                       "answer no\n"
                       "click 1201\n"
                       "print title\n"
                       "answer yes\n"
                       "click 1201\n"
                       "print title\n"),
              0);
    // The line feed inside the box text is printed as a backslash and an n, so one box stays one
    // output line.
    EXPECT_EQ(m_lines, (Lines{"message: information Welcome", "message: warning Keep the\\nchanges?", "no",
                              "message: warning Keep the\\nchanges?", "yes"}));
}

TEST_F(ScriptDriverTest, FileDialogsTakeTheirAnswers)
{
    const std::string strFace = m_dir.file("face.bmp");
    // The dialog is opened with OFN_FILEMUSTEXIST, so the answer has to name a real file; its
    // contents play no part here.
    WriteFileBytes(strFace, "BM");
    CScriptApp app;
    ASSERT_EQ(Run(app, "answer open " + strFace + "\n"
                       "click 1204\n"
                       "print title\n"
                       "answer cancel\n"
                       "click 1204\n"
                       "print title\n"),
              0);
    // Unlike message boxes, file dialogs add no line of their own, so just the two titles appear.
    EXPECT_EQ(m_lines, (Lines{strFace, "cancelled"}));
}

TEST_F(ScriptDriverTest, SelectClicksTheRowThatReadsTheText)
{
    CScriptApp app;
    // The rest of the line is the row's text, blanks included. m_nSelected keeps the latest
    // selection, so the check below covers the second command, whose row starts out beneath the
    // visible part of the list.
    ASSERT_EQ(Run(app, "select 1703 Row 2\nselect 1703 Row 25\n"), 0);
    EXPECT_EQ(app.m_main.m_nSelected, 25); // scrolled into view first
}

// The clock stands still between commands; a wait lets each timer run at its time.
TEST_F(ScriptDriverTest, OnlyWaitsMoveTheClock)
{
    // The application's timer has a period of 100 ms. Waiting 350 passes 100, 200 and 300, so
    // three ticks; 50 + 50 + 99 = 199 passes 100 alone, which also shows that the waits add up.
    const struct {
        const char* pszScript;
        int nTicks;
    } kCases[] = {{"print title\nclick 1300\n", 0}, {"wait 350\n", 3}, {"wait 50\nwait 50\nwait 99\n", 1}};
    for (const auto& c : kCases) {
        CScriptApp app;
        ASSERT_EQ(Run(app, c.pszScript), 0) << c.pszScript;
        EXPECT_EQ(app.m_main.m_nTicks, c.nTicks) << c.pszScript;
    }
}

TEST_F(ScriptDriverTest, QuitAndTheScriptsEndSendTheCloseMessage)
{
    CScriptApp app;
    app.m_main.m_bAskOnClose = true;
    // The first answer turns down the close sent by quit, so the program lives on and prints its
    // title. The second serves the close sent at the end of the script, which makes two closes in
    // all.
    ASSERT_EQ(Run(app, "answer no\nquit\nprint title\nanswer yes\n"), 0);
    EXPECT_EQ(m_lines, (Lines{"message: question Quit?", "Script test", "message: question Quit?"}));
    EXPECT_EQ(app.m_main.m_nCloses, 2);
    EXPECT_FALSE(::IsWindow(app.m_main.GetSafeHwnd()));
}

TEST_F(ScriptDriverDeathTest, ALineThatCannotBeCarriedOutEndsTheProgramWithCode3)
{
    // The error names the line at fault, which for an unsuitable answer is the answer line and not
    // the click that opened the box. ID 1206 belongs to an existing window, but a hidden one, so
    // it is reported like an unknown ID.
    const struct {
        const char* pszScript;
        const char* pszStderr;
        // Set for the one case that must outlive the final close message: its "answer no" declines
        // the question.
        bool bAskOnClose;
    } kCases[] = {
        {"jump 3\n", "error: jump 3: unknown command \"jump\"\n", false},
        {"click 999\n", "error: click 999: no shown window has the ID 999\n", false},
        {"click 1206\n", "error: click 1206: no shown window has the ID 1206\n", false},
        {"click 1201 5\n", "error: click 1201 5: expects Y\n", false},
        {"wait soon\n", "error: wait soon: expects milliseconds, not \"soon\"\n", false},
        {"key Hyper\n", "error: key Hyper: unknown key \"Hyper\"\n", false},
        {"print colour 1201\n", "error: print colour 1201: expects title, text, enabled, visible, checked or rect",
         false},
        {"select 1202 Row 1\n", "error: select 1202 Row 1: the window is not a list view\n", false},
        {"select 1703 Row 99\n", "error: select 1703 Row 99: no row reads \"Row 99\"\n", false},
        {"click 1201\n", "message: warning Keep the\\nchanges?\nerror: click 1201: the message box has no answer queued",
         false},
        {"answer ok\nclick 1201\n", "error: answer ok: the message box has no such button\n", false},
        {"answer save /tmp/x.bmp\nclick 1204\n", "error: answer save /tmp/x.bmp: the file dialog is an open dialog",
         false},
        {"answer no\n", "error: (end of script): the program still runs after the close message\n", true},
        {"quit\nprint title\n", "error: print title: the program ended before this line\n", false},
    };
    for (const auto& c : kCases) {
        // The statement runs in a child process, so its exit does not end the test run. Both
        // streams go to std::cerr, the one that is matched, so a box's message line can be checked
        // together with the error that follows it.
        EXPECT_EXIT(
            {
                CScriptApp app;
                app.m_main.m_bAskOnClose = c.bAskOnClose;
                Run(app, c.pszScript, std::cerr, std::cerr);
            },
            ::testing::ExitedWithCode(3), Literally(c.pszStderr))
            << c.pszScript;
    }
}

TEST_F(ScriptDriverDeathTest, AMissingScriptFileEndsTheProgramWithCode3)
{
    CScriptApp app;
    const std::string strMissing = m_dir.file("missing.script");
    // Calls RunScript directly, because Run would first write the script file.
    EXPECT_EXIT(RunScript(app, strMissing.c_str(), std::cout, std::cerr), ::testing::ExitedWithCode(3),
                Literally("error: " + strMissing + ": the script cannot be read"));
}
