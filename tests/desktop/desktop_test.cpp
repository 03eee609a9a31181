// The editor on a real X display (its own Xvfb), without a window manager and under openbox: the
// face-file round trip done by real X input (xdotool), each state grabbed from the X server and
// compared pixel for pixel with the headless rendering of the same steps; idle when left alone; a
// fixed-size main window; the files on disk afterwards. At window scale 2: twice the size, the
// headless rendering doubled, and clicks at doubled places reaching their controls.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include <gtest/gtest.h>

#include "desktop/desktopplayer.h"
#include "support/childprocess.h"
#include "support/demogame.h"
#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"
#include "support/xvfbserver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

// A copy of the demo game with the editor installed, and a per-user folder of its own; throws
// when a file cannot be written.
struct CInstalledGame {
    CInstalledGame(const TempDir& dir, const std::string& strName)
        : strGame(dir.folder() + strName + "/"), strProgram(strGame + "QUILLBAY/quorvel"),
          strConfig(dir.folder() + strName + "-config")
    {
        CopyDemoGame(strGame);
        fs::create_directories(strGame + "QUILLBAY");
        fs::create_directories(strConfig);
        fs::copy_file(ToolPath("quorvel"), strProgram);
    }
    std::string strGame, strProgram, strConfig;
};

std::string GrabFolder(const std::string& strRun)
{
    const fs::path folder = fs::path(QUORVEL_DESKTOP_GRABS) / strRun;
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

// An X server for the editor, nScale times the headless screen each way (of nDpi dots per inch when
// nonzero), and two copies of the game: one for the headless rendering, one for the editor on X.
class DesktopTest : public ::testing::Test {
protected:
    explicit DesktopTest(int nScale = 1, int nDpi = 0) : m_nScale(nScale), m_nDpi(nDpi) {}
    void SetUp() override
    {
        if (!m_xvfb.IsRunning()) GTEST_SKIP() << "no X server for the desktop test: " << m_xvfb.Failure();
        ASSERT_FALSE(FindOnPath("xdotool").empty()) << "xdotool is not installed (scripts/setup.sh installs it)";
        fs::create_directories(m_dir.path() / "runtime");
        m_pHeadless = std::make_unique<CInstalledGame>(m_dir, "headless");
        m_pOnX = std::make_unique<CInstalledGame>(m_dir, "x");
        m_strPicture = m_pOnX->strGame + "Samples/portrait_photo.bmp";
    }
    void TearDown() override
    {
        const std::string strErr = ReadFileBytes(m_dir.file("editor.err"));
        if (HasFailure() && !strErr.empty()) std::cout << "The editor's standard error:\n" << strErr;
    }
    void StartWindowManager(const CXSession& x)
    {
        m_pWindowManager = std::make_unique<CChildProcess>(FindOnPath("openbox"), std::vector<std::string>{"--sm-disable"},
                                                           m_dir.file("openbox.err"), m_dir.file("openbox.out"));
        ASSERT_TRUE(m_pWindowManager->IsStarted() && AwaitCondition([&] { return x.HasWindowManager(); }))
            << "openbox did not start: " << ReadFileBytes(m_dir.file("openbox.err"));
    }
    std::unique_ptr<CChildProcess> StartEditor(std::vector<std::string> args = {}) const
    {
        // The D-Bus connection that SDL opens is still held at exit, where the leak checker reports it.
        ScopedEnv lsan("LSAN_OPTIONS", "suppressions=" QUORVEL_DESKTOP_LSAN_SUPPRESSIONS);
        return std::make_unique<CChildProcess>(m_pOnX->strProgram, std::move(args), m_dir.file("editor.err"));
    }

    const int m_nScale, m_nDpi;
    TempDir m_dir{MemoryTempBase()};
    CXvfbServer m_xvfb{m_dir.path().string(), kScreenWidth * m_nScale, kScreenHeight * m_nScale, m_nDpi};
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_dir.file("runtime").c_str()};
    ScopedEnv m_noScale{"QUORVEL_SCALE", nullptr}; // the scale is the test's to choose
    std::unique_ptr<const CInstalledGame> m_pHeadless, m_pOnX;
    std::string m_strPicture;
    CHeadlessReference m_reference;
    std::unique_ptr<CChildProcess> m_pWindowManager;
};

class DesktopRoundTrip : public DesktopTest, public ::testing::WithParamInterface<bool> {
protected:
    bool UnderWindowManager() const { return GetParam(); }

    // Every step by real input, each state compared; idle at the start and where the steps say.
    void PlaySteps(const CXSession& x, CDesktopPlayer& player, pid_t pid) const
    {
        const std::vector<CUserStep>& steps = RoundTripSteps();
        EXPECT_TRUE(player.AwaitState(m_reference.states[0], "00-start"));
        EXPECT_TRUE(StaysIdle(pid)) << "at the start";
        ExpectFixedSize(x, player, m_reference.states[0], UnderWindowManager());
        for (size_t i = 0; i < steps.size(); ++i) {
            ASSERT_TRUE(player.Perform(steps[i], m_reference.states[i], m_reference.targets[i], m_strPicture));
            const std::string strState = (i < 9 ? "0" : "") + std::to_string(i + 1) + "-" + steps[i].pszName;
            EXPECT_TRUE(player.AwaitState(m_reference.states[i + 1], strState));
            if (steps[i].bThenIdle) {
                EXPECT_TRUE(StaysIdle(pid)) << "after " << steps[i].pszName;
            }
        }
    }
    // The face file is the cut at the dragged place, and the face pack is as it was.
    void ExpectFiles(const std::string& strPack) const
    {
        const CSize crop = RoundTripCrop();
        ASSERT_EQ(RunTool("quorvel-faces", {"--game", m_pOnX->strGame, "make", m_strPicture, m_dir.file("cut.vx"), "--at",
                                            std::to_string(crop.cx) + "," + std::to_string(crop.cy)}),
                  0);
        EXPECT_TRUE(ReadFileBytes(m_pOnX->strGame + "QUILLBAY/portrait_photo.vx") == ReadFileBytes(m_dir.file("cut.vx")))
            << "the face file is not the cut at the dragged place";
        EXPECT_TRUE(ReadFileBytes(m_pOnX->strGame + "G_MAINDY.VX") == strPack) << "the face pack is not restored";
    }
};

