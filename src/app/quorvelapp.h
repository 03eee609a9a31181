// CQuorvelApp: the editor's application. It fills in the application base's hooks (identity, the
// private-character font, the profile key, the document template, the font table), checks the game
// folder first, and after the base's start-up loads the scenario and the small faces and opens the
// face edit screen.
#pragma once

#include "app/fonttable.h"
#include "app/orvodochost.h"
#include "platform/core/namedmutex.h"
#include "ui/faceprogresswnd.h"
#include "vo/gameapp.h"

class CMainFrame;

// The application identifier: the main window's class and the single-instance identity.
constexpr LPCTSTR QUORVEL_APP_ID = "AMBR_ORVOPX";
constexpr LPCTSTR QUORVEL_MUTEX_NAME = "Quorvel Mutex";

// What the document asks of the running editor: the backup's progress window and closing dialogs.
class CQuorvelDocHost : public COrvoDocHost {
public:
    CFaceProgress* GetBackupProgress() override { return &m_progress; }
    void CloseDialogs() override;

private:
    CFaceProgressWnd m_progress;
};

class CQuorvelApp : public CGameApp {
public:
    CQuorvelApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
    LPCTSTR GetAppId() override { return QUORVEL_APP_ID; }
    LPCTSTR GetEudcFontPath() override;
    LPCTSTR GetProfileKey() override { return "Orvo"; }
    void RegisterDocTemplate() override;
    BOOL CreateAppFonts(CCommandLineInfo&) override { return m_fonts.CreateAppFonts(); }
    int OnExitInstance() override { return m_nExitCode; }
    CString GetVersionText() const override;

    CFont* GetFont(int nIndex) { return m_fonts.GetFont(nIndex); }
    // nFace 0: the game folder; otherwise the face-file folder.
    void GetDataPath(CString& strOut, int nFace) const;
    CMainFrame* GetMainFrame() const;

    CFontTable m_fonts;
    CNamedMutex m_mutex;

private:
    // The game folder's files are there and whole; else the user is told and the exit code is 1.
    BOOL CheckGame();
    BOOL StartEditing();

    CQuorvelDocHost m_docHost;
    CString m_strEudcPath;
    int m_nExitCode = 0;
};

CQuorvelApp* GetQuorvelApp();
