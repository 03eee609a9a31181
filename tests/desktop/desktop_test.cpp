// The editor on a real X display (its own Xvfb), without a window manager and under openbox: the
// face-file round trip done by real X input (xdotool), each state grabbed from the X server and
// compared pixel for pixel with the headless rendering of the same steps; idle when left alone; a
// fixed-size main window; the files on disk afterwards.
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "desktop/desktopplayer.h"
#include "support/childprocess.h"
#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"
#include "support/xvfbserver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

// A demo game with the editor installed, and a per-user folder of its own.
struct CInstalledGame {
    CInstalledGame(const TempDir& dir, const std::string& strName)
        : strGame(dir.folder() + strName + "/"), strProgram(strGame + "QUILLBAY/quorvel"),
          strConfig(dir.folder() + strName + "-config")
    {
    }
    // Installs the editor into the game found at strDemo (copied there unless it is the same);
    // throws when a file cannot be written.
    void Install(const std::string& strDemo) const
    {
        if (strDemo != strGame) fs::copy(strDemo, strGame, fs::copy_options::recursive);
        fs::create_directories(strGame + "QUILLBAY");
        fs::create_directories(strConfig);
        fs::copy_file(ToolPath("quorvel"), strProgram, fs::copy_options::overwrite_existing);
    }
    std::string strGame, strProgram, strConfig;
};

