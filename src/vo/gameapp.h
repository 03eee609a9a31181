// CGameApp: the application base. It does the common start-up in a fixed order: refusal of a
// second instance, the profile names, the application's window class, the custom control classes,
// the document templates, the private-character font, the command line and showing the main
// window. The program's application fills in the hooks.
#pragma once

#include "platform/window/framework/winapp.h"

class CGameApp : public CWinApp {
    DECLARE_DYNAMIC(CGameApp)

public:
    explicit CGameApp(LPCTSTR lpszAppName = nullptr) : CWinApp(lpszAppName) {}

    BOOL InitInstance() override;
    int ExitInstance() override;

    // The application's window class name and single-instance identity; null: neither.
    virtual LPCTSTR GetAppId() { return nullptr; }
    // The private-character font file; null: none.
    virtual LPCTSTR GetEudcFontPath() { return nullptr; }
    // The profile name below the company key; null: the application name.
    virtual LPCTSTR GetProfileKey() { return nullptr; }
    // Parses the command line, makes the fonts, then runs the shell command.
    virtual BOOL ProcessCommandLine();
    virtual void RegisterDocTemplate() {}
    virtual BOOL CreateAppFonts(CCommandLineInfo&) { return TRUE; }
    virtual BOOL PostInitInstance() { return TRUE; }
    virtual int OnExitInstance() { return 0; }
    virtual BOOL RegisterWindowClass();

    // Makes the font file the source of private-use characters (names of persons use them); a
    // missing file changes nothing. Null does nothing.
    void SetEUDCFont(LPCTSTR lpszPath);
    // Company key "Ambr", profile GetProfileKey() or the application name.
    void SetRegistryNames();

    int m_nIconID = 0;

protected:
    // A top-level window of the application's class exists: it is restored and brought forward.
    BOOL RaiseExistingWindow();
};
