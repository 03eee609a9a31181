// Running the application object on a started window system: its instance, or one screenshot.
#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"

// The second pump handles messages posted by the idle work, so the picture shows the settled
// state. Other backends give FALSE, but the main window is destroyed either way.
BOOL CWinApp::WriteScreenshotAndQuit()
{
    PumpUntilIdle();
    OnIdle(0);
    PumpUntilIdle();
    auto* pBackend = dynamic_cast<CHeadlessBackend*>(&CDesktop::Get()->GetBackend());
    const BOOL bWritten = pBackend && pBackend->WriteScreenshot(static_cast<const char*>(m_strScreenshot));
    if (m_pMainWnd) m_pMainWnd->DestroyWindow();
    PumpUntilIdle();
    return bWritten;
}

int AfxRunInstance(CWinApp* pApp)
{
    // A failed start skips the message loop but still passes through ExitInstance.
    if (pApp->InitInstance()) return pApp->Run();
    if (pApp->m_pMainWnd) pApp->m_pMainWnd->DestroyWindow();
    return pApp->ExitInstance();
}
