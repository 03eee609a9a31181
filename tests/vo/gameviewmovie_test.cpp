// The game view's movie cover: PlayMovie and StopMovie with the movie flags, and the view's answers
// to the movie control's reports.
#include <gtest/gtest.h>

#include "gameviewtest.h"
#include "movietest.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "vo/moviectrl.h"

namespace {

// Every test starts from a 300 x 200 frame over a 600 x 400 picture, with scroll bars showing. The
// picture must come before the resize, because showing it fits the frame to it.
class GameViewMovie : public CGameViewTest {
protected:
    void SetUp() override
    {
        m_strMovie = WriteTestMovie(m_dir);
        ASSERT_FALSE(m_strMovie.empty());
        SetUpFrame(CSize(300, 200));
        ASSERT_TRUE(ShowPicture(CSize(600, 400)));
        ResizeFrame(CSize(300, 200)); // the picture needs scrolling
    }
    // The centre of the video window, where a click is sure to count as one on the video. It may
    // only be called while a movie is shown, as it uses GetMovie without a check.
    CPoint MovieScreenPoint() const
    {
        CRect rc;
        m_pView->GetMovie()->GetVideoWnd()->GetWindowRect(&rc);
        return rc.CenterPoint();
    }

    TempDir m_dir;
    std::string m_strMovie;
};

TEST_F(GameViewMovie, AMovieCoversTheWholeClientAreaWithoutScrollBars)
{
    // Without a bar beforehand, the check that scrolling is no longer needed would prove nothing.
    ASSERT_TRUE(HasBar(WS_HSCROLL));
    ASSERT_TRUE(m_pView->PlayMovie(m_strMovie.c_str(), GVM_ENDONLBUTTON, MCP_FOLLOWSIZE, nullptr, 1000));
    m_driver.RunUntilIdle();
    // The view adds GVM_SHOWN to the caller's flags itself; together with GetMovie it tells
    // whether a movie is up.
    EXPECT_EQ(m_pView->GetMovieFlags(), GVM_SHOWN | GVM_ENDONLBUTTON);
    CMovieCtrl* pMovie = m_pView->GetMovie();
    ASSERT_NE(pMovie, nullptr);
    EXPECT_EQ(pMovie->GetDlgCtrlID(), static_cast<int>(GV_MOVIE_ID));
    EXPECT_FALSE(m_pView->NeedsScrolling());
    CRect rcMovie;
    pMovie->GetClientRect(&rcMovie);
    EXPECT_EQ(rcMovie.Size(), ViewClientSize());
    EXPECT_EQ(pMovie->GetVideoWnd()->GetDestination().Size(), ViewClientSize());

    // Scroll messages do nothing while the movie is shown.
    const CPoint ptOrigin = Origin();
    m_pView->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    m_pView->SendMessage(WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Origin(), ptOrigin);

    // Stopping has to clear both the control and the flags. The second call must bear a null
    // movie.
    m_pView->StopMovie();
    EXPECT_EQ(m_pView->GetMovie(), nullptr);
    EXPECT_EQ(m_pView->GetMovieFlags(), 0);
    m_pView->StopMovie(); // nothing shown: nothing to do
}

TEST_F(GameViewMovie, AFileThatDoesNotPlayLeavesNoMovie)
{
    EXPECT_FALSE(m_pView->PlayMovie(m_dir.file("missing.avi").c_str(), GVM_REPEAT, MCP_WINDOW, nullptr, 1000));
    EXPECT_EQ(m_pView->GetMovie(), nullptr);
    EXPECT_EQ(m_pView->GetMovieFlags(), 0);
    // The control is created before the file proves unplayable, so a failure has to take its
    // window away again as well.
    EXPECT_EQ(m_pView->GetWindow(GW_CHILD), nullptr);
}

TEST_F(GameViewMovie, TheMovieFlagsDecideWhichEventsEndTheMovie)
{
    enum Event { LeftClick, RightClick, End };
    struct Case {
        int nFlags;
        Event event;
        bool bEnded;
    } cases[] = {
        {GVM_ENDONLBUTTON, LeftClick, true},  {0, LeftClick, false},           {GVM_ENDONRBUTTON, RightClick, true},
        {GVM_ENDONLBUTTON, RightClick, false}, {0, End, true},                  {GVM_REPEAT, End, false},
    };
    // Rows that do not end the movie leave it up, so the next PlayMovie also has to replace one
    // that is still shown. A click counts only with the flag for its own button, while the end
    // counts unless GVM_REPEAT is set.
    for (const Case& c : cases) {
        ASSERT_TRUE(m_pView->PlayMovie(m_strMovie.c_str(), c.nFlags, MCP_WINDOW, nullptr, 1000));
        m_driver.RunUntilIdle();
        if (c.event == End) {
            m_pView->GetMovie()->Play();
            // A frame lasts 100 ms, so this goes half a frame beyond the end. A repeated movie is
            // then still in its first frame and not near its next end.
            m_driver.AdvanceTime(kMovieFrames * 100 + 50);
        } else {
            m_driver.Click(MovieScreenPoint(), c.event == LeftClick ? MouseButton::Left : MouseButton::Right);
        }
        EXPECT_EQ(m_pView->GetMovie() == nullptr, c.bEnded) << c.nFlags << " " << c.event;
        // An ended movie leaves no flags behind; one that goes on keeps GVM_SHOWN beside its own.
        EXPECT_EQ(m_pView->GetMovieFlags(), c.bEnded ? 0 : GVM_SHOWN | c.nFlags);
        if (c.event == End && !c.bEnded) {
            EXPECT_TRUE(m_pView->GetMovie()->GetVideoWnd()->IsPlaying()); // played again
        }
    }
    // A view destroyed with its movie shown takes the movie along (TearDown).
}

TEST_F(GameViewMovie, AnEndStillPendingForAnOldMovieLeavesTheNextOneShown)
{
    ASSERT_TRUE(m_pView->PlayMovie(m_strMovie.c_str(), GVM_ENDONLBUTTON, MCP_WINDOW, nullptr, 1000));
    m_pView->SendMessage(WM_COMMAND, MAKELONG(GV_MOVIE_ID, VOCN_LBUTTONDOWN), 1); // its end is posted
    // The second movie replaces the first before the posted end is handled. RunUntilIdle then
    // delivers that stale end, which must not close a movie it was not meant for.
    ASSERT_TRUE(m_pView->PlayMovie(m_strMovie.c_str(), 0, MCP_WINDOW, nullptr, 1000));
    m_driver.RunUntilIdle();
    EXPECT_NE(m_pView->GetMovie(), nullptr);
    EXPECT_EQ(m_pView->GetMovieFlags(), GVM_SHOWN);
}

} // namespace
