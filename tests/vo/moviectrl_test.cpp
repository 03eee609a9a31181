// The movie control: options and play flags, the video's rectangles, playback on the test clock with
// its end report, mouse reports and files that are no movies.
#include <filesystem>

#include <gtest/gtest.h>

#include "movietest.h"
#include "platform/core/file.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/media/videodecoder.h"
#include "platform/window/dialogs/dialog.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/styles.h"
#include "support/picturebytes.h"
#include "support/uidriver.h"
#include "vo/moviectrl.h"

namespace {

// The control is 101 x 77. Both sides are odd, so centring has to round, and the tests can see
// which way.
const CRect kCtrlRect(10, 10, 111, 87);

// Gives each test a fresh test movie, a visible parent that collects the control's reports, and a
// control that is not yet created. Tests needing other styles or parents make controls of their
// own.
class MovieCtrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strMovie = WriteTestMovie(m_dir);
        ASSERT_FALSE(m_strMovie.empty());
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "movie", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, 0));
        m_driver.RunUntilIdle();
    }
    void Create(CMovieCtrl& ctrl, DWORD dwStyle, const CRect& rc = kCtrlRect)
    {
        // Options share the style word with the window styles, so callers pass both in dwStyle.
        // The ID 42 comes back in the reports to the parent.
        ASSERT_TRUE(ctrl.CreateMovie(dwStyle | WS_CHILD | WS_VISIBLE, rc, &m_parent, 42));
    }
    // Opens the fixture in a control of the options and play flags and runs until idle.
    void OpenMovie(int nOptions, int nPlayFlags = MCP_WINDOW, int nSpeed = 1000)
    {
        Create(m_ctrl, static_cast<DWORD>(nOptions));
        // The play options have to be set before Open, which already uses them to place the video
        // and, with MCO_AUTOPLAY, to start it.
        m_ctrl.SetPlayOptions(nPlayFlags, nullptr, nSpeed);
        ASSERT_TRUE(m_ctrl.Open(m_strMovie.c_str()));
        m_driver.RunUntilIdle();
    }
    CRect RectIn(const CWnd& wnd, const CWnd& parent) const
    {
        CRect rc;
        wnd.GetWindowRect(&rc);
        parent.ScreenToClient(&rc);
        return rc;
    }
    CPoint Screen(const CWnd& wnd, int x, int y) const
    {
        CPoint pt(x, y);
        wnd.ClientToScreen(&pt);
        return pt;
    }
    // Needs an open movie, as the video window is used without a check.
    int Position() { return m_ctrl.GetVideoWnd()->GetPosition(); }

    // Members are destroyed in reverse order: first the control, then its parent, then the movie's
    // directory, and the driver last, so the windows go while the desktop is still there.
    CUiDriver m_driver;
    TempDir m_dir;
    std::string m_strMovie;
    CMovieParent m_parent;
    CMovieCtrl m_ctrl;
};

TEST_F(MovieCtrl, OptionsComeFromTheLowStyleWord)
{
    Create(m_ctrl, MCO_NOTIFY | MCO_AUTOPLAY | WS_BORDER);
    EXPECT_EQ(m_ctrl.GetOptions(), MCO_NOTIFY | MCO_AUTOPLAY);
    // The options are moved out of the style into the control. Left there, their bits would be
    // read as window styles.
    EXPECT_EQ(m_ctrl.GetStyle() & 0xFFFF, 0u);
    EXPECT_TRUE(m_ctrl.GetStyle() & WS_BORDER);
    EXPECT_EQ(m_ctrl.GetPlayFlags(), MCP_WINDOW);
    EXPECT_FALSE(m_ctrl.Play()); // nothing open

    // A dialog template's "MovieCtrl" gets a control object that keeps its options.
    ASSERT_TRUE(RegisterMovieCtrlClass());
    // Registering a second time must succeed too, since callers cannot know whether the class is
    // already there.
    EXPECT_TRUE(RegisterMovieCtrlClass());
    CDialogTemplate tmpl{900, "M", WS_POPUP | WS_VISIBLE, 0, {200, 100}, nullptr, 0,
                         {{1801, "MovieCtrl", "", 0x0005 | WS_VISIBLE, 0, {0, 0, 64, 48}}}};
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(&tmpl, nullptr));
    // The dialog creates the window from the class name alone. The permanent map must then hold a
    // CMovieCtrl for it, and not a plain wrapper, or its methods could not be reached.
    auto* pCtrl = dynamic_cast<CMovieCtrl*>(CWnd::FromHandlePermanent(dlg.GetDlgItem(1801)->m_hWnd));
    ASSERT_NE(pCtrl, nullptr);
    EXPECT_EQ(pCtrl->GetOptions(), 5);
    EXPECT_EQ(pCtrl->GetStyle() & 0xFFFF, 0u);
    EXPECT_TRUE(pCtrl->Open(m_strMovie.c_str()));
    dlg.DestroyWindow(); // the template's control goes with its window
}

