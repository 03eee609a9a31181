/*
 * Simulates a desktop in memory. Windows live in a map by id while a separate vector holds the
 * same ids in stacking order, so creating and destroying must change both. Present copies the
 * program's pixels into a window's own surface; RenderDesktop paints these surfaces from bottom to
 * top into one screen-sized buffer, and WriteScreenshot adds the titles and writes it out. In the
 * other direction, injected events and reported window changes share one queue, which WaitEvent
 * empties in order of arrival.
 */
#include "platform/backend/headless/headlessbackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/largememory.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/pngwriter.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/sysmetrics.h"

namespace {

constexpr DWORD kDesktopColour = 0x2F5F7F;
constexpr DWORD kTitleColour = 0x3C4A78;
constexpr DWORD kTitleFlashColour = 0xC08020;
constexpr DWORD kFrameColour = 0x202020;

void FillDesktopRect(std::vector<DWORD>& desk, const CRect& rcScreen, CRect rc, DWORD cr)
{
    // Clipping comes first because the coordinates index desk directly: a title bar of a window at
    // the top of the screen has a negative top.
    rc &= rcScreen;
    for (int y = rc.top; y < rc.bottom; ++y)
        std::fill_n(desk.begin() + static_cast<size_t>(y) * rcScreen.Width() + rc.left, rc.Width(), cr);
}

} // namespace

CHeadlessBackend::CHeadlessBackend(int cxScreen, int cyScreen) : m_rcScreen(0, 0, cxScreen, cyScreen) {}

CRect CHeadlessBackend::GetWorkArea() const
{
    CRect rc = m_rcScreen;
    rc.bottom -= kTaskbarHeight;
    return rc;
}

CHeadlessBackend::NativeWindow* CHeadlessBackend::Lookup(NativeWindowId id)
{
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : &it->second;
}

const CHeadlessBackend::NativeWindow* CHeadlessBackend::FindWindow(NativeWindowId id) const
{
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : &it->second;
}

NativeWindowId CHeadlessBackend::CreateNativeWindow(const CRect& rcScreen, const std::string& strTitle,
                                                    const NativeWindowStyle& style)
{
    // Ids count up from 1 and are not reused, so 0 stays free to mean no window and an old id
    // finds nothing.
    NativeWindowId id = m_nNextId++;
    NativeWindow& w = m_windows[id];
    w.strTitle = strTitle;
    w.bCaption = style.bCaption;
    w.owner = style.owner;
    w.limits = NativeSizeLimits{false, false, rcScreen.Size(), rcScreen.Size()};
    m_zOrder.push_back(id);
    ApplyRect(w, rcScreen);
    return id;
}

void CHeadlessBackend::DestroyNativeWindow(NativeWindowId id)
{
    m_windows.erase(id);
    std::erase(m_zOrder, id);
}

void CHeadlessBackend::ApplyRect(NativeWindow& w, const CRect& rcScreen)
{
    // Negative extents become 0, since FitPixels multiplies them as size_t. The pixels are left
    // alone until someone needs them.
    w.rc = CRect(rcScreen.TopLeft(), CSize(std::max(0, rcScreen.Width()), std::max(0, rcScreen.Height())));
}

// A resized surface keeps the pixels it still covers, like a window whose contents stay put.
void CHeadlessBackend::FitPixels(const NativeWindow& w, bool bKeep)
{
    // Only the size at the time of use counts: going from 100x100 to 50x50 and back with no
    // present or read in between loses nothing.
    if (w.szPixels == w.rc.Size()) return;
    MemoryArray<DWORD> pixels = AllocTable<DWORD>(static_cast<size_t>(w.rc.Width()) * w.rc.Height());
    if (bKeep)
        KeepPixels(w.pixels.get(), w.szPixels.cx, w.szPixels.cy, pixels.get(), w.rc.Width(), w.rc.Height(), 0xFFFFFF);
    w.pixels = std::move(pixels);
    w.szPixels = w.rc.Size();
}

void CHeadlessBackend::ReportChanges(NativeWindowId id, const CRect& rcOld, const CRect& rcNew)
{
    // One record serves both reports, the move queued before the resize; the queue stores copies,
    // so changing it afterwards is harmless.
    BackendEvent ev;
    ev.window = id;
    if (rcOld.TopLeft() != rcNew.TopLeft()) {
        ev.type = BackendEventType::Moved;
        ev.pt = rcNew.TopLeft();
        InjectEvent(ev);
    }
    if (rcOld.Size() != rcNew.Size()) {
        ev.type = BackendEventType::Resized;
        ev.size = rcNew.Size();
        InjectEvent(ev);
    }
}

