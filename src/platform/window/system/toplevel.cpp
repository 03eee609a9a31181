/*
 * Ties each top-level window record to its native window and back store, and carries placement
 * changes between the two sides. CreateTopLevelState builds the state in rec.pTop, and most
 * helpers here use it without a check, so they must run between creation and DestroyTopLevelState.
 * Minimising, maximising and restoring all enter through ChangePlacementState, which saves the
 * normal rectangle before the style bits change. Drawing only marks the store dirty;
 * FlushBackStores later presents it.
 */
#include "platform/window/system/toplevel.h"

#include <algorithm>

#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowmetrics.h"
#include "platform/window/system/windowtree.h"

namespace {

// Borrows the pixels; nothing here copies or frees them.
struct CApplicationIcon {
    const DWORD* pPixels = nullptr;
    int cx = 0;
    int cy = 0;
};

CApplicationIcon& ApplicationIcon()
{
    static CApplicationIcon icon;
    return icon;
}

} // namespace

bool IsTipWindow(const CWindowRecord& rec)
{
    // WS_CAPTION consists of more than one bit, so the whole mask is compared; a plain border
    // alone does not count as a caption.
    return (rec.dwExStyle & WS_EX_TOPMOST) && (rec.dwStyle & WS_CAPTION) != WS_CAPTION;
}

void CreateTopLevelState(CWindowRecord& rec)
{
    rec.pTop = std::make_unique<CTopLevelState>();
    rec.pTop->nShowState = SW_SHOWNORMAL;
    NativeWindowStyle style;
    style.bCaption = (rec.dwStyle & WS_CAPTION) == WS_CAPTION;
    style.bTip = IsTipWindow(rec);
    style.bMinimizeBox = (rec.dwStyle & WS_MINIMIZEBOX) != 0;
    // The native owner is known only if the owner already has its own top-level state; otherwise 0
    // stands for none.
    style.owner = rec.pOwner && rec.pOwner->pTop ? rec.pOwner->pTop->nNative : 0;
    rec.pTop->limits = NativeSizeLimits{false, false, rec.rcWindow.Size(), rec.rcWindow.Size()};
    rec.pTop->nNative = CDesktop::Get()->GetBackend().CreateNativeWindow(rec.rcWindow, rec.strText, style);
    if (const CApplicationIcon& icon = ApplicationIcon(); icon.pPixels && rec.pTop->nNative)
        CDesktop::Get()->GetBackend().SetNativeWindowIcon(rec.pTop->nNative, icon.pPixels, icon.cx, icon.cy);
    // The store spans the whole window, frame included, not just the client area.
    ResizeTopLevelStore(rec);
}

void DestroyTopLevelState(CWindowRecord& rec)
{
    // The native handle lives in pTop, so the native window must go before the state is released.
    CDesktop::Get()->GetBackend().DestroyNativeWindow(rec.pTop->nNative);
    rec.pTop.reset();
}

void ResizeTopLevelStore(CWindowRecord& rec)
{
    rec.pTop->store.Resize(rec.rcWindow.Width(), rec.rcWindow.Height());
}

void SyncNativeVisibility(CWindowRecord& rec)
{
    DisplayBackend& backend = CDesktop::Get()->GetBackend();
    // The limits are passed on before the window appears, so that the user cannot size it under
    // stale ones.
    if (rec.IsVisibleFlag()) SyncNativeLimits(rec);
    backend.ShowNativeWindow(rec.pTop->nNative, rec.IsVisibleFlag());
    // A shown window needs all its pixels again; the next FlushBackStores sends them.
    if (rec.IsVisibleFlag()) rec.pTop->store.MarkAllDirty();
}

void SetTopLevelTitle(CWindowRecord& rec)
{
    CDesktop::Get()->GetBackend().SetNativeWindowTitle(rec.pTop->nNative, rec.strText);
}