TEST_F(MovieCtrl, SetPlayOptionsAnswersThePreviousFlagsAndKeepsTheRectangleWhenNoneIsGiven)
{
    const CRect rc(1, 2, 30, 40);
    // Works before the control has a window. The answer MCP_WINDOW is the setting of a new
    // control.
    EXPECT_EQ(m_ctrl.SetPlayOptions(MCP_PUTDEST, &rc, 500), MCP_WINDOW);
    EXPECT_EQ(m_ctrl.SetPlayOptions(MCP_PUTDEST | MCP_REPEAT, nullptr, 1000), MCP_PUTDEST);
    CRect rcVideo;
    // The null rectangle in the second call changed only the flags and the speed, so the
    // destination from the first call is still the one answered.
    m_ctrl.GetVideoRect(&rcVideo);
    EXPECT_EQ(rcVideo, rc);
}

TEST_F(MovieCtrl, GetVideoRectAnswersTheSourceOrTheDestination)
{
    const CRect rcDest(3, 4, 53, 44);
    struct Case {
        int nPlayFlags;
        CRect expected;
    } cases[] = {
        {MCP_WINDOW, CRect(0, 0, kMovieCx, kMovieCy)},
        {MCP_PUTDEST, rcDest},
        {MCP_FOLLOWSIZE, CRect(0, 0, kCtrlRect.Width(), kCtrlRect.Height())}, // the client area at open
    };
    for (const Case& c : cases) {
        CMovieCtrl ctrl;
        Create(ctrl, MCO_NOTIFY);
        // Each case passes the same rectangle, so the flags alone decide whether it is used.
        // MCO_NOTIFY keeps Open from fitting the control to the video, which leaves the client at
        // 101 x 77 for the last case.
        ctrl.SetPlayOptions(c.nPlayFlags, &rcDest, 1000);
        ASSERT_TRUE(ctrl.Open(m_strMovie.c_str()));
        CRect rc;
        ctrl.GetVideoRect(&rc);
        EXPECT_EQ(rc, c.expected) << c.nPlayFlags;
        if (c.nPlayFlags != MCP_WINDOW) {
            EXPECT_EQ(ctrl.GetVideoWnd()->GetDestination(), c.expected);
        }
    }
}

