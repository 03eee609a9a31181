/*
 * Plays user steps on the X display and judges the outcome by pixels. AwaitState polls grabs of
 * the screen until Compare finds every expected window equal to its headless picture, or until
 * waiting longer is pointless; then Report saves the pictures and records in m_shown which X
 * window stands for which editor window. Perform places the pointer from m_shown, so a state that
 * got as far as Report has to come before the first step. When a step opens dialogs, Perform hands
 * them to Answer, which knows a new window by its id being absent from the list taken before the
 * input.
 */
#include "desktop/desktopplayer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "support/runtool.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a step may take to show its result (the sanitizer build is slow). The step is over
// earlier when the screen stays unchanged for a second with the editor idle, or for five seconds
// with the editor busy.
constexpr auto kStepLimit = std::chrono::seconds(15);
constexpr auto kSettledIdle = std::chrono::seconds(1);
constexpr auto kSettledBusy = std::chrono::seconds(5);
// CPU seconds used since the last change of the screen, not a share of a core.
constexpr double kIdleCpu = 0.02;
constexpr auto kPoll = std::chrono::milliseconds(50);

const char* WindowName(EEditorWindow window) { return window == EEditorWindow::Main ? "main" : "facefile"; }

std::string Describe(const CRect& rc)
{
    std::ostringstream text;
    text << rc.Width() << "x" << rc.Height() << "+" << rc.left << "+" << rc.top;
    return text.str();
}

// Moves rc into the coordinates of a window whose corner is origin: left 110, top 220 seen from
// (100,200) becomes left 10, top 20.
CRect Relative(CRect rc, const CPoint& origin)
{
    rc.OffsetRect(-origin.x, -origin.y);
    return rc;
}

// A strip of one line of text: a tool tip, which only comes up on X.
bool IsToolTip(const CRect& rc) { return rc.Height() <= 32; }

std::string Coordinate(int n) { return std::to_string(n); }

// A click at at, or a drag from at to ptEnd: pressed, moved in four steps, released, as the
// scripted drag does; at a hand's pace (a few hundredths of a second between events), as a user
// would.
std::vector<std::string> PointerInput(const CPoint& at, const CPoint& ptEnd, bool bDrag)
{
    std::vector<std::string> input = {"mousemove", Coordinate(at.x), Coordinate(at.y), "sleep", "0.05"};
    if (!bDrag) {
        input.insert(input.end(), {"click", "1"});
        return input;
    }
    input.insert(input.end(), {"mousedown", "1"});
    // Multiplying before dividing keeps the steps even and ends exactly on ptEnd: from x 10 to 20
    // the moves go to 12, 15, 17 and 20.
    for (int i = 1; i <= 4; ++i)
        input.insert(input.end(), {"sleep", "0.03", "mousemove", Coordinate(at.x + (ptEnd.x - at.x) * i / 4),
                                   Coordinate(at.y + (ptEnd.y - at.y) * i / 4)});
    input.insert(input.end(), {"sleep", "0.03", "mouseup", "1"});
    return input;
}

} // namespace

