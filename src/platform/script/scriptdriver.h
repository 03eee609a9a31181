// CScriptDriver: replays a script on a program that runs headless, one command a line, each carried
// out once the program has become idle (it would wait for input), so that the program has answered
// the line before. "answer" lines at the top are queued before the program starts. At the script's
// end the main window gets the close message; a program still running at its next idle turn fails
// the run, and so do lines that the program ended before. RunScript runs an application this way.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/backend/displaybackend.h"
#include "platform/core/cstring.h"
#include "platform/script/scriptanswers.h"
#include "platform/script/scriptreport.h"
#include "platform/window/system/handle.h"

class CScriptBackend;
class CScriptLine;
class CWinApp;

class CScriptDriver {
public:
    CScriptDriver(std::ostream& out, std::ostream& err) : m_report(out, err), m_answers(m_report) {}
    ~CScriptDriver();
    CScriptDriver(const CScriptDriver&) = delete;
    CScriptDriver& operator=(const CScriptDriver&) = delete;

    // Reads the script; an unreadable file fails the run.
    void Load(const CString& strFile);
    // Queues the answers at the top, then takes the backend's idle turns and hears the dialogs.
    void Start(CScriptBackend& backend);
    // After the program has ended: fails when command lines were left.
    void Finish();

private:
    void OnIdle();
    void StepWait();
    void CloseProgram();
    // The application's main window; null when there is none.
    static HWND FindMainWindow();

    // The commands (scriptcommands.cpp): TRUE when they gave the program something to do.
    BOOL RunCommand(const std::string& strLine);
    BOOL Click(CScriptLine& line, MouseButton button, int nClicks);
    BOOL Drag(CScriptLine& line);
    BOOL Key(CScriptLine& line);
    BOOL Type(CScriptLine& line);
    BOOL Select(CScriptLine& line);
    BOOL Answer(CScriptLine& line);
    BOOL Print(CScriptLine& line);
    BOOL Wait(CScriptLine& line);
    BOOL Shot(CScriptLine& line);
    BOOL Quit(CScriptLine& line);
    // The arguments; a missing or wrong one fails the run.
    int IntegerArg(CScriptLine& line, const char* pszWhat);
    HWND WindowArg(CScriptLine& line, BOOL bHiddenToo);
    CPoint PointArg(CScriptLine& line, HWND hWnd);
    void EndOfLine(CScriptLine& line);
    HWND MainWindowArg();
    void RequireKeyboardTarget();
    void FeedMouse(const std::vector<BackendEvent>& events);

    CScriptReport m_report;
    CScriptAnswers m_answers;
    CScriptBackend* m_pBackend = nullptr;
    std::vector<std::string> m_lines;
    size_t m_nNext = 0;
    DWORD m_dwWaitLeft = 0;
    bool m_bClosing = false;
};

// Runs the application headless under the script in strFile: the window system on a scripted
// backend, then the application as AfxWinMain runs it. The program's exit code.
int RunScript(CWinApp& app, const CString& strFile, std::ostream& out, std::ostream& err);