TEST_F(MovieCtrl, FitToVideoGivesTheClientTheVideoSizeAndSplitsTheGrowthAsAsked)
{
    const int b = GetSystemMetrics(SM_CXBORDER);
    const int cxBar = GetSystemMetrics(SM_CXVSCROLL);
    const int cyBar = GetSystemMetrics(SM_CYHSCROLL);
    // The flags choose the axes on which the change is split: MCP_FULLSCREEN alone moves the top
    // edge, and MCP_REPEAT added to it moves the left edge as well. In the third row the width
    // changes by 50 - 101 = -51, whose half rounds down to -26, so the left edge goes from 10 to
    // 36 and the right edge lands on 86. Without a split the top left corner stays put.
    struct Case {
        DWORD dwStyle;
        int nFlags;
        CRect expected;
    } cases[] = {
        {0, 0, CRect(10, 10, 10 + kMovieCx, 10 + kMovieCy)},
        {WS_BORDER, 1, CRect(10, 10, 10 + kMovieCx + 2 * b, 10 + kMovieCy + 2 * b)},
        // 101 -> 32 + 2 + 16 = 50 wide, 77 -> 24 + 2 + 16 = 42 high: the first halves round down.
        {WS_BORDER | WS_HSCROLL | WS_VSCROLL, MCP_FULLSCREEN | MCP_REPEAT, CRect(36, 28, 86, 70)},
        // 77 -> 24 + 16 = 40 high: 37 less, 19 of them above.
        {WS_HSCROLL, MCP_FULLSCREEN, CRect(10, 29, 10 + kMovieCx, 69)},
    };
    for (const Case& c : cases) {
        CMovieCtrl ctrl;
        Create(ctrl, MCO_NOTIFY | c.dwStyle);
        ASSERT_TRUE(ctrl.Open(m_strMovie.c_str()));
        ctrl.FitToVideo(c.nFlags);
        EXPECT_EQ(RectIn(ctrl, m_parent), c.expected) << c.dwStyle << " " << c.nFlags;
        CRect rcClient;
        ctrl.GetClientRect(&rcClient);
        // Borders and bars go on top of the video size, so the client area is the same in every
        // case.
        EXPECT_EQ(rcClient.Size(), CSize(kMovieCx, kMovieCy));
    }
    // The numbers worked out in the table hold only for bars of 16 pixels, so a changed metric
    // shows up here.
    EXPECT_EQ(cxBar, 16);
    EXPECT_EQ(cyBar, 16);
}

TEST_F(MovieCtrl, OpeningWithoutNotifyFitsTheControlToTheVideo)
{
    OpenMovie(0);
    // Nobody is told about the size without MCO_NOTIFY, so the control takes the video's size
    // itself, keeping its top left corner.
    EXPECT_EQ(RectIn(m_ctrl, m_parent), CRect(10, 10, 10 + kMovieCx, 10 + kMovieCy));
    EXPECT_TRUE(m_ctrl.GetVideoWnd()->IsWindowVisible());
    EXPECT_FALSE(m_ctrl.GetVideoWnd()->IsPlaying()); // no autoplay
}

TEST_F(MovieCtrl, CenterVideoRoundsEachHalfDownAndFollowingTheSizeFillsTheClient)
{
    OpenMovie(MCO_NOTIFY);
    // 101 x 77 client: 50 - 16 = 34, 38 - 12 = 26.
    EXPECT_EQ(RectIn(*m_ctrl.GetVideoWnd(), m_ctrl), CRect(34, 26, 34 + kMovieCx, 26 + kMovieCy));
    // A rectangle smaller than the 32 x 24 video gives negative offsets: 31 / 2 = 15, less 16, is
    // -1, and 23 / 2 = 11, less 12, is -1. The video keeps its size and sticks out on all sides
    // but the right and bottom edges, which it just meets.
    m_ctrl.CenterVideo(CRect(0, 0, 31, 23));
    EXPECT_EQ(RectIn(*m_ctrl.GetVideoWnd(), m_ctrl), CRect(-1, -1, 31, 23));

    CMovieCtrl follow;
    Create(follow, 0);
    follow.SetPlayOptions(MCP_FOLLOWSIZE, nullptr, 1000);
    ASSERT_TRUE(follow.Open(m_strMovie.c_str()));
    // With MCP_FOLLOWSIZE the fitting runs the other way, from control to video, even though
    // MCO_NOTIFY is not set.
    EXPECT_EQ(RectIn(*follow.GetVideoWnd(), follow), CRect(0, 0, kCtrlRect.Width(), kCtrlRect.Height()));
    // Resizing the control is enough. The video window and the destination of its picture must
    // both follow without another call.
    follow.SetWindowPos(nullptr, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectIn(*follow.GetVideoWnd(), follow), CRect(0, 0, 60, 50));
    EXPECT_EQ(follow.GetVideoWnd()->GetDestination(), CRect(0, 0, 60, 50));
}

