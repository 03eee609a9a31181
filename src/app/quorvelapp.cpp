/*
 * Starts the editor in a fixed order and undoes it at exit: instance check, game folder check,
 * document host, framework start-up, then scenario, small faces and the edit screen. A step that
 * fails ends the start, and m_nExitCode carries the result to OnExitInstance.
 */
#include "app/quorvelapp.h"

#include <cstdio>

#include "app/apptitle.h"
#include "app/gamecheck.h"
#include "app/mainframe.h"
#include "app/orvodoc.h"
#include "app/orvoview.h"
#include "facedata/faceslots.h"
#include "gamedata/scenario.h"
#include "platform/core/datapath.h"
#include "platform/gdi/font.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/doctemplate.h"
#include "platform/window/framework/winapp.h"

namespace {

// The game's private-character font in the game folder.
constexpr LPCTSTR kEudcFontName = "vxgaiji.tte";

} // namespace

void CQuorvelDocHost::CloseDialogs()
{
    // The frame is null until its creation has set m_pMainWnd; then there is nothing to close.
    if (CMainFrame* pFrame = GetQuorvelApp()->GetMainFrame())
        pFrame->CloseDialogs();
}

CQuorvelApp::CQuorvelApp() : CGameApp(kAppTitle) { m_nIconID = 100; }

CQuorvelApp* GetQuorvelApp() { return static_cast<CQuorvelApp*>(AfxGetApp()); }

CMainFrame* CQuorvelApp::GetMainFrame() const { return dynamic_cast<CMainFrame*>(m_pMainWnd); }

CString CQuorvelApp::GetVersionText() const { return "quorvel (Orvo 顔編集) 0.1"; }

LPCTSTR CQuorvelApp::GetEudcFontPath()
{
    // Kept in a member because the returned pointer refers to its text, which must outlive this
    // call.
    m_strEudcPath = GetGameFolder() + kEudcFontName;
    return m_strEudcPath;
}

void CQuorvelApp::GetDataPath(CString& strOut, int nFace) const
{
    strOut = nFace ? GetFaceFileFolder() : GetGameFolder();
}

void CQuorvelApp::RegisterDocTemplate()
{
    AddDocTemplate(new CSingleDocTemplate(100, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(COrvoView)));
}

BOOL CQuorvelApp::CheckGame()
{
    const CGameCheck check = CheckGameFolder();
    // An empty log means the check passed. Otherwise the log goes to stderr and the message to the
    // user.
    if (check.strLog.IsEmpty())
        return TRUE;
    std::fprintf(stderr, "%s\n", check.strLog.GetString());
    AfxMessageBox(check.strMessage, MB_OK | MB_ICONERROR);
    m_nExitCode = 1;
    return FALSE;
}

BOOL CQuorvelApp::InitInstance()
{
    // A running editor is raised instead; this one ends without a word.
    if (RaiseRunningInstance(QUORVEL_MUTEX_NAME))
        return FALSE;
    m_mutex.Create(QUORVEL_MUTEX_NAME);
    ListenForInstances(QUORVEL_MUTEX_NAME);
    if (!CheckGame())
        return FALSE;
    // Must precede the base's start-up: the new document asks the host for its progress display
    // while making the face backup.
    COrvoDoc::SetHost(&m_docHost);
    if (!CGameApp::InitInstance() || !StartEditing()) {
        m_nExitCode = 1;
        return FALSE;
    }
    return TRUE;
}

BOOL CQuorvelApp::StartEditing()
{
    COrvoDoc* pDoc = GetOrvoDoc();
    CMainFrame* pFrame = GetMainFrame();
    if (!pDoc || !pFrame)
        return FALSE;
    // The scenario goes into the document's data, so this runs only once the base has created
    // document and frame. The edit screen opens last, and only if the small faces loaded.
    LoadScenario(pDoc->m_data);
    return ReloadSmallFaces() && pFrame->OpenEditDialog();
}

int CQuorvelApp::ExitInstance()
{
    SetPrivateCharFont(nullptr);
    m_mutex.Close();
    // The document class keeps this pointer statically, while the host is a member of the
    // application and goes with it.
    COrvoDoc::SetHost(nullptr);
    return CGameApp::ExitInstance();
}
