// Caption flashing: each inversion toggles the caption, FALSE returns it to normal.
#include "windowtestutil.h"

#include "platform/window/system/desktop.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowrecord.h"

namespace {

TEST(WindowFlash, InversionsToggleTheCaptionAndFalseRestoresIt)
{
    CUiDriver driver;
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 40, 200, 100, nullptr, 0));
    // The record is looked up once and the pointer kept, so each pass of the loop reads the
    // counters of the same native window after the call.
    const CHeadlessBackend::NativeWindow* pNative =
        driver.Backend().FindWindow(LookupWindow(wnd.m_hWnd)->pTop->nNative);
    ASSERT_NE(pNative, nullptr);
    struct Step {
        BOOL bInvert;
        int nFlashes;
        bool bFlashed;
    };
    // The steps share one window, so the expected values build up: three TRUE calls count 1, 2, 3
    // and toggle on, off, on. FALSE clears the flash without counting, and a second FALSE on a
    // normal caption changes nothing.
    for (const Step& s : {Step{TRUE, 1, true}, Step{TRUE, 2, false}, Step{TRUE, 3, true}, Step{FALSE, 3, false},
                          Step{FALSE, 3, false}}) {
        ::FlashWindow(wnd.m_hWnd, s.bInvert);
        EXPECT_EQ(pNative->nFlashes, s.nFlashes);
        EXPECT_EQ(pNative->bFlashed, s.bFlashed);
    }
}

} // namespace