TEST_F(MovieCtrl, FramesShownOnTheTestClockAreTheDecodedFrames)
{
    OpenMovie(MCO_AUTOPLAY);
    CVideoWnd* pVideo = m_ctrl.GetVideoWnd();
    ASSERT_TRUE(pVideo->IsPlaying());
    for (int n : {0, 1, 3}) {
        // AdvanceTime adds to the clock, so the steps 0, 100 and 200 reach 0, 100 and 300 ms,
        // which at 100 ms a frame are frames 0, 1 and 3.
        m_driver.AdvanceTime(n == 0 ? 0 : (n == 1 ? 100 : 200));
        ASSERT_EQ(Position(), n);
        const std::vector<DWORD>& frame = *pVideo->GetShownFrame();
        for (CPoint pt : {CPoint(0, 0), CPoint(5, 3), CPoint(kMovieCx - 1, kMovieCy - 1)}) {
            // A frame is stored row by row from the top, one DWORD a pixel. The same pixel is then
            // read from the desktop, so both decoding and painting are covered.
            EXPECT_EQ(frame[pt.y * kMovieCx + pt.x], MovieTestPixel(n, pt.x, pt.y));
            EXPECT_EQ(m_driver.ShownPixel(pVideo->m_hWnd, pt) & 0xFFFFFF, MovieTestPixel(n, pt.x, pt.y)) << n;
        }
    }
}

TEST_F(MovieCtrl, TheEndIsReportedOnceAndANonzeroAnswerPlaysAgain)
{
    OpenMovie(MCO_AUTOPLAY);
    // Half a frame beyond the end: late enough for the end report, and too early for a replay to
    // get far.
    m_driver.AdvanceTime(kMovieFrames * 100 + 50);
    EXPECT_EQ(m_parent.Count(MCN_FINISHED), 1);
    EXPECT_EQ(m_parent.m_reports.back(), (CMovieReport{MCN_FINISHED, 42, 0}));
    EXPECT_FALSE(m_ctrl.GetVideoWnd()->IsPlaying());
    // A finished movie stays on its last frame and does not jump back to the first.
    EXPECT_EQ(Position(), kMovieFrames - 1);

    m_parent.m_nFinishedAnswer = 1;
    // Play after the end starts from the beginning again. When that run ends, the parent's nonzero
    // answer starts another, so the count is 2 in all and the position is near 0.
    m_ctrl.Play();
    m_driver.AdvanceTime(kMovieFrames * 100 + 50);
    EXPECT_EQ(m_parent.Count(MCN_FINISHED), 2);
    EXPECT_TRUE(m_ctrl.GetVideoWnd()->IsPlaying());
    EXPECT_LT(Position(), 2);
}

