#include "app/orvodoc.h"

#include "app/backgroundpicture.h"
#include "app/orvodochost.h"
#include "facedata/facebackup.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "gamedata/systemfile.h"
#include "platform/core/datapath.h"
#include "platform/core/profile.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/frame.h"
#include "platform/window/framework/winapp.h"
#include "vo/visualobjectlist.h"

IMPLEMENT_DYNCREATE(COrvoDoc, CGameDoc)

namespace {

constexpr char kSystemFileFailedText[] = "システムファイルの作成に失敗しました\n";
// The main window's position is kept under the face edit dialog's class name.
constexpr char kMainWindowClassName[] = "CQuorvelDlg";

COrvoDoc* s_pDocument = nullptr;
COrvoDocHost* s_pHost = nullptr;

// Questions about the system file, as warning message boxes.
class CMessageBoxAsk : public CAskUser {
public:
    BOOL AskYesNo(const CString& strQuestion) override
    {
        return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONWARNING) == IDYES;
    }
};

// The frame's top-left corner under "Window" / "CQuorvelDlg Pos" of the application's profile.
void SaveMainWindowPos(const CFrameWnd* pFrame)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pFrame || !pFrame->GetSafeHwnd())
        return;
    CRect rcWindow;
    pFrame->GetWindowRect(&rcWindow);
    SaveWindowPos(pApp->GetProfileStore(), "Window", kMainWindowClassName, rcWindow.TopLeft());
}

} // namespace

COrvoDoc::COrvoDoc()
{
    s_pDocument = this;
}

COrvoDoc::~COrvoDoc()
{
    if (s_pDocument == this)
        s_pDocument = nullptr;
}

void COrvoDoc::SetHost(COrvoDocHost* pHost)
{
    s_pHost = pHost;
}

BOOL COrvoDoc::OnNewDocument()
{
    if (!CGameDoc::OnNewDocument() || !PrepareGameData() || GetGameFolder().IsEmpty() || !PrepareSystemFile())
        return FALSE;
    ResetAssignments();
    return PrepareFaceBackup();
}

// The resident pack (a missing one is no failure here) and the 391 palettes of the palette pack.
BOOL COrvoDoc::PrepareGameData()
{
    GetGraphicsPackStore().LoadResidentPack(PACK_MAIN_RESIDENT);
    return GetPalettePackStore().LoadPalettes() && BuildGamePalettes(GetPalettePackStore());
}

BOOL COrvoDoc::PrepareSystemFile()
{
    CMessageBoxAsk ask;
    if (::PrepareSystemFile(GetGameFolder() + SYSTEM_FILE_NAME, ask))
        return TRUE;
    AfxMessageBox(kSystemFileFailedText, MB_OK | MB_ICONERROR);
    return FALSE;
}

// Forces and city ownership back to the start: the program keeps them only in these lists.
void COrvoDoc::ResetAssignments()
{
    m_data.m_listForces.RemoveAll();
    m_data.m_listCorps.RemoveAll();
    m_data.m_listCities.RemoveAll();
}

BOOL COrvoDoc::PrepareFaceBackup()
{
    CString strError;
    if (CreateFaceBackup(s_pHost ? s_pHost->GetBackupProgress() : nullptr, &strError))
        return TRUE;
    // A backup that could not be made is reported too: the editor never ends without a word.
    AfxMessageBox(strError.IsEmpty() ? CString(FACE_BACKUP_ERROR_TEXT) : strError, MB_OK | MB_ICONERROR);
    return FALSE;
}

BOOL COrvoDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    if (!CGameDoc::CanCloseFrame(pFrame))
        return FALSE;
    SaveMainWindowPos(pFrame);
    if (s_pHost)
        s_pHost->CloseDialogs();
    return TRUE;
}

BOOL COrvoDoc::BuildBackground(LPCTSTR lpszPath, int nWidth, int nHeight, int nBrightness)
{
    CDIB* pImage = MakeBackgroundPicture(lpszPath, nWidth, nHeight, nBrightness);
    if (!pImage)
        return FALSE;
    SetImage(pImage, VO_MAINVIEW_ID);
    return TRUE;
}

COrvoDoc* GetOrvoDoc()
{
    return s_pDocument;
}