TEST_P(DesktopRoundTrip, RealInputDoesTheRoundTripAndEveryStateLooksAsHeadless)
{
    {
        ScopedEnv config("XDG_CONFIG_HOME", m_pHeadless->strConfig.c_str());
        ASSERT_TRUE(m_reference.Run(m_pHeadless->strProgram, RoundTripSteps(), m_strPicture, m_dir.path().string()));
    }
    const std::string strPack = ReadFileBytes(m_pOnX->strGame + "G_MAINDY.VX");
    ScopedEnv display("DISPLAY", m_xvfb.Display().c_str());
    ScopedEnv config("XDG_CONFIG_HOME", m_pOnX->strConfig.c_str());
    CXSession x(m_xvfb.Display());
    ASSERT_TRUE(x.IsOpen()) << "cannot connect to " << m_xvfb.Display();
    if (UnderWindowManager()) {
        ASSERT_NO_FATAL_FAILURE(StartWindowManager(x));
    }
    const std::unique_ptr<CChildProcess> pEditor = StartEditor();
    CDesktopPlayer player(x, *pEditor, GrabFolder(UnderWindowManager() ? "openbox" : "plain"));
    ASSERT_NO_FATAL_FAILURE(PlaySteps(x, player, pEditor->Pid()));
    // The end: the window manager's close button, or Escape.
    if (UnderWindowManager())
        x.RequestClose(player.Window(EEditorWindow::Main).id);
    else
        EXPECT_TRUE(Xdo({"key", "Escape"}));
    EXPECT_EQ(pEditor->Wait(15), 0);
    ExpectFiles(strPack);
}

INSTANTIATE_TEST_SUITE_P(, DesktopRoundTrip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Openbox" : "NoWindowManager";
                         });

// The first steps of the round trip on a display twice the headless screen each way, with the
// editor at window scale 2: asked for by --scale on a screen of Xvfb's usual density, or taken
// without asking on a screen of 192 dpi.
class DesktopScaled : public DesktopTest, public ::testing::WithParamInterface<bool> {
protected:
    DesktopScaled() : DesktopTest(2, Dense() ? 192 : 0) {}
    static bool Dense() { return GetParam(); }
    static std::vector<CUserStep> Steps() { return {RoundTripSteps().begin(), RoundTripSteps().begin() + 2}; }
    // The step as done on the doubled window: its places in the control doubled.
    static CUserStep Doubled(CUserStep step)
    {
        if (step.pt) step.pt = CPoint(step.pt->x * 2, step.pt->y * 2);
        if (step.ptTo) step.ptTo = CPoint(step.ptTo->x * 2, step.ptTo->y * 2);
        return step;
    }
};

TEST_P(DesktopScaled, WindowsAreTwiceTheSizeAndShowTheHeadlessRenderingDoubled)
{
    const std::vector<CUserStep> steps = Steps();
    {
        ScopedEnv config("XDG_CONFIG_HOME", m_pHeadless->strConfig.c_str());
        ASSERT_TRUE(m_reference.Run(m_pHeadless->strProgram, steps, m_strPicture, m_dir.path().string()));
    }
    ScopedEnv display("DISPLAY", m_xvfb.Display().c_str());
    ScopedEnv config("XDG_CONFIG_HOME", m_pOnX->strConfig.c_str());
    CXSession x(m_xvfb.Display());
    ASSERT_TRUE(x.IsOpen()) << "cannot connect to " << m_xvfb.Display();
    std::vector<std::string> args;
    if (!Dense()) args = {"--scale", "2"};
    const std::unique_ptr<CChildProcess> pEditor = StartEditor(args);
    CDesktopPlayer player(x, *pEditor, GrabFolder(Dense() ? "scale2-dense" : "scale2"));
    const CScreenState start = m_reference.states[0].Enlarged(2);
    ASSERT_TRUE(player.AwaitState(start, "00-start"));
    ExpectFixedSize(x, player, start, false);
    for (size_t i = 0; i < steps.size(); ++i) {
        const CRect rcTarget = EnlargedRect(m_reference.targets[i], 2);
        ASSERT_TRUE(player.Perform(Doubled(steps[i]), m_reference.states[i].Enlarged(2), rcTarget, m_strPicture));
        const std::string strState = "0" + std::to_string(i + 1) + "-" + steps[i].pszName;
        EXPECT_TRUE(player.AwaitState(m_reference.states[i + 1].Enlarged(2), strState));
    }
    EXPECT_TRUE(Xdo({"key", "Escape"}));
    EXPECT_EQ(pEditor->Wait(15), 0);
}

INSTANTIATE_TEST_SUITE_P(, DesktopScaled, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dense" : "Asked"; });

} // namespace