TEST_F(MovieCtrl, PlayFlagsSteerReverseRepeatSpeedAndFullScreen)
{
    // At speed 1000 a frame lasts 100 ms, at 2000 it lasts 50. Reverse starts on the last frame,
    // so after 200 ms it is two frames back, at kMovieFrames - 3. At double speed 200 ms give 200
    // / 50 = frame 4, and 230 ms still show frame 4, the last but one. Repeating sends no end
    // report: 150 ms into the second round it shows frame 1, or in reverse one frame back from the
    // last.
    struct Case {
        int nPlayFlags;
        int nSpeed;
        DWORD dwMs;     // clock after the start
        int nPosition;  // frame shown then
        int nFinished;  // end reports by then
    } cases[] = {
        {MCP_REVERSE, 1000, 200, kMovieFrames - 3, 0},
        {MCP_REVERSE, 1000, kMovieFrames * 100 + 50, 0, 1},
        {MCP_REPEAT, 1000, kMovieFrames * 100 + 150, 1, 0},
        {MCP_SPEED, 2000, 200, 4, 0},
        {MCP_SPEED, 2000, kMovieFrames * 50 + 30, kMovieFrames - 1, 1},
        {MCP_SPEED, 2000, 230, kMovieFrames - 2, 0},
        {MCP_REPEAT | MCP_REVERSE, 1000, kMovieFrames * 100 + 150, kMovieFrames - 2, 0},
    };
    for (const Case& c : cases) {
        // A new parent and control for each case start the report count at zero. The parent is
        // declared first so that it outlives its control.
        CMovieParent parent;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, 0));
        CMovieCtrl ctrl;
        ASSERT_TRUE(ctrl.CreateMovie(MCO_AUTOPLAY | WS_CHILD | WS_VISIBLE, kCtrlRect, &parent, 42));
        // Autoplay starts inside Open, so flags and speed set any later would miss the start.
        ctrl.SetPlayOptions(c.nPlayFlags, nullptr, c.nSpeed);
        ASSERT_TRUE(ctrl.Open(m_strMovie.c_str()));
        m_driver.AdvanceTime(c.dwMs);
        EXPECT_EQ(ctrl.GetVideoWnd()->GetPosition(), c.nPosition) << c.nPlayFlags << " " << c.dwMs;
        EXPECT_EQ(parent.Count(MCN_FINISHED), c.nFinished) << c.nPlayFlags << " " << c.dwMs;
    }

    // Full screen covers the screen while playing and leaves with the end.
    OpenMovie(0, MCP_FULLSCREEN);
    // Counted after opening but before playing; there is no autoplay, so the one window more
    // counted later is the full-screen one.
    const size_t nWindows = m_driver.Backend().GetZOrder().size();
    m_ctrl.Play();
    m_driver.RunUntilIdle();
    const auto& order = m_driver.Backend().GetZOrder();
    ASSERT_EQ(order.size(), nWindows + 1);
    // The back of the order is the topmost window. It has to cover the whole screen and not only
    // the work area.
    EXPECT_EQ(m_driver.Backend().FindWindow(order.back())->rc, m_driver.Backend().GetScreenRect());
    m_driver.AdvanceTime(kMovieFrames * 100 + 50);
    EXPECT_EQ(m_driver.Backend().GetZOrder().size(), nWindows);
}

TEST_F(MovieCtrl, MouseReportsSayWhetherThePointIsOnTheVideo)
{
    // The 32 x 24 video covers x from 34 to 65 and y from 26 to 49, so (40, 30) lies on it and (2,
    // 2) beside it. The last field of a report is 1 or 0 accordingly.
    OpenMovie(MCO_NOTIFY); // the video at (34, 26) in the control
    m_driver.Click(Screen(m_ctrl, 40, 30));
    m_driver.Click(Screen(m_ctrl, 2, 2));
    m_driver.Click(Screen(m_ctrl, 40, 30), MouseButton::Right);
    // The left button is reported on press and release, the right button on its press only.
    EXPECT_EQ(m_parent.Presses(), (std::vector<CMovieReport>{{VOCN_LBUTTONDOWN, 42, 1},
                                                             {VOCN_LBUTTONUP, 42, 1},
                                                             {VOCN_LBUTTONDOWN, 42, 0},
                                                             {VOCN_LBUTTONUP, 42, 0},
                                                             {VOCN_RBUTTONDOWN, 42, 1}}));
    m_driver.MoveMouse(Screen(m_ctrl, 50, 40));
    EXPECT_EQ(m_parent.m_reports.back(), (CMovieReport{VOCN_MOUSEMOVE, 42, 1}));
    m_parent.m_reports.clear();
    m_driver.DoubleClick(Screen(m_ctrl, 40, 30));
    std::vector<int> codes;
    for (const CMovieReport& r : m_parent.Presses())
        codes.push_back(r.nCode);
    // As Windows delivers a double click, the second press comes as a code of its own, 5 in place
    // of another 1, between the two releases.
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 5, 2}));

    // Without the notify option nothing is reported.
    CMovieParent quiet;
    // Placed to the right of m_parent, which ends at x = 400, so that the click cannot land on the
    // other window.
    ASSERT_TRUE(quiet.CreateEx(0, nullptr, "q", WS_POPUP | WS_VISIBLE, 500, 100, 200, 200, nullptr, 0));
    CMovieCtrl ctrl;
    ASSERT_TRUE(ctrl.CreateMovie(WS_CHILD | WS_VISIBLE, kCtrlRect, &quiet, 43));
    ASSERT_TRUE(ctrl.Open(m_strMovie.c_str()));
    m_driver.RunUntilIdle();
    // Without MCO_NOTIFY the control has shrunk to the video's 32 x 24, so (5, 5) is still inside
    // it and the silence is not due to a missed click.
    m_driver.Click(Screen(ctrl, 5, 5));
    EXPECT_TRUE(quiet.m_reports.empty());
}