void CHeadlessBackend::SetNativeWindowRect(NativeWindowId id, const CRect& rcScreen)
{
    NativeWindow* w = Lookup(id);
    if (!w) return;
    // Copied before ApplyRect overwrites it. The comparison uses w->rc, not the requested
    // rectangle, because ApplyRect may have corrected the size.
    const CRect rcOld = w->rc;
    ApplyRect(*w, rcScreen);
    if (m_bReportsRequests) ReportChanges(id, rcOld, w->rc);
}

void CHeadlessBackend::SetNativeWindowLimits(NativeWindowId id, const NativeSizeLimits& limits)
{
    if (NativeWindow* w = Lookup(id)) w->limits = limits;
}

void CHeadlessBackend::UserSetWindowRect(NativeWindowId id, const CRect& rcScreen)
{
    NativeWindow* w = Lookup(id);
    if (!w) return;
    const NativeSizeLimits& lim = w->limits;
    // A fixed window can still be moved but keeps its size. With a width limit of 200 to 800, a
    // drag to 1000 stops at 800. szMin must not exceed szMax, as std::clamp requires.
    const CSize size = lim.bResizable ? CSize(std::clamp<int>(rcScreen.Width(), lim.szMin.cx, lim.szMax.cx),
                                              std::clamp<int>(rcScreen.Height(), lim.szMin.cy, lim.szMax.cy))
                                      : w->rc.Size();
    const CRect rcOld = w->rc;
    ApplyRect(*w, CRect(rcScreen.TopLeft(), size));
    ReportChanges(id, rcOld, w->rc);
}

void CHeadlessBackend::ShowNativeWindow(NativeWindowId id, bool bShow)
{
    if (NativeWindow* w = Lookup(id)) w->bVisible = bShow;
}

void CHeadlessBackend::MinimizeNativeWindow(NativeWindowId id)
{
    if (NativeWindow* w = Lookup(id)) w->bMinimized = true;
}

void CHeadlessBackend::RestoreNativeWindow(NativeWindowId id)
{
    if (NativeWindow* w = Lookup(id)) w->bMinimized = false;
}

void CHeadlessBackend::RaiseNativeWindow(NativeWindowId id)
{
    // An unknown id must not enter the z-order: RenderDesktop looks each one up with at(), which
    // would throw.
    if (!Lookup(id)) return;
    std::erase(m_zOrder, id);
    m_zOrder.push_back(id);
}

void CHeadlessBackend::SetNativeWindowTitle(NativeWindowId id, const std::string& strTitle)
{
    if (NativeWindow* w = Lookup(id)) w->strTitle = strTitle;
}

void CHeadlessBackend::FlashNativeWindow(NativeWindowId id, bool bInvert)
{
    NativeWindow* w = Lookup(id);
    if (!w) return;
    if (bInvert) ++w->nFlashes;
    // Repeated inverts toggle: two in a row count 2 flashes and leave the normal colour, while
    // false restores it at once.
    w->bFlashed = bInvert && !w->bFlashed;
}

void CHeadlessBackend::Present(NativeWindowId id, const CRect& rc, const DWORD* pPixels, int nPitch)
{
    NativeWindow* w = Lookup(id);
    if (!w) return;
    const CRect rcWindow(CPoint(), w->rc.Size());
    const CRect rcCopy = rc & rcWindow;
    // Old pixels are carried over only if this copy leaves part of the window uncovered.
    FitPixels(*w, rcCopy != rcWindow);
    // The source steps by nPitch and the target by the window's own width; the two may differ.
    for (int y = rcCopy.top; y < rcCopy.bottom; ++y)
        std::copy_n(pPixels + static_cast<size_t>(y) * nPitch + rcCopy.left, rcCopy.Width(),
                    w->pixels.get() + static_cast<size_t>(y) * w->rc.Width() + rcCopy.left);
    w->nPresentedPixels += static_cast<long long>(rcCopy.Width()) * rcCopy.Height();
}

bool CHeadlessBackend::WaitEvent(BackendEvent& ev, int nTimeoutMs)
{
    // The hook gets one chance to queue something. Past this block an empty queue implies a
    // timeout of 0 or more, so the clock cannot be moved by a negative value.
    if (m_events.empty() && nTimeoutMs < 0) {
        if (m_fnStarved) m_fnStarved();
        if (m_events.empty()) {
            std::fputs("headless backend: the program waits for input that no test supplies\n", stderr);
            std::abort();
        }
    }
    if (m_events.empty()) {
        m_dwTicks += static_cast<DWORD>(nTimeoutMs);
        return false;
    }
    ev = m_events.front();
    m_events.pop_front();
    return true;
}

