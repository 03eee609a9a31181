/*
 * Checks how a program's command line is turned into settings, from parsing the options to a
 * complete run under a script. The table-driven tests build an argv with CArgs, hand it to a
 * CScriptApp and let ParseCommandLine fill a CCommandLineInfo, from which the window scale is then
 * worked out. The help text is checked as a string. The last test goes through AfxWinMain itself
 * and judges the run by its exit code, its screenshot and how often the main window was closed.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/script/appmain.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/framework/winapp.h"
#include "scriptapp.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

// argv for a list of arguments (after the program's name).
class CArgs {
public:
    // The name is inserted before any pointer is taken, because inserting moves the strings and
    // would leave earlier pointers dangling. The pointers refer to m_args, so they are good only
    // while this object lives.
    explicit CArgs(std::vector<std::string> args) : m_args(std::move(args))
    {
        m_args.insert(m_args.begin(), "/usr/bin/prog");
        for (std::string& s : m_args) m_argv.push_back(s.data());
    }
    int argc() const { return static_cast<int>(m_argv.size()); }
    char** argv() { return m_argv.data(); }

private:
    std::vector<std::string> m_args;
    std::vector<char*> m_argv;
};

} // namespace

TEST(AppMain, WindowSystemOptionsLeaveTheFileNameToTheProgram)
{
    // A script implies headless even without that option, and one dash works like two. An option's
    // value is not taken for the document: in the second case run.txt is the script and doc.vx the
    // file.
    const struct {
        std::vector<std::string> args;
        const char* pszScript;
        BOOL bHeadless;
        const char* pszFile;
        BOOL bHelp;
        BOOL bVersion;
    } kCases[] = {
        {{"--script", "run.txt"}, "run.txt", TRUE, "", FALSE, FALSE},
        {{"--headless", "--script", "run.txt", "doc.vx"}, "run.txt", TRUE, "doc.vx", FALSE, FALSE},
        {{"doc.vx", "-script", "run.txt"}, "run.txt", TRUE, "doc.vx", FALSE, FALSE},
        {{"--help"}, "", FALSE, "", TRUE, FALSE},
        {{"--version", "doc.vx"}, "", FALSE, "doc.vx", FALSE, TRUE},
    };
    for (const auto& c : kCases) {
        // A new application and a new info for each case, so no option carries over from the one
        // before.
        CScriptApp app;
        CArgs args(c.args);
        app.SetArguments(args.argc(), args.argv());
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_STREQ(info.m_strScript, c.pszScript) << c.args[0];
        EXPECT_EQ(info.m_bHeadless, c.bHeadless) << c.args[0];
        EXPECT_STREQ(info.m_strFileName, c.pszFile) << c.args[0];
        EXPECT_EQ(info.m_bShowHelp, c.bHelp) << c.args[0];
        EXPECT_EQ(info.m_bShowVersion, c.bVersion) << c.args[0];
    }
}

TEST(AppMain, WindowScaleComesFromTheOptionThenTheEnvironmentAndBadValuesAreNamed)
{
    // A valid option wins over the environment, and then a bad variable is not even reported. A
    // bad variable on its own gives a message but still succeeds with 0. A bad option fails, even
    // where the variable holds a usable 2. An empty variable counts as unset.
    const struct {
        std::vector<std::string> args;
        const char* pszEnv; // QUORVEL_SCALE, null: unset
        bool bOk;
        int nScale;
        const char* pszMessage; // in the error output, "" for none
    } kCases[] = {
        {{}, nullptr, true, 0, ""},
        {{"doc.vx"}, "", true, 0, ""},
        {{"--scale", "2"}, nullptr, true, 2, ""},
        {{"--scale", "4", "doc.vx"}, "3", true, 4, ""},
        {{}, "3", true, 3, ""},
        {{"--scale", "1"}, "abc", true, 1, ""},
        {{}, "abc", true, 0, "QUORVEL_SCALE must be a whole number from 1 to 4; \"abc\" is ignored"},
        {{}, "0", true, 0, "\"0\" is ignored"},
        {{"--scale", "0"}, "2", false, 0, "--scale takes a whole number from 1 to 4, not \"0\""},
        {{"--scale", "9"}, nullptr, false, 0, "not \"9\""},
        {{"--scale", "two"}, nullptr, false, 0, "not \"two\""},
        {{"--scale"}, nullptr, false, 0, "not \"\""},
    };
    for (const auto& c : kCases) {
        ScopedEnv env("QUORVEL_SCALE", c.pszEnv);
        CScriptApp app;
        CArgs args(c.args);
        app.SetArguments(args.argc(), args.argv());
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        std::ostringstream err;
        // Starts at a value that no case expects, so the result must be written on failure too.
        int nScale = -1;
        const std::string strCase = (c.args.empty() ? "" : c.args[0]) + " / " + (c.pszEnv ? c.pszEnv : "unset");
        EXPECT_EQ(AfxGetWindowScale(info, err, nScale), c.bOk) << strCase;
        EXPECT_EQ(nScale, c.nScale) << strCase;
        // Output must be present exactly when a message is expected. The search below succeeds for
        // an empty message, so it could not catch unwanted text by itself.
        EXPECT_EQ(err.str().empty(), !*c.pszMessage) << strCase << ": " << err.str();
        EXPECT_NE(err.str().find(c.pszMessage), std::string::npos) << strCase << ": " << err.str();
    }
}

TEST(AppMain, HelpShowsTheProgramsArgumentsAndTheWindowSystemOptions)
{
    CScriptApp app;
    std::ostringstream out;
    AfxWriteHelp(app, "/usr/bin/prog", out);
    // rfind from position 0 tests for a prefix. The folder is gone from the program's name:
    // /usr/bin/prog is shown as prog.
    EXPECT_EQ(out.str().rfind("Usage: prog [OPTION]... [FILE]\n", 0), 0u);
    for (const char* psz : {"--headless", "--screenshot FILE", "--script FILE", "--scale N", "QUORVEL_SCALE", "--help",
                            "--version"})
        EXPECT_NE(out.str().find(psz), std::string::npos) << psz;
    EXPECT_STREQ(app.GetVersionText(), "Script test");
}

TEST(AppMain, ScriptOptionRunsTheProgramHeadlessUnderTheScript)
{
    ResetDialogScript();
    TempDir dir;
    const std::string strShot = dir.file("shot.png");
    // The script has one command, a screenshot, and none that closes the program.
    WriteFileBytes(dir.file("run.txt"), "shot " + strShot + "\n");
    // AfxWinMain gets only the arguments, so the application object must exist before the call.
    CScriptApp app;
    CArgs args({"--script", dir.file("run.txt")});
    EXPECT_EQ(AfxWinMain(args.argc(), args.argv()), 0);
    // A PNG file has these three letters after its first byte.
    EXPECT_EQ(ReadFileBytes(strShot).substr(1, 3), "PNG");
    // The main window was closed once although the script never asks for it, so reaching the end
    // of the script ends the program.
    EXPECT_EQ(app.m_main.m_nCloses, 1);
}
