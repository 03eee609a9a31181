/*
 * Checks timers on a clock that the tests move by hand, so due times are exact. Advancing through
 * the driver delivers timers on the way; advancing the backend alone only moves the clock, and the
 * next idle run delivers what is due.
 */
#include "windowtestutil.h"

#include "platform/window/system/timers.h"

namespace {

class CTimerWnd : public CWnd {
public:
    std::vector<UINT_PTR> m_fired;

protected:
    void OnTimer(UINT_PTR nIDEvent) override { m_fired.push_back(nIDEvent); }
};

// Global because the callback is a plain function without a context pointer. It outlives a test,
// so SetUp empties it.
std::vector<UINT_PTR> g_callbacks;

void RecordCallback(HWND, UINT, UINT_PTR nID, DWORD) { g_callbacks.push_back(nID); }

class WindowTimers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wnd.CreateEx(0, TestClass(0), "t", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, 0));
        m_driver.RunUntilIdle();
        g_callbacks.clear();
    }
    CUiDriver m_driver;
    CTimerWnd m_wnd;
};

TEST_F(WindowTimers, FireOnTheTestClockUntilKilled)
{
    ASSERT_EQ(m_wnd.SetTimer(7, 100), 7u);
    m_driver.AdvanceTime(99);
    EXPECT_TRUE(m_wnd.m_fired.empty());
    // The clock now stands at 99 + 151 = 250, past the due times 100 and 200 but short of 300.
    m_driver.AdvanceTime(151);
    EXPECT_EQ(m_wnd.m_fired, (std::vector<UINT_PTR>{7, 7}));
    EXPECT_TRUE(m_wnd.KillTimer(7));
    m_driver.AdvanceTime(500);
    EXPECT_EQ(m_wnd.m_fired.size(), 2u);
    EXPECT_FALSE(m_wnd.KillTimer(7));
}

TEST_F(WindowTimers, SettingAnExistingTimerRestartsIt)
{
    m_wnd.SetTimer(1, 100);
    m_driver.AdvanceTime(80);
    // Restarted at 80, the timer is due at 180, so it stays silent at 160 although its first due
    // time, 100, has passed.
    m_wnd.SetTimer(1, 100);
    m_driver.AdvanceTime(80);
    EXPECT_TRUE(m_wnd.m_fired.empty());
    m_driver.AdvanceTime(20);
    EXPECT_EQ(m_wnd.m_fired.size(), 1u);
}

TEST_F(WindowTimers, CallbackTimersCallInsteadOfSending)
{
    // Without a window the identifier passed in does not count; the returned one is needed to kill
    // the timer.
    const UINT_PTR nWindowless = SetTimer(nullptr, 0, 50, RecordCallback);
    ASSERT_NE(nWindowless, 0u);
    m_wnd.SetTimer(3, 50, RecordCallback);
    m_driver.AdvanceTime(50);
    EXPECT_EQ(g_callbacks.size(), 2u);
    EXPECT_TRUE(m_wnd.m_fired.empty());
    KillTimer(nullptr, nWindowless);
}

// A timer that falls far behind (a long wait) fires once, not once for every lost period.
TEST_F(WindowTimers, LateTimerFiresOnce)
{
    m_wnd.SetTimer(2, 10);
    m_driver.Backend().AdvanceTime(1000);
    m_driver.RunUntilIdle();
    EXPECT_EQ(m_wnd.m_fired.size(), 1u);
}

TEST_F(WindowTimers, DestroyingTheWindowKillsItsTimers)
{
    m_wnd.SetTimer(4, 10);
    m_wnd.DestroyWindow();
    m_driver.AdvanceTime(100);
    EXPECT_TRUE(m_wnd.m_fired.empty());
}

} // namespace