DWORD CHeadlessBackend::GetPixel(NativeWindowId id, int x, int y) const
{
    const NativeWindow* w = FindWindow(id);
    // The answer for an unknown window or an outside point has its top byte set, unlike a
    // 0x00RRGGBB pixel.
    if (!w || !CRect(0, 0, w->rc.Width(), w->rc.Height()).PtInRect(CPoint(x, y))) return 0xFFFFFFFF;
    FitPixels(*w);
    return w->pixels[static_cast<size_t>(y) * w->rc.Width() + x];
}

void CHeadlessBackend::DrawWindowOnDesktop(const NativeWindow& w, std::vector<DWORD>& desk) const
{
    if (w.bCaption) {
        // The frame is filled first and the title colour one pixel inside it. A 200 wide window at
        // (100, 100) gets a frame from (99, 79) to (301, 100) and colour from (100, 80) to (300,
        // 99).
        CRect rcTitle(w.rc.left - 1, w.rc.top - kTitleBarHeight - 1, w.rc.right + 1, w.rc.top);
        FillDesktopRect(desk, m_rcScreen, rcTitle, kFrameColour);
        rcTitle.DeflateRect(1, 1);
        FillDesktopRect(desk, m_rcScreen, rcTitle, w.bFlashed ? kTitleFlashColour : kTitleColour);
    }
    const CRect rcVisible = w.rc & m_rcScreen;
    FitPixels(w);
    // The source offset skips what is off screen: with the window's left at -10, each row starts
    // at its 10th pixel.
    for (int y = rcVisible.top; y < rcVisible.bottom; ++y)
        std::copy_n(w.pixels.get() + static_cast<size_t>(y - w.rc.top) * w.rc.Width() +
                        (rcVisible.left - w.rc.left),
                    rcVisible.Width(),
                    desk.begin() + static_cast<size_t>(y) * m_rcScreen.Width() + rcVisible.left);
}

std::vector<DWORD> CHeadlessBackend::RenderDesktop() const
{
    std::vector<DWORD> desk(static_cast<size_t>(m_rcScreen.Width()) * m_rcScreen.Height(), kDesktopColour);
    // The taskbar strip is painted before the windows, so a window reaching into it covers it.
    FillDesktopRect(desk, m_rcScreen, CRect(0, GetWorkArea().bottom, m_rcScreen.right, m_rcScreen.bottom),
                    0x303030);
    for (NativeWindowId id : m_zOrder) {
        const NativeWindow& w = m_windows.at(id);
        if (w.bVisible && !w.bMinimized) DrawWindowOnDesktop(w, desk);
    }
    return desk;
}

// Title texts in the message-box font, white on the title bars that are not covered by a window above.
void CHeadlessBackend::DrawTitles(std::vector<DWORD>& desk) const
{
    CDC dc;
    dc.CreateInfoDC();
    CFont font;
    const LOGFONT lf = GetMessageBoxFont();
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    for (size_t i = 0; i < m_zOrder.size(); ++i) {
        const NativeWindow& w = m_windows.at(m_zOrder[i]);
        if (!w.bCaption || !w.bVisible || w.bMinimized) continue;
        // The titles are drawn after all windows are painted, so each is clipped to what the
        // windows later in the z-order leave free, their own title bars included.
        CBandedRegion rgnTitle(CRect(w.rc.left + 4, w.rc.top - kTitleBarHeight, w.rc.right - 4, w.rc.top));
        for (size_t j = i + 1; j < m_zOrder.size(); ++j) {
            const NativeWindow& above = m_windows.at(m_zOrder[j]);
            if (!above.bVisible || above.bMinimized) continue;
            CRect rcAbove = above.rc;
            if (above.bCaption) rcAbove.top -= kTitleBarHeight + 1;
            rgnTitle = CBandedRegion::Combine(rgnTitle, CBandedRegion(rcAbove), RGN_DIFF);
        }
        dc.SetTarget(Surface32(desk.data(), m_rcScreen.Width(), m_rcScreen.Height()), CPoint(), &rgnTitle);
        dc.TextOut(w.rc.left + 6, w.rc.top - kTitleBarHeight + 3, CString(w.strTitle.c_str()));
    }
    // font is destroyed before dc, being declared after it, so it must be deselected first.
    dc.SelectStockObject(SYSTEM_FONT);
}

BOOL CHeadlessBackend::WriteScreenshot(const std::string& strPath) const
{
    std::vector<DWORD> desk = RenderDesktop();
    DrawTitles(desk);
    BITMAPINFO bmi{};
    bmi.bmiHeader = TopDownHeader32(m_rcScreen.Width(), m_rcScreen.Height());
    return WriteDibToPng(strPath.c_str(), &bmi, desk.data());
}
