// The program's entry: the window system started as the options ask (or a scripted run), and the
// help of the command line.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/backend/headless/headlessbackend.h"
#include "platform/backend/windowscale.h"
#include "platform/script/appmain.h"
#include "platform/script/scriptdriver.h"
#include "platform/window/controls/control.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"

namespace {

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

// The file name part of the program's path.
const char* ProgramName(const char* pszPath)
{
    // The result points into pszPath: "/usr/bin/game" gives "game", and a path without a slash
    // comes back whole.
    const char* pszSlash = std::strrchr(pszPath, '/');
    return pszSlash ? pszSlash + 1 : pszPath;
}

} // namespace

void AfxWriteHelp(const CWinApp& app, const char* pszProgram, std::ostream& out)
{
    out << "Usage: " << ProgramName(pszProgram) << " [OPTION]... " << app.GetUsageArguments() << "\n"
        << "  --headless         run without a display\n"
        << "  --screenshot FILE  run headless until the program is idle, write the screen to FILE (PNG), end\n"
        << "  --script FILE      run headless and replay the commands of FILE\n"
        << "  --scale N          show every window N times its size (1 to 4; also QUORVEL_SCALE);\n"
        << "                     without it, 2 on a display of 144 dpi or more\n"
        << "  --help             print this help and end\n"
        << "  --version          print the version and end\n";
}

bool AfxGetWindowScale(const CCommandLineInfo& info, std::ostream& err, int& nScale)
{
    nScale = 0;
    // The option wins: once --scale is given, QUORVEL_SCALE is not read.
    if (info.m_bScale) {
        if (ParseWindowScale(info.m_strScale, nScale)) return true;
        err << "--scale takes a whole number from " << kMinWindowScale << " to " << kMaxWindowScale << ", not \""
            << static_cast<const char*>(info.m_strScale) << "\"\n";
        return false;
    }
    const char* pszEnv = std::getenv("QUORVEL_SCALE");
    // An empty variable counts as unset: it gives no scale and no message.
    if (pszEnv && *pszEnv && !ParseWindowScale(pszEnv, nScale))
        err << "QUORVEL_SCALE must be a whole number from " << kMinWindowScale << " to " << kMaxWindowScale
            << "; \"" << pszEnv << "\" is ignored\n";
    return true;
}

// Exit code 1 means there is no application object and 2 a bad --scale. Help and version give 0,
// and otherwise the code comes from the run itself.
int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return 1;
    pApp->SetArguments(argc, argv);
    CCommandLineInfo info;
    pApp->ParseCommandLine(info);
    // Help wins when both are asked for. With an argc of 0 there is no argv[0], so the usage line
    // gets an empty program name.
    if (info.m_bShowHelp) AfxWriteHelp(*pApp, argc > 0 ? argv[0] : "", std::cout);
    else if (info.m_bShowVersion) std::cout << pApp->GetVersionText() << std::endl;
    if (info.m_bShowHelp || info.m_bShowVersion) return 0;
    int nScale = 0;
    if (!AfxGetWindowScale(info, std::cerr, nScale)) return 2;
    // RunScript starts and stops the window system with a backend of its own, so it has to branch
    // off before StartWindowSystem. The scale is checked earlier, so a bad --scale ends a scripted
    // run too.
    if (!info.m_strScript.IsEmpty()) return RunScript(*pApp, info.m_strScript, std::cout, std::cerr);
    StartWindowSystem(CreateDisplayBackend(info.m_bHeadless, nScale));
    // Asks the backend that was really created, not the option. Scripted runs have returned by
    // now; their idle hook supplies the next step in place of this one.
    if (auto* pHeadless = dynamic_cast<CHeadlessBackend*>(&CDesktop::Get()->GetBackend())) EndWhenStarved(*pHeadless);
    const int nCode = AfxRunInstance(pApp);
    CDesktop::Stop();
    return nCode;
}