TEST_F(MovieCtrl, FilesThatAreNoMoviesFailToOpenAndLeaveTheControlClosed)
{
    const std::string strBytes = ReadFileBytes(m_strMovie);
    WriteFileBytes(m_dir.file("header.avi"), strBytes.substr(0, 200));
    WriteFileBytes(m_dir.file("empty.avi"), "");
    WriteFileBytes(m_dir.file("text.avi"), "RIFF this is not a movie at all, only words.\n");
    std::filesystem::create_directory(m_dir.file("folder.avi"));
    WriteFileBytes(m_dir.file("picture.avi"), BmpBytes(MakeTestPicture(8, 8, 24)));
    // A playlist naming a real movie must not open that other file.
    WriteFileBytes(m_dir.file("playlist.avi"),
                   "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:1,\n" + m_strMovie + "\n#EXT-X-ENDLIST\n");
    Create(m_ctrl, MCO_NOTIFY | MCO_AUTOPLAY);
    // Opening a real movie first means that the first failure also has to close what was open,
    // instead of leaving the old movie in place.
    ASSERT_TRUE(m_ctrl.Open(m_strMovie.c_str()));
    for (const char* pszName :
         {"missing.avi", "header.avi", "empty.avi", "text.avi", "folder.avi", "picture.avi", "playlist.avi"}) {
        const std::string strPath = m_dir.file(pszName);
        EXPECT_FALSE(ProbeVideoFile(strPath.c_str())) << pszName;
        EXPECT_FALSE(m_ctrl.Open(strPath.c_str())) << pszName;
        EXPECT_FALSE(m_ctrl.IsOpen());
        // The video window is the control's only child, so none may be left after a failure.
        EXPECT_EQ(m_ctrl.GetWindow(GW_CHILD), nullptr);
    }
    // With MCO_AUTOPLAY and MCO_NOTIFY set, anything still playing would reach its end within this
    // second and report it.
    m_driver.AdvanceTime(1000);
    EXPECT_TRUE(m_parent.m_reports.empty());
}

TEST_F(MovieCtrl, ANameThatLooksLikeAProtocolOpensTheNamedFile)
{
    // "cache:clip.avi" is a file of its own, not the cache protocol over clip.avi.
    WriteFileBytes(m_dir.file("cache:clip.avi"), "not a movie");
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The name has to be passed without a directory, as a path in front would hide the
    // protocol-like start. The old directory is restored before the result is checked and before
    // the temporary one is removed.
    std::filesystem::current_path(m_dir.path());
    const BOOL bOpened = ProbeVideoFile("cache:clip.avi");
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(bOpened);
}

