// CWinApp: the application object. One per program; the program's entry (script/appmain.h) starts
// the window system (sdl, or headless with --headless or without a display), runs InitInstance,
// the message loop (Run) with idle processing, and ExitInstance. --screenshot FILE runs headless up to the first idle state,
// writes the desktop to FILE and ends; --script FILE runs headless under a script (scriptdriver.h);
// --help and --version print and end. Also the profile store, document templates, command-line
// processing and the wait cursor.
#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/profile.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/system/wnd.h"

class CDocTemplate;
class CInstanceChannel;
class CDocument;

// The command line: no options of the program's own; a file name opens that file, none makes a new
// document. The window system's own options are --headless, --screenshot FILE, --script FILE (both
// imply --headless), --scale N (the window scale, checked where the window system starts), --help
// and --version.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing };
    virtual ~CCommandLineInfo() = default;
    // One argument; bFlag when it started with '-' (the dashes removed), bLast for the last one.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    int m_nShellCommand = FileNew;
    CString m_strFileName;
    BOOL m_bHeadless = FALSE;
    CString m_strScreenshot;
    CString m_strScript;
    BOOL m_bScale = FALSE; // --scale was given, its value (maybe missing) in m_strScale
    CString m_strScale;
    BOOL m_bShowHelp = FALSE;
    BOOL m_bShowVersion = FALSE;

private:
    void ParseWindowSystemFlag(const char* pszFlag);
    CString* m_pNextValue = nullptr; // the option whose value comes next
};

class CWinApp : public CObject {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    // The exit code of the program.
    virtual int ExitInstance();
    // The message loop; returns ExitInstance's code.
    virtual int Run();
    // Idle processing while no message waits: TRUE asks for more calls.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Profile: the settings file of company "key" and profile m_pszProfileName (the application's name).
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    CProfileStore& GetProfileStore() { return m_profile; }

    // Document templates (the application owns them) and the shell commands.
    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocTemplate* GetFirstDocTemplate() const;
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileNew: a new document through the first template; FileOpen: that file. FALSE on failure.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    virtual void OnFileNew();
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);

    // The wait cursor (nested calls count).
    void BeginWaitCursor();
    void EndWaitCursor();
    void DoWaitCursor(int nCode); // 1 begin, -1 end, 0 restore

    // Single instance. TRUE when an instance holding the named mutex runs: it was asked to restore and
    // raise its main window (the caller then ends).
    BOOL RaiseRunningInstance(LPCTSTR lpszName);
    // Lets later instances ask this one to raise its main window (checked from the message loop).
    BOOL ListenForInstances(LPCTSTR lpszName);
    // Answers waiting requests of later instances and raises the main window when one asked.
    void PollInstances();

    // For AfxWinMain: the program's arguments.
    void SetArguments(int argc, char** argv);
    // What --version prints (the application's name unless overridden) and the arguments of the
    // program's own that --help shows after its name.
    virtual CString GetVersionText() const;
    virtual CString GetUsageArguments() const;

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = 1; // SW_SHOWNORMAL
    CString m_strScreenshot; // --screenshot FILE: written at the first idle state, then the program ends

protected:
    BOOL m_bOpenFailed = FALSE;

private:
    BOOL WriteScreenshotAndQuit();
    CString m_strAppName;
    CString m_strRegistryKey;
    CProfileStore m_profile;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<CString> m_args;
    std::unique_ptr<CInstanceChannel> m_pInstanceChannel;
    UINT_PTR m_nInstanceTimer = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
LPCTSTR AfxGetAppName();
// With the application's title as caption, owned by the main window.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// The application's part of AfxWinMain on a started window system: InitInstance, then Run, or
// ExitInstance after a failed start. Returns the exit code.
int AfxRunInstance(CWinApp* pApp);

// Shows the wait cursor for its lifetime.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
