// The single-instance pieces of the application: the running instance listens, a second one asks it
// to raise its window.
#include "platform/core/namedmutex.h"
#include "platform/window/framework/instancechannel.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/timers.h"

namespace {

constexpr UINT kPollMs = 250;

void PollInstancesTimer(HWND, UINT, UINT_PTR, DWORD);

} // namespace

BOOL CWinApp::RaiseRunningInstance(LPCTSTR lpszName)
{
    if (!CNamedMutex::Exists(lpszName)) return FALSE;
    CInstanceChannel::RequestRaise(lpszName);
    return TRUE;
}

BOOL CWinApp::ListenForInstances(LPCTSTR lpszName)
{
    if (!m_pInstanceChannel) m_pInstanceChannel = std::make_unique<CInstanceChannel>();
    if (!m_pInstanceChannel->Listen(lpszName)) return FALSE;
    // A headless run has no window to raise, and a polling timer would keep it from ever idling.
    CDesktop* pDesk = CDesktop::Get();
    if (pDesk && CString(pDesk->GetBackend().GetName()) != "headless" && !m_nInstanceTimer)
        m_nInstanceTimer = ::SetTimer(nullptr, 0, kPollMs, PollInstancesTimer);
    return TRUE;
}

void CWinApp::PollInstances()
{
    if (m_pInstanceChannel && m_pInstanceChannel->Poll() > 0) RaiseWindowOfInstance(m_pMainWnd);
}

namespace {

void PollInstancesTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (CWinApp* pApp = AfxGetApp()) pApp->PollInstances();
}

} // namespace
