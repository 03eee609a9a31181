// CGameDlgEx: the modal run that waits while the application is minimised, and modeless creation
// at the saved place of the dialog's class.
#include <algorithm>

#include "platform/core/profile.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/windowtree.h"
#include "ui/gamedlgex.h"

namespace {

// The caption of the minimised main window inverts this often.
constexpr UINT kFlashPeriod = 500;
constexpr LPCTSTR kPlacementSection = "Window";

// One turn of the application's message pump; FALSE when the application quits (the quit message
// stays posted for the outer loops).
BOOL PumpAppMessage()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return PumpMessage();
    return PumpMessage([pApp](MSG& msg) { return pApp->PreTranslateMessage(&msg); });
}

// Runs the pump while messages wait; stops when the application quits.
void PumpPendingMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
        if (!PumpAppMessage())
            return;
}

void FlashMainWindow(HWND, UINT, UINT_PTR, DWORD)
{
    if (CWnd* pMain = AfxGetMainWnd())
        ::FlashWindow(pMain->GetSafeHwnd(), TRUE);
}

} // namespace

INT_PTR CGameDlgEx::DoModal()
{
    OnModalState(TRUE);
    FlashWhileMinimized();
    PumpPendingMessages();
    const INT_PTR nResult = CGameDlg::DoModal();
    PumpPendingMessages();
    OnModalState(FALSE);
    return nResult;
}

void CGameDlgEx::FlashWhileMinimized()
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain)
        return;
    // The handle stays safe to ask should the main window go away meanwhile.
    const HWND hMain = pMain->GetSafeHwnd();
    if (::IsIconic(hMain)) {
        ::FlashWindow(hMain, TRUE);
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, kFlashPeriod, &FlashMainWindow);
        while (::IsIconic(hMain) && PumpAppMessage()) {
        }
        ::KillTimer(nullptr, nTimer);
    }
    ::FlashWindow(hMain, FALSE);
}

BOOL CGameDlgEx::CreateModeless(CWnd* pParentWnd, const RECT* pRect)
{
    m_rcPlacement = pRect ? CRect(*pRect) : GetSavedPlacement();
    return Create(m_nTemplateId & 0xFFFF, pParentWnd);
}

CRect CGameDlgEx::GetSavedPlacement() const
{
    const CPoint pt = LoadWindowPos();
    const CSize size = LoadWindowSize();
    const int x = std::max(std::min<int>(pt.x, GetSystemMetrics(SM_CXSCREEN) - size.cx), 0);
    const int y = std::max(std::min<int>(pt.y, GetSystemMetrics(SM_CYSCREEN) - size.cy), 0);
    return CRect(CPoint(x, y), size);
}

BOOL CGameDlgEx::SaveWindowPos(POINT pt)
{
    CWinApp* pApp = AfxGetApp();
    return pApp && ::SaveWindowPos(pApp->GetProfileStore(), kPlacementSection, GetRuntimeClass(), pt);
}

BOOL CGameDlgEx::SaveWindowSize(SIZE size)
{
    CWinApp* pApp = AfxGetApp();
    return pApp && ::SaveWindowSize(pApp->GetProfileStore(), kPlacementSection, GetRuntimeClass(), size);
}

CPoint CGameDlgEx::LoadWindowPos() const
{
    CWinApp* pApp = AfxGetApp();
    return pApp ? ::LoadWindowPos(pApp->GetProfileStore(), kPlacementSection, GetRuntimeClass()) : CPoint();
}

CSize CGameDlgEx::LoadWindowSize() const
{
    CWinApp* pApp = AfxGetApp();
    return pApp ? ::LoadWindowSize(pApp->GetProfileStore(), kPlacementSection, GetRuntimeClass()) : CSize();
}
