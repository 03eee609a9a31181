/*
 * Computes a new window's corner from the current rectangle of one already placed.
 */
#include "windowplace.h"

#include "platform/window/system/wnd.h"

namespace {

constexpr int kGap = 16;

CRect WindowRect(const CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    return rc;
}

} // namespace

CPoint BelowWindow(const CWnd& wnd)
{
    const CRect rc = WindowRect(wnd);
    // With left 8 and bottom 200 this gives (8, 216).
    return CPoint(rc.left, rc.bottom + kGap);
}

CPoint BesideWindow(const CWnd& wnd)
{
    const CRect rc = WindowRect(wnd);
    return CPoint(rc.right + kGap, rc.top);
}