MINMAXINFO QueryMinMaxInfo(HWND hWnd)
{
    const CRect rcWork = CDesktop::Get()->GetBackend().GetWorkArea();
    MINMAXINFO mmi{};
    mmi.ptMaxSize = CPoint(rcWork.Width(), rcWork.Height());
    mmi.ptMaxPosition = rcWork.TopLeft();
    mmi.ptMinTrackSize = CPoint(GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK));
    mmi.ptMaxTrackSize = CPoint(GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK));
    // The defaults are filled in first because the window procedure changes only the fields it
    // cares about. SendMessage returns after it has run, so mmi is final here.
    SendMessage(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

namespace {

// From the desktop, the native window is maximised already and reports its size; from the program,
// it is asked for the largest size.
void Maximize(CWindowRecord& rec, bool bFromNative)
{
    const MINMAXINFO mmi = QueryMinMaxInfo(rec.hWnd);
    // The tracking maximum also limits a maximised window: with a work area 1920 wide and a
    // ptMaxTrackSize.x of 800, cx is 800.
    const int cx = std::min(mmi.ptMaxSize.x, mmi.ptMaxTrackSize.x);
    const int cy = std::min(mmi.ptMaxSize.y, mmi.ptMaxTrackSize.y);
    // Style and show state are set before any message or move, so window code that runs from here
    // on sees the window as maximised.
    rec.dwStyle = (rec.dwStyle & ~WS_MINIMIZE) | WS_MAXIMIZE;
    rec.pTop->nShowState = SW_SHOWMAXIMIZED;
    if (bFromNative) {
        SendMessage(rec.hWnd, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(rec.rcWindow.Width(), rec.rcWindow.Height()));
        return;
    }
    SetWindowPos(rec.hWnd, nullptr, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Minimize(CWindowRecord& rec, bool bFromNative)
{
    // WS_MAXIMIZE is left in place, so Restore can still tell that the window was maximised
    // before.
    rec.dwStyle |= WS_MINIMIZE;
    rec.pTop->nShowState = SW_SHOWMINIMIZED;
    if (!bFromNative) CDesktop::Get()->GetBackend().MinimizeNativeWindow(rec.pTop->nNative);
    // A minimised window gives up activation before it hears of its new size.
    if (CDesktop::Get()->m_hActive == rec.hWnd) SetActiveWindow(nullptr);
    SendMessage(rec.hWnd, WM_SIZE, SIZE_MINIMIZED, 0);
}

void Restore(CWindowRecord& rec, bool bFromNative)
{
    // Both bits are read before they are cleared, since they decide below what has to be undone. A
    // window that was maximised and then minimised goes straight back to normal.
    const bool bWasMinimized = (rec.dwStyle & WS_MINIMIZE) != 0;
    const bool bWasMaximized = (rec.dwStyle & WS_MAXIMIZE) != 0;
    rec.dwStyle &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    rec.pTop->nShowState = SW_SHOWNORMAL;
    if (bWasMinimized) {
        if (!bFromNative) CDesktop::Get()->GetBackend().RestoreNativeWindow(rec.pTop->nNative);
        rec.pTop->store.MarkAllDirty();
    }
    // Only a maximised window has changed its rectangle. A merely minimised one still has it and
    // just needs WM_SIZE; when the change came from the desktop, moving the window here would
    // repeat it.
    if (bWasMaximized && !bFromNative) {
        const CRect rc = rec.pTop->rcRestored;
        SetWindowPos(rec.hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const CRect rcClient = rec.GetClientInWindow();
        SendMessage(rec.hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rcClient.Width(), rcClient.Height()));
    }
}

} // namespace

void ChangePlacementState(CWindowRecord& rec, int nCmd, bool bFromNative)
{
    // Saved only from the normal state. A 400x300 window that is maximised and then minimised
    // keeps 400x300 here, where saving again at the second step would store the maximised size.
    // Any command other than SW_MAXIMIZE and SW_MINIMIZE restores.
    if (!(rec.dwStyle & (WS_MINIMIZE | WS_MAXIMIZE))) rec.pTop->rcRestored = rec.rcWindow;
    if (nCmd == SW_MAXIMIZE) Maximize(rec, bFromNative);
    else if (nCmd == SW_MINIMIZE) Minimize(rec, bFromNative);
    else Restore(rec, bFromNative);
}

BOOL SetForegroundWindow(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return FALSE;
    // A child stands for its top-level window, which is the one restored, raised and activated.
    pRec = pRec->GetTopLevel();
    if (pRec->dwStyle & WS_MINIMIZE) ChangePlacementState(*pRec, SW_RESTORE);
    BringWindowToTop(pRec->hWnd);
    SetActiveWindow(pRec->hWnd);
    return TRUE;
}

HWND GetForegroundWindow()
{
    CDesktop* pDesk = CDesktop::Get();
    // m_hActive can still name a window while the application is inactive, so the flag is tested
    // as well.
    return pDesk && pDesk->m_bAppActive ? pDesk->m_hActive : nullptr;
}

BOOL FlashWindow(HWND hWnd, BOOL bInvert)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !pRec->pTop) return FALSE;
    CDesktop::Get()->GetBackend().FlashNativeWindow(pRec->pTop->nNative, bInvert != FALSE);
    return CDesktop::Get()->m_hActive == hWnd;
}

void SetApplicationIcon(const DWORD* pPixels, int cx, int cy) { ApplicationIcon() = {pPixels, cx, cy}; }

BOOL SetWindowIconPixels(HWND hWnd, const DWORD* pPixels, int cx, int cy)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    // An empty image is refused, so this call cannot be used to remove an icon.
    if (!pRec || !pRec->pTop || !pPixels || cx <= 0 || cy <= 0) return FALSE;
    CDesktop::Get()->GetBackend().SetNativeWindowIcon(pRec->pTop->nNative, pPixels, cx, cy);
    return TRUE;
}

// The desktop must know the tracking sizes before the user drags a border, and they follow the
// program's state (a screen that needs a fixed size): they are asked again whenever it goes idle.
void FlushBackStores()
{
    CDesktop* pDesk = CDesktop::Get();
    for (CWindowRecord* p : pDesk->m_topLevels) {
        // A hidden window keeps its dirty pixels until it is shown.
        if (!p->pTop || !p->IsVisibleFlag()) continue;
        // Tracking sizes concern dragging a normal window, so minimised and maximised ones are
        // left alone.
        if (!(p->dwStyle & (WS_MINIMIZE | WS_MAXIMIZE))) SyncNativeLimits(*p);
        if (p->pTop->store.IsDirty()) p->pTop->store.Flush(pDesk->GetBackend(), p->pTop->nNative);
    }
}