TEST_F(MovieCtrl, SteppingBackPastTheKeptFramesShowsTheFramesPlayedForwards)
{
    constexpr int nFrames = 40;
    struct Case {
        VideoCodec codec;
        // For 40 frames the limits are 80 and 1600 decodes. A codec whose frames build on earlier
        // ones may have to decode again from a key frame for each step back.
        int nMaxDecodes; // one pass forwards and one frame a step back where every frame is a key
    } cases[] = {{VideoCodec::Raw, 2 * nFrames}, {VideoCodec::Mpeg4, nFrames * nFrames}};
    for (const Case& c : cases) {
        const std::string strLong = WriteTestMovie(m_dir, "long.avi", nFrames, c.codec);
        CVideoDecoder forwards;
        ASSERT_TRUE(forwards.Open(strLong.c_str()));
        ASSERT_EQ(forwards.GetFrameCount(), nFrames);
        std::vector<std::vector<DWORD>> played;
        for (int n = 0; n < nFrames; ++n) {
            // Each frame is copied, because the list has to outlast the decoder's own moves to
            // later frames.
            played.push_back(*forwards.GetFrame(n));
            // Raw frames come back exactly, so they can be compared with the generated pixels.
            // MPEG-4 loses detail, so there the forward pass itself serves as the reference. The
            // column wraps at the width of 32: frame 35 is checked at column 3.
            if (c.codec == VideoCodec::Raw) {
                EXPECT_EQ(played[n][3 * kMovieCx + n % kMovieCx], MovieTestPixel(n, n % kMovieCx, 3)) << n;
            }
        }
        // Two frames take 2 * 32 * 24 * 4 = 6144 bytes. With so little room a step back soon asks
        // for a frame that is no longer kept, which is the path under test.
        CVideoDecoder backwards(2 * kMovieCx * kMovieCy * sizeof(DWORD)); // room for two frames
        ASSERT_TRUE(backwards.Open(strLong.c_str()));
        for (int n = nFrames - 1; n >= 0; --n) {
            const std::vector<DWORD>* pFrame = backwards.GetFrame(n);
            ASSERT_NE(pFrame, nullptr) << n;
            EXPECT_TRUE(*pFrame == played[n]) << static_cast<int>(c.codec) << " frame " << n;
        }
        // Without this limit a decoder that started over from the first frame more often than
        // needed would pass unnoticed.
        EXPECT_LE(backwards.GetDecodeCount(), c.nMaxDecodes);
    }
}

TEST_F(MovieCtrl, AMovieCutShortPlaysTheFramesItHasAndEnds)
{
    const std::string strBytes = ReadFileBytes(m_strMovie);
    const std::string strCut = m_dir.file("cut.avi");
    // Two thirds keep the header and some whole frames but drop the end, so the file opens and
    // runs out of data later.
    WriteFileBytes(strCut, strBytes.substr(0, strBytes.size() * 2 / 3));
    CVideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(strCut.c_str()));
    int nDecoded = 0;
    // The null frame ends the loop, so nDecoded is both the number of good frames and the index of
    // the first missing one.
    while (const std::vector<DWORD>* pFrame = decoder.GetFrame(nDecoded)) {
        EXPECT_EQ((*pFrame)[5], MovieTestPixel(nDecoded, 5, 0));
        ++nDecoded;
    }
    EXPECT_GT(nDecoded, 1);
    EXPECT_LT(nDecoded, kMovieFrames);
    // Read after the loop on purpose: once decoding has failed, the count has to be the number of
    // frames that could be decoded.
    EXPECT_EQ(decoder.GetFrameCount(), nDecoded);

    OpenMovie(MCO_AUTOPLAY);
    // Replaces the full movie that is already playing, whose own end must not be reported.
    ASSERT_TRUE(m_ctrl.Open(strCut.c_str()));
    m_driver.AdvanceTime(kMovieFrames * 100 + 50);
    // The clock runs for the length of the whole movie, more than the cut one needs. Running out
    // of data counts as a normal end, with one report and the last good frame left showing.
    EXPECT_EQ(m_parent.Count(MCN_FINISHED), 1);
    EXPECT_EQ(Position(), nDecoded - 1);
}

} // namespace