double ProcessCpuSeconds(pid_t pid)
{
    // When the file cannot be read, strStat is empty, rfind gives npos, and npos + 1 wraps to 0,
    // so substr stays in range; both counters keep their 0 and the result is 0.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string strStat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command name, which ends with the last ')': utime and stime are the 12th
    // and 13th of them.
    std::istringstream fields(strStat.substr(strStat.rfind(')') + 1));
    std::string strSkip;
    for (int i = 0; i < 11; ++i) fields >> strSkip;
    unsigned long long nUser = 0, nSystem = 0;
    fields >> nUser >> nSystem;
    // The kernel counts in clock ticks: at 100 ticks a second, 250 ticks are 2.5 seconds.
    return static_cast<double>(nUser + nSystem) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

::testing::AssertionResult StaysIdle(pid_t pid)
{
    constexpr double kSeconds = 2.0;
    const double dStart = ProcessCpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    // Taken as the difference of two readings, so what the process used before the call does not
    // count: 0.01 s within the 2 s is 0.5 % and passes, 0.03 s is 1.5 % and fails.
    const double dShare = (ProcessCpuSeconds(pid) - dStart) / kSeconds;
    if (dShare < 0.01) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "left alone, the editor used " << dShare * 100 << " % of a core over "
                                         << kSeconds << " s";
}

bool Xdo(std::vector<std::string> args)
{
    // Looked up at the first call and kept for the life of the test program; a later change of
    // PATH has no effect.
    static const std::string s_strXdotool = FindOnPath("xdotool");
    return !s_strXdotool.empty() && RunProgram(s_strXdotool, std::move(args)) == 0;
}

// One editor window: found on X, grabbed, and compared with the headless screenshot.
struct CDesktopPlayer::CCompared {
    EEditorWindow window;
    CXWindow shown;
    CRgbImage grab;
    CRgbImage reference;
    CPixelDifference difference;
};

CDesktopPlayer::CDesktopPlayer(const CXSession& x, const CChildProcess& editor, const std::string& strGrabFolder)
    : m_x(x), m_editor(editor), m_pid(editor.Pid()), m_strGrabFolder(strGrabFolder)
{
}

::testing::AssertionResult CDesktopPlayer::AwaitState(const CScreenState& state, const std::string& strName)
{
    const auto deadline = Clock::now() + kStepLimit;
    // Starts empty, so the first grab counts as a change and starts the settling time.
    CRgbImage previous;
    auto stableSince = Clock::now();
    double dCpuThen = ProcessCpuSeconds(m_pid);
    for (;;) {
        // Made anew in each round, so that Report gets windows and pictures of a single grab.
        std::vector<CCompared> compared;
        const CRgbImage screen = m_x.GrabScreen();
        auto matched = Compare(state, screen, compared);
        const bool bEqual = matched && std::all_of(compared.begin(), compared.end(), [](const CCompared& c) {
            return c.difference.nCount == 0;
        });
        const auto now = Clock::now();
        const double dCpu = ProcessCpuSeconds(m_pid);
        // A change anywhere on the screen restarts the settling time, and the CPU reading is
        // renewed with it so that both cover the same span.
        if (screen.pixels != previous.pixels) {
            previous = screen;
            stableSince = now;
            dCpuThen = dCpu;
        }
        // With the screen still for 1.2 s, 0.01 s of CPU since the last change ends the wait,
        // while 0.5 s of CPU keeps it going until the screen has been still for 5 s.
        const bool bSettled = (now - stableSince >= kSettledIdle && dCpu - dCpuThen < kIdleCpu) ||
                              now - stableSince >= kSettledBusy;
        // Equality ends the wait at once. In the other two cases the verdict rests on the latest
        // grab, so a mismatch is reported only after the editor has had its time.
        if (bEqual || bSettled || now >= deadline) {
            if (!m_editor.IsRunning()) return ::testing::AssertionFailure() << strName << ": the editor has ended";
            // Report runs on success too, because it is what fills m_shown for the next step.
            return matched ? Report(compared, strName) : matched << " (" << strName << ")";
        }
        std::this_thread::sleep_for(kPoll);
    }
}

::testing::AssertionResult CDesktopPlayer::Compare(const CScreenState& state, const CRgbImage& screen,
                                                   std::vector<CCompared>& compared)
{
    // Listed from the bottom up: the masks below take each later entry as lying over the earlier
    // ones.
    std::vector<std::pair<EEditorWindow, CRect>> expected = {{EEditorWindow::Main, state.rcMain}};
    if (!state.rcFaceFile.IsRectEmpty()) expected.push_back({EEditorWindow::FaceFile, state.rcFaceFile});
    std::vector<CXWindow> shown = m_x.ProgramWindows(m_pid);
    // Unmapped windows go, but tool tips stay in the list, since they still cover pixels that must
    // be masked.
    std::erase_if(shown, [](const CXWindow& w) { return !w.bViewable; });
    std::string strShown;
    for (const CXWindow& w : shown) strShown += " " + Describe(w.rcClient);
    // Tool tips come up where the pointer rests, in real time; the scripted clock stands still.
    const auto nTips = std::count_if(shown.begin(), shown.end(), [](const CXWindow& w) { return IsToolTip(w.rcClient); });
    // Tool tips are taken off the count: three viewable windows with one tip among them agree with
    // two expected ones.
    if (shown.size() - static_cast<size_t>(nTips) != expected.size())
        return ::testing::AssertionFailure() << "the editor shows " << shown.size() << " windows on X (" << strShown
                                             << " ), the headless rendering " << expected.size();
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [window, rcExpected] = expected[i];
        // Matched by size alone, because the place on X may differ from the headless one; the
        // windows of a state therefore need different sizes to be told apart.
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const CXWindow& w) {
            return w.rcClient.Size() == rcExpected.Size() && !IsToolTip(w.rcClient);
        });
        if (it == shown.end())
            return ::testing::AssertionFailure() << "no window on X has the " << WindowName(window) << " window's size "
                                                 << Describe(rcExpected) << " (on X:" << strShown << " )";
        // Leave out what other windows of the editor cover (tool tips too), on either side.
        std::vector<CRect> masks;
        // Windows later in the list count as lying above this one. Their rectangles are shifted to
        // its client corner, the origin of the cropped pictures.
        for (auto above = it + 1; above != shown.end(); ++above)
            masks.push_back(Relative(above->rcClient, it->rcClient.TopLeft()));
        for (size_t j = i + 1; j < expected.size(); ++j)
            masks.push_back(Relative(expected[j].second, rcExpected.TopLeft()));
        // Each picture is cropped at the window's own place, on X or headless; the sizes agree
        // because the search above asked for it.
        CCompared c{window, *it, screen.Crop(it->rcClient), state.screen.Crop(rcExpected), {}};
        c.difference = ComparePixels(c.grab, c.reference, masks);
        compared.push_back(std::move(c));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult CDesktopPlayer::Report(const std::vector<CCompared>& compared, const std::string& strName)
{
    auto result = ::testing::AssertionSuccess();
    bool bFailed = false;
    for (const CCompared& c : compared) {
        // Recorded even when the pixels differ, so that later steps can still find the window
        // after a failed comparison.
        m_shown[c.window] = c.shown;
        const std::string strBase = m_strGrabFolder + "/" + strName + "-" + WindowName(c.window);
        SavePng(strBase + "-x.png", c.grab);
        // A window that matches leaves just its grab; the reference and the difference image are
        // written for mismatches.
        if (!c.difference.nCount) continue;
        SavePng(strBase + "-headless.png", c.reference);
        SavePng(strBase + "-diff.png", DifferenceImage(c.reference, c.grab));
        // The first mismatch turns the result into a failure; further windows add their text to
        // the same message.
        if (!bFailed) result = ::testing::AssertionFailure() << strName << ":";
        bFailed = true;
        const CRect& rc = c.difference.rcBounds;
        result << " the " << WindowName(c.window) << " window differs from the headless rendering in "
               << c.difference.nCount << " pixels within (" << rc.left << "," << rc.top << ")-(" << rc.right << ","
               << rc.bottom << "); see " << strBase << "-{x,headless,diff}.png.";
    }
    return result;
}

