// The program's entry and the screenshot run.
#include <cstring>

#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/desktop.h"
#include "platform/window/messagequeue.h"
#include "platform/window/winapp.h"

namespace {

bool WantsHeadless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0 || std::strcmp(argv[i], "--screenshot") == 0) return true;
    return false;
}

// A headless run that is not driven by a test ends when it would wait for input.
void EndWhenStarved(CHeadlessBackend& backend)
{
    backend.SetStarvedHook([&backend] {
        PostQuitMessage(0);
        BackendEvent ev;
        ev.type = BackendEventType::Quit;
        backend.InjectEvent(ev);
    });
}

} // namespace

BOOL CWinApp::WriteScreenshotAndQuit()
{
    // The idle pass may change windows or post messages, so the queue is pumped again before the
    // picture is taken.
    PumpUntilIdle();
    OnIdle(0);
    PumpUntilIdle();
    auto* pBackend = dynamic_cast<CHeadlessBackend*>(&CDesktop::Get()->GetBackend());
    // With a backend that is not headless the cast gives null and the result is FALSE; the main
    // window is destroyed either way.
    const BOOL bWritten = pBackend && pBackend->WriteScreenshot(static_cast<const char*>(m_strScreenshot));
    if (m_pMainWnd) m_pMainWnd->DestroyWindow();
    PumpUntilIdle();
    return bWritten;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return 1;
    pApp->SetArguments(argc, argv);
    // The desktop starts before InitInstance, which may create windows, and stops only after Run
    // or ExitInstance has returned.
    CDesktop::Start(CreateDisplayBackend(WantsHeadless(argc, argv)));
    if (auto* pHeadless = dynamic_cast<CHeadlessBackend*>(&CDesktop::Get()->GetBackend())) EndWhenStarved(*pHeadless);
    int nCode = 0;
    if (pApp->InitInstance()) {
        nCode = pApp->Run();
    } else {
        // Run is skipped when InitInstance fails, so a main window it left behind is destroyed
        // here, before ExitInstance supplies the exit code.
        if (pApp->m_pMainWnd) pApp->m_pMainWnd->DestroyWindow();
        nCode = pApp->ExitInstance();
    }
    CDesktop::Stop();
    return nCode;
}
