/*
 * Drives mouse, key and text input through the headless backend and checks which window gets the
 * resulting messages. The fixture's windows write "name:event" entries into one shared log, so the
 * order across windows can be compared as well as the count. Tests set up a state, clear the log
 * and then act, which keeps the messages of the set-up out of the result. Small window classes
 * stand in where a test needs what a log entry does not hold, such as a handle or a character.
 */
#include "windowtestutil.h"

#include "platform/backend/keys.h"
#include "platform/window/system/input.h"
#include "platform/window/system/windowtree.h"

namespace {

using Log = std::vector<std::string>;

// A pop-up at (100, 100) with two 50 x 50 children side by side.
class WindowInput : public ::testing::Test {
protected:
    // The pop-up comes first because the children need it as their parent. The idle run lets the
    // messages of creation and first paint pass before the log is cleared, and painting is ignored
    // from then on, so a test starts with an empty log.
    void SetUp() override
    {
        ASSERT_TRUE(m_top.CreateEx(0, TestClass(0), "top", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, 0));
        ASSERT_TRUE(m_left.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &m_top, 1));
        ASSERT_TRUE(m_right.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(60, 0, 110, 50), &m_top, 2));
        m_driver.RunUntilIdle();
        for (CLogWnd* p : {&m_top, &m_left, &m_right}) p->Ignore({WM_PAINT, WM_ERASEBKGND, WM_NCPAINT});
        m_log.clear();
    }

    CUiDriver m_driver;
    // Declared before the windows that are given it: members are destroyed in reverse order, so
    // the log is still there while the windows go.
    Log m_log;
    CLogWnd m_top{m_log, "top"};
    CLogWnd m_left{m_log, "left"};
    CLogWnd m_right{m_log, "right"};
};

TEST_F(WindowInput, CaptureKeepsTheMouseUntilReleased)
{
    m_left.SetCapture();
    // In the pop-up this is (80, 20), inside the right child's 60 to 110, yet the captured left
    // child must get the move.
    m_driver.MoveMouse(CPoint(180, 120)); // over the right child
    EXPECT_EQ(Only(m_log, "left", {"mousemove"}).size(), 1u);
    EXPECT_TRUE(Only(m_log, "right", {"mousemove"}).empty());
    ReleaseCapture();
    EXPECT_EQ(Only(m_log, "left", {"capturechanged"}).size(), 1u);
    m_log.clear();
    m_driver.MoveMouse(CPoint(181, 120));
    EXPECT_EQ(Only(m_log, "right", {"mousemove"}).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowInput, FocusMovesWithKillFocusBeforeSetFocus)
{
    m_left.SetFocus();
    // Drops the left child's own setfocus, which would otherwise lead the list compared below.
    m_log.clear();
    m_right.SetFocus();
    EXPECT_EQ(Only(m_log, "left", {"killfocus"}).size(), 1u);
    const Log expected = {"left:killfocus", "right:setfocus"};
    Log got;
    // Both "killfocus" and "setfocus" end this way, and entries of both windows stay in their
    // logged order.
    for (const std::string& s : m_log)
        if (s.ends_with("focus")) got.push_back(s);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(GetFocus(), m_right.m_hWnd);
}

// Repaints done while losing the focus must already see the new focus window.
TEST_F(WindowInput, KillFocusSeesTheNewFocusWindow)
{
    class CFocusSpy : public CWnd {
    public:
        std::vector<HWND> m_seen;
        void OnKillFocus(CWnd* pNewWnd) override
        {
            m_seen.push_back(::GetFocus());
            m_seen.push_back(pNewWnd ? pNewWnd->m_hWnd : nullptr);
        }
    } spy;
    ASSERT_TRUE(spy.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(120, 0, 170, 50), &m_top, 3));
    spy.SetFocus();
    m_right.SetFocus();
    // Each loss of focus adds two handles, the current focus and the one passed in. The first
    // loss, to the right child, gives its handle twice; the second, to no window, gives two nulls.
    spy.SetFocus();
    SetFocus(nullptr);
    const std::vector<HWND> expected = {m_right.m_hWnd, m_right.m_hWnd, nullptr, nullptr};
    EXPECT_EQ(spy.m_seen, expected);
}

TEST_F(WindowInput, KeysAndTextGoToTheFocusWindow)
{
    m_right.SetFocus();
    m_log.clear();
    m_driver.PressKey(VK_RETURN);
    m_driver.TypeText("a顔");
    // Only the pressed key brings keydown and keyup. The typed text adds one char for each of its
    // two characters, although the second takes three bytes in UTF-8.
    EXPECT_EQ(Only(m_log, "right", {"keydown", "char", "keyup"}),
              (Log{"right:keydown", "right:char", "right:keyup", "right:char", "right:char"}));
    EXPECT_TRUE(Only(m_log, "left", {"keydown", "char"}).empty());
}

// Records the code points of WM_CHAR.
class CCharWnd : public CWnd {
public:
    std::u32string m_text;

protected:
    // One message must carry a whole code point, since nothing here joins surrogate halves.
    void OnChar(UINT nChar, UINT, UINT) override { m_text += static_cast<char32_t>(nChar); }
};

TEST_F(WindowInput, TextInputArrivesAsCodePoints)
{
    CCharWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 60, 10, 70), &m_top, 3));
    wnd.SetFocus();
    // The four escaped bytes are the UTF-8 form of U+1F600, which lies beyond 16 bits and must
    // still arrive as one character.
    m_driver.TypeText("Aé顔\xF0\x9F\x98\x80");
    EXPECT_EQ(wnd.m_text, U"Aé顔\U0001F600");
    wnd.m_text.clear();
    // The byte 0xFF occurs nowhere in valid UTF-8, so it arrives as the replacement character.
    m_driver.TypeText("\xFF");
    EXPECT_EQ(wnd.m_text, U"\uFFFD");
}

TEST_F(WindowInput, ClickGoesToTheChildUnderTheMouseUnlessItIsDisabled)
{
    m_driver.Click(CPoint(120, 120));
    EXPECT_EQ(Only(m_log, "left", {"ldown", "lup"}), (Log{"left:ldown", "left:lup"}));
    m_left.EnableWindow(FALSE);
    m_log.clear();
    // The same point again: with the left child disabled, the press falls to its parent instead of
    // being lost.
    m_driver.Click(CPoint(120, 120));
    EXPECT_TRUE(Only(m_log, "left", {"ldown"}).empty());
    EXPECT_EQ(Only(m_log, "top", {"ldown"}).size(), 1u);
}

TEST_F(WindowInput, ActivationMovesBetweenTopLevelWindowsAndCancelsCapture)
{
    // A log of its own keeps this window's two activations apart from the fixture's entries.
    Log log;
    CLogWnd other(log, "other");
    ASSERT_TRUE(other.CreateEx(0, TestClass(0), "other", WS_POPUP | WS_VISIBLE, 400, 100, 100, 100, nullptr, 0));
    m_driver.RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), other.m_hWnd);
    // The capture is taken while the other window is active, so the click that activates the
    // pop-up has a capture to cancel.
    m_left.SetCapture();
    m_log.clear();
    m_driver.Click(CPoint(120, 120));
    EXPECT_EQ(GetActiveWindow(), m_top.m_hWnd);
    EXPECT_EQ(Only(m_log, "top", {"activate"}).size(), 1u);
    EXPECT_EQ(Only(log, "other", {"activate"}).size(), 2u); // activated on show, deactivated by the click
    EXPECT_EQ(Only(m_log, "left", {"cancelmode"}).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