::testing::AssertionResult CDesktopPlayer::Perform(const CUserStep& step, const CScreenState& before,
                                                   const CRect& rcTarget, const std::string& strPicture)
{
    if (!m_shown.count(step.window))
        return ::testing::AssertionFailure() << step.pszName << ": its window was not found on X";
    const CRect& rcHeadless = before.WindowRect(step.window);
    // Relative to the control's corner; without a given point the centre is used, (40,12) for a
    // control of 80x24.
    const CPoint ptOffset = step.pt.value_or(CPoint(rcTarget.Width() / 2, rcTarget.Height() / 2));
    // The control stands in its window where it stands headless.
    const CPoint at = m_shown[step.window].rcClient.TopLeft() + (rcTarget.TopLeft() - rcHeadless.TopLeft()) + ptOffset;
    // Taken before the input, since a dialog may come up at once and would otherwise pass for an
    // old window.
    std::vector<XWindowId> known;
    for (const CXWindow& w : m_x.ProgramWindows(m_pid)) known.push_back(w.id);
    // ptTo is relative to the control as well, so the offset already in at is taken off: from pt
    // (5,5) to ptTo (25,15) the pointer moves by (20,10).
    if (!Xdo(PointerInput(at, step.ptTo ? at + (*step.ptTo - ptOffset) : at, step.ptTo.has_value())))
        return ::testing::AssertionFailure() << "xdotool failed at step " << step.pszName;
    // Answered in the order the dialogs appear; Answer adds each one to known, so the next search
    // does not find it again.
    for (EAnswer answer : step.answers)
        if (auto answered = Answer(answer, known, strPicture); !answered) return answered << " (" << step.pszName << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult CDesktopPlayer::Answer(EAnswer answer, std::vector<XWindowId>& known,
                                                  const std::string& strPicture)
{
    // Indexed by the value of EAnswer, so the order here must follow that of the enumeration.
    static const char* const kDialogs[] = {"the file dialog", "a message box", "a question"};
    const char* pszDialog = kDialogs[static_cast<int>(answer)];
    const auto deadline = Clock::now() + kStepLimit;
    std::optional<CXWindow> dialog;
    while (!dialog && Clock::now() < deadline) {
        // Asks X anew in each round until a viewable window with an unknown id turns up; tool tips
        // are passed over because they may appear at the same time.
        for (const CXWindow& w : m_x.ProgramWindows(m_pid))
            if (w.bViewable && !IsToolTip(w.rcClient) && std::find(known.begin(), known.end(), w.id) == known.end())
                dialog = w;
        if (!dialog) std::this_thread::sleep_for(kPoll);
    }
    if (!dialog) return ::testing::AssertionFailure() << pszDialog << " did not come up on X";
    known.push_back(dialog->id);
    const XWindowId owner = m_x.GetTransientFor(dialog->id);
    const bool bOwned = owner && (owner == m_shown[EEditorWindow::Main].id || owner == m_shown[EEditorWindow::FaceFile].id);
    // A wrong owner is recorded as a failure, yet the dialog is still answered, so the editor is
    // not left waiting in it.
    EXPECT_TRUE(bOwned) << pszDialog << " is not transient for a window of the editor";
    // Typed at once, as a user does: the dialog must have the keyboard.
    const bool bTyped = answer != EAnswer::OpenPicture || Xdo({"type", "--delay", "5", strPicture});
    // A question is confirmed with y; Return accepts a message box, or the path just typed into
    // the file dialog.
    if (bTyped && Xdo({"key", answer == EAnswer::Yes ? "y" : "Return"})) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "xdotool could not answer " << pszDialog;
}
