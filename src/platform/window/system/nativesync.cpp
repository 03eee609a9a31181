// Keeping a top-level window and its native window in agreement. The window system asks; the desktop
// reports later what it did. A report that echoes a request is dropped, so the program never hears
// its own change back as the user's and never asks for it again.
#include <algorithm>

#include "platform/window/system/desktop.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/toplevel.h"

namespace {

constexpr size_t kMaxAsked = 16;

template <class T>
void RememberAsked(std::deque<T>& asked, const T& value)
{
    asked.push_back(value);
    if (asked.size() > kMaxAsked) asked.pop_front();
}

// An echo ends the wait for it and for every older request; a report of anything else means the
// desktop went its own way, and the older requests will not be reported as asked.
template <class T>
bool TakeReport(std::deque<T>& asked, const T& reported, const T& current)
{
    auto it = std::find(asked.begin(), asked.end(), reported);
    if (it != asked.end()) {
        asked.erase(asked.begin(), it + 1);
        return false;
    }
    asked.clear();
    return !(reported == current);
}

NativeSizeLimits ComputeLimits(CWindowRecord& rec)
{
    const CSize size = rec.rcWindow.Size();
    NativeSizeLimits limits{false, false, size, size};
    if (!(rec.dwStyle & WS_THICKFRAME)) return limits;
    const MINMAXINFO mmi = QueryMinMaxInfo(rec.hWnd);
    if (mmi.ptMinTrackSize.x >= mmi.ptMaxTrackSize.x && mmi.ptMinTrackSize.y >= mmi.ptMaxTrackSize.y) return limits;
    // The range always holds the present size, so the desktop never corrects a size the program set.
    limits.bResizable = true;
    limits.bMaximizable = (rec.dwStyle & WS_MAXIMIZEBOX) != 0;
    limits.szMin = CSize(std::min<int>(mmi.ptMinTrackSize.x, size.cx), std::min<int>(mmi.ptMinTrackSize.y, size.cy));
    limits.szMax = CSize(std::max<int>(mmi.ptMaxTrackSize.x, size.cx), std::max<int>(mmi.ptMaxTrackSize.y, size.cy));
    return limits;
}

} // namespace

void SyncNativeRect(CWindowRecord& rec, const CRect& rcOld)
{
    CTopLevelState& top = *rec.pTop;
    if (rec.rcWindow.TopLeft() != rcOld.TopLeft()) RememberAsked(top.askedPositions, rec.rcWindow.TopLeft());
    if (rec.rcWindow.Size() != rcOld.Size()) RememberAsked(top.askedSizes, rec.rcWindow.Size());
    CDesktop::Get()->GetBackend().SetNativeWindowRect(top.nNative, rec.rcWindow);
}

void SyncNativeLimits(CWindowRecord& rec)
{
    const NativeSizeLimits limits = ComputeLimits(rec);
    if (!rec.pTop || limits == rec.pTop->limits) return;
    rec.pTop->limits = limits;
    CDesktop::Get()->GetBackend().SetNativeWindowLimits(rec.pTop->nNative, limits);
}

bool IsNativeMoveNews(CWindowRecord& rec, const CPoint& pt)
{
    return TakeReport(rec.pTop->askedPositions, pt, rec.rcWindow.TopLeft());
}

bool IsNativeSizeNews(CWindowRecord& rec, const CSize& size)
{
    return TakeReport(rec.pTop->askedSizes, size, rec.rcWindow.Size());
}
