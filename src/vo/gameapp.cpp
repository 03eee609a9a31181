/*
 * Runs the start-up and shutdown of a windowed application around virtual hooks. InitInstance
 * stops at the first step that fails, and its FALSE also covers the case where a running instance
 * was found and raised. The window classes are registered before the command line is processed,
 * since the shell command can create windows that need them.
 */
#include "vo/gameapp.h"

#include "platform/gdi/brush.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdiobject.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/winclass.h"
#include "vo/moviectrl.h"
#include "vo/voctrl.h"

IMPLEMENT_DYNAMIC(CGameApp, CWinApp)

BOOL CGameApp::RaiseExistingWindow()
{
    CWnd* pWnd = GetAppId() ? CWnd::FindWindow(GetAppId(), nullptr) : nullptr;
    if (!pWnd)
        return FALSE;
    if (pWnd->IsIconic())
        pWnd->ShowWindow(SW_RESTORE);
    // If that instance has a dialog or other pop-up open that was active last, the pop-up gets the
    // foreground instead of the window behind it.
    pWnd->GetLastActivePopup()->SetForegroundWindow();
    return TRUE;
}

BOOL CGameApp::InitInstance()
{
    if (RaiseExistingWindow())
        return FALSE;
    SetRegistryNames();
    if (!RegisterWindowClass())
        return FALSE;
    RegisterVOCtrlClass();
    RegisterMovieCtrlClass();
    RegisterDocTemplate();
    SetEUDCFont(GetEudcFontPath());
    if (!ProcessCommandLine())
        return FALSE;
    if (m_pMainWnd) {
        m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
        m_pMainWnd->UpdateWindow();
    }
    return PostInitInstance();
}

int CGameApp::ExitInstance()
{
    // The hook runs before the base class shuts down, and its code, not the base's, is the one
    // returned.
    const int nCode = OnExitInstance();
    CWinApp::ExitInstance();
    return nCode;
}

BOOL CGameApp::ProcessCommandLine()
{
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    return CreateAppFonts(cmdInfo) && ProcessShellCommand(cmdInfo);
}

BOOL CGameApp::RegisterWindowClass()
{
    LPCTSTR lpszClass = GetAppId();
    if (!lpszClass)
        return TRUE;
    // A class already registered under this name is used as it is; a second registration would
    // fail.
    if (FindWindowClass(lpszClass))
        return TRUE;
    WNDCLASS wc{};
    wc.style = CS_BYTEALIGNCLIENT | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &AfxWndProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = lpszClass;
    if (RegisterClass(&wc))
        return TRUE;
    AfxMessageBox("アプリケーションの初期化ができません", MB_OK | MB_ICONERROR);
    return FALSE;
}

void CGameApp::SetEUDCFont(LPCTSTR lpszPath)
{
    if (lpszPath)
        SetPrivateCharFont(lpszPath);
}

void CGameApp::SetRegistryNames()
{
    if (LPCTSTR lpszProfile = GetProfileKey())
        m_pszProfileName = lpszProfile;
    SetRegistryKey("Ambr");
}
