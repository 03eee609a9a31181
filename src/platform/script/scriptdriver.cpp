/*
 * Runs a script from the program's idle turns. Load fills m_lines, Start queues the leading
 * answers and hooks into the backend, and from then on each OnIdle either continues a wait or runs
 * lines from m_nNext on until one gives the program work. When the lines run out the main window
 * is asked to close, and Finish reports commands that were never reached.
 */
#include "platform/script/scriptdriver.h"
#include "platform/window/controls/control.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "platform/script/scriptbackend.h"
#include "platform/script/scriptline.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/windowtree.h"

// The listener points at m_answers, which dies with this object, so it must be removed first.
CScriptDriver::~CScriptDriver() { SetDialogScriptListener(nullptr); }

void CScriptDriver::Load(const CString& strFile)
{
    std::ifstream in(strFile.GetString());
    if (!in) m_report.Fail(strFile.str(), "the script cannot be read");
    for (std::string strLine; std::getline(in, strLine);) {
        // Scripts with CR LF line ends leave the CR behind, which would otherwise become part of
        // the last word.
        if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
        m_lines.push_back(strLine);
    }
}

void CScriptDriver::Start(CScriptBackend& backend)
{
    m_pBackend = &backend;
    backend.SetIdleHook([this] { OnIdle(); });
    SetDialogScriptListener(&m_answers);
    for (; m_nNext < m_lines.size(); ++m_nNext) {
        const std::string& strLine = m_lines[m_nNext];
        if (!CScriptLine::IsCommand(strLine)) continue;
        // Stops at the first other command without stepping past it, so that OnIdle begins there.
        if (CScriptLine(strLine).Word() != "answer") break;
        m_report.SetCurrentLine(strLine);
        RunCommand(strLine);
    }
    m_report.SetCurrentLine("(start-up)");
}

void CScriptDriver::OnIdle()
{
    if (m_dwWaitLeft) return StepWait();
    if (m_bClosing) m_report.Fail("the program still runs after the close message");
    while (m_nNext < m_lines.size()) {
        // Advanced before the line runs, so a further idle turn can never repeat it.
        const std::string& strLine = m_lines[m_nNext++];
        if (!CScriptLine::IsCommand(strLine)) continue;
        m_report.SetCurrentLine(strLine);
        if (RunCommand(strLine)) return;
    }
    m_bClosing = true;
    m_report.SetCurrentLine("(end of script)");
    CloseProgram();
}

// The clock moves to the next timer (or by the rest of the wait), so that each timer that falls due
// runs at its own time.
void CScriptDriver::StepWait()
{
    const int nToTimer = MillisecondsToNextTimer();
    // A negative nToTimer means there is no timer. The step is at least 1, so a timer already due
    // cannot stall the wait: with 100 ms left and a timer in 30, the clock moves by 30 and then,
    // if no other timer comes, by 70.
    const DWORD dwStep = nToTimer < 0 ? m_dwWaitLeft : std::clamp<DWORD>(static_cast<DWORD>(nToTimer), 1, m_dwWaitLeft);
    m_pBackend->AdvanceTime(dwStep);
    m_dwWaitLeft -= dwStep;
}

HWND CScriptDriver::FindMainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain && ::IsWindow(pMain->GetSafeHwnd()) ? pMain->GetSafeHwnd() : nullptr;
}

// As the close message would close the program; without a main window the loop is simply ended.
void CScriptDriver::CloseProgram()
{
    if (HWND hMain = FindMainWindow()) ::PostMessage(hMain, WM_CLOSE, 0, 0);
    else PostQuitMessage(0);
}

void CScriptDriver::Finish()
{
    for (; m_nNext < m_lines.size(); ++m_nNext)
        if (CScriptLine::IsCommand(m_lines[m_nNext]))
            m_report.Fail(m_lines[m_nNext], "the program ended before this line");
}

int RunScript(CWinApp& app, const CString& strFile, std::ostream& out, std::ostream& err)
{
    CScriptDriver driver(out, err);
    driver.Load(strFile);
    auto pBackend = std::make_unique<CScriptBackend>();
    pBackend->SetReportsRequests(true); // as a real desktop does, so scripts meet its echoes
    // Must come before the backend is moved into the window system; the driver's pointer stays
    // valid, since only ownership changes hands.
    driver.Start(*pBackend);
    StartWindowSystem(std::move(pBackend));
    const int nCode = AfxRunInstance(&app);
    driver.Finish();
    CDesktop::Stop();
    return nCode;
}
