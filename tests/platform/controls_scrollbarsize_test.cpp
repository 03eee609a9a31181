// Window scroll bars that appear or go tell the window its new client size.
#include <vector>

#include "platform/window/controls/scrollbar.h"
#include "windowtestutil.h"

namespace {

class CSizeLogWnd : public CWnd {
public:
    std::vector<CSize> m_sizes;

protected:
    void OnSize(UINT, int cx, int cy) override { m_sizes.push_back(CSize(cx, cy)); }
};

TEST(ScrollBarSize, ShowingOrHidingABarSendsTheClientSize)
{
    CUiDriver driver;
    CSizeLogWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "s", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, 0));
    wnd.m_sizes.clear();
    wnd.ShowScrollBar(SB_VERT, TRUE);
    wnd.ShowScrollBar(SB_VERT, TRUE); // no change, no message
    wnd.ShowScrollBar(SB_HORZ, TRUE);
    wnd.ShowScrollBar(SB_BOTH, FALSE);
    EXPECT_EQ(wnd.m_sizes, (std::vector<CSize>{{184, 100}, {184, 84}, {200, 100}}));
}

} // namespace