std::string GrabFolder(const std::string& strRun)
{
    const fs::path folder = fs::current_path() / "desktop-grabs" / strRun;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

template <typename Condition>
bool AwaitCondition(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return condition();
}

std::string SizeText(const CSize& size) { return std::to_string(size.cx) + "x" + std::to_string(size.cy); }

// The window manager is told that the main window has one size; under one, it offers neither a
// resize nor a maximise, and a resize request changes nothing.
void ExpectFixedSize(const CXSession& x, CDesktopPlayer& player, const CScreenState& state, bool bWindowManager)
{
    const CXWindow main = player.Window(EEditorWindow::Main);
    CSize min, max;
    EXPECT_TRUE(x.GetSizeLimits(main.id, min, max) && min == main.rcClient.Size() && max == min)
        << "size limits " << SizeText(min) << " to " << SizeText(max) << " for a main window of "
        << SizeText(main.rcClient.Size());
    if (!bWindowManager) return; // without one, any client may resize any window
    const std::vector<std::string> actions = x.GetAllowedActions(main.id);
    EXPECT_FALSE(actions.empty()) << "the window manager allows nothing";
    for (const char* pszAction : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_EQ(std::count(actions.begin(), actions.end(), pszAction), 0) << pszAction;
    ASSERT_TRUE(Xdo({"windowsize", std::to_string(main.id), "900", "700"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(player.AwaitState(state, "00-start-resized"));
}

class DesktopRoundTrip : public ::testing::TestWithParam<bool> {
protected:
    bool UnderWindowManager() const { return GetParam(); }
};

TEST_P(DesktopRoundTrip, RealInputDoesTheRoundTripAndEveryStateLooksAsHeadless)
{
    TempDir dir(MemoryTempBase());
    CXvfbServer xvfb(dir.path().string(), kScreenWidth, kScreenHeight);
    if (!xvfb.IsRunning()) GTEST_SKIP() << "no X server for the desktop test: " << xvfb.Failure();
    ASSERT_FALSE(FindOnPath("xdotool").empty()) << "xdotool is not installed (scripts/setup.sh installs it)";
    const fs::path runtime = dir.path() / "runtime";
    fs::create_directories(runtime);
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", runtime.c_str());

    const CInstalledGame headless(dir, "headless"), onX(dir, "x");
    ASSERT_EQ(RunTool("quorvel-demo-game", {headless.strGame}, dir.file("demo-game.err")), 0)
        << ReadFileBytes(dir.file("demo-game.err"));
    headless.Install(headless.strGame);
    onX.Install(headless.strGame);
    const std::string strPicture = onX.strGame + "Samples/portrait_photo.bmp";
    const std::string strPack = ReadFileBytes(onX.strGame + "G_MAINDY.VX");
    const std::vector<CUserStep>& steps = RoundTripSteps();
    CHeadlessReference reference;
    {
        ScopedEnv config("XDG_CONFIG_HOME", headless.strConfig.c_str());
        ASSERT_TRUE(reference.Run(headless.strProgram, steps, strPicture, dir.path().string()));
    }

    ScopedEnv display("DISPLAY", xvfb.Display().c_str());
    ScopedEnv config("XDG_CONFIG_HOME", onX.strConfig.c_str());
    CXSession x(xvfb.Display());
    ASSERT_TRUE(x.IsOpen()) << "cannot connect to " << xvfb.Display();
    std::unique_ptr<CChildProcess> pWindowManager;
    if (UnderWindowManager()) {
        pWindowManager = std::make_unique<CChildProcess>(FindOnPath("openbox"), std::vector<std::string>{"--sm-disable"},
                                                         dir.file("openbox.err"), dir.file("openbox.out"));
        ASSERT_TRUE(pWindowManager->IsStarted() && AwaitCondition([&] { return x.HasWindowManager(); }))
            << "openbox did not start: " << ReadFileBytes(dir.file("openbox.err"));
    }
    std::unique_ptr<CChildProcess> pEditor;
    {
        // SDL, X11 and fontconfig keep caches that the leak checker would report at exit.
        ScopedEnv lsan("LSAN_OPTIONS", "suppressions=" QUORVEL_DESKTOP_LSAN_SUPPRESSIONS);
        pEditor = std::make_unique<CChildProcess>(onX.strProgram, std::vector<std::string>{}, dir.file("editor.err"));
    }
    const pid_t pid = pEditor->Pid();
    CDesktopPlayer player(x, *pEditor, GrabFolder(UnderWindowManager() ? "openbox" : "plain"));

    EXPECT_TRUE(player.AwaitState(reference.states[0], "00-start")) << ReadFileBytes(dir.file("editor.err"));
    EXPECT_TRUE(StaysIdle(pid)) << "at the start";
    ExpectFixedSize(x, player, reference.states[0], UnderWindowManager());
    for (size_t i = 0; i < steps.size(); ++i) {
        const CUserStep& step = steps[i];
        ASSERT_TRUE(player.Perform(step, reference.states[i], reference.targets[i], strPicture));
        const std::string strState = (i < 9 ? "0" : "") + std::to_string(i + 1) + "-" + step.pszName;
        EXPECT_TRUE(player.AwaitState(reference.states[i + 1], strState));
        if (step.bThenIdle) {
            EXPECT_TRUE(StaysIdle(pid)) << "after " << step.pszName;
        }
    }
    // The end: the window manager's close button, or Escape.
    if (UnderWindowManager())
        x.RequestClose(player.Window(EEditorWindow::Main).id);
    else
        EXPECT_TRUE(Xdo({"key", "Escape"}));
    EXPECT_EQ(pEditor->Wait(30), 0) << ReadFileBytes(dir.file("editor.err"));

    const CSize crop = RoundTripCrop();
    ASSERT_EQ(RunTool("quorvel-faces", {"--game", onX.strGame, "make", strPicture, dir.file("cut.vx"), "--at",
                                        std::to_string(crop.cx) + "," + std::to_string(crop.cy)}),
              0);
    EXPECT_TRUE(ReadFileBytes(onX.strGame + "QUILLBAY/portrait_photo.vx") == ReadFileBytes(dir.file("cut.vx")))
        << "the face file is not the cut at the dragged place";
    EXPECT_TRUE(ReadFileBytes(onX.strGame + "G_MAINDY.VX") == strPack) << "the face pack is not restored";
}

INSTANTIATE_TEST_SUITE_P(, DesktopRoundTrip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Openbox" : "NoWindowManager"; });

} // namespace
