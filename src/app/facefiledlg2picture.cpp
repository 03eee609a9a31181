// CFaceFileDlg2::LoadPicture: the user's bitmap becomes the main view's picture with a fresh crop
// frame, the main window enters face-file mode and the face file's name is proposed.
#include "app/facefiledlg2.h"

#include <algorithm>

#include "app/mainframe.h"
#include "app/orvoview.h"
#include "app/resources/facefiletemplate.h"
#include "facedata/bitmapimport.h"
#include "facedata/faceslots.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/orvodoc.h"
#include "graphics/dib.h"
#include "platform/window/filedialog.h"
#include "platform/window/msgbox.h"
#include "platform/window/styles.h"
#include "platform/window/winapp.h"
#include "ui/faceprogresswnd.h"

namespace {

constexpr char kPictureFilter[] = "Windows / OS/2 ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)|*.bmp|全てのﾌｧｲﾙ|*.*||";
constexpr char kPictureDialogTitle[] = "読み込むファイルを選択して下さい";
constexpr char kRefusedBitmapText[] = " は認識できないビットマップ形式です";
constexpr char kFaceFileModeTitle[] = "Orvo 顔編集　【 %s 】";

} // namespace

CString CFaceFileDlg2::ProposeFaceFileName(const CString& strPictureName)
{
    const int nBmp = strPictureName.Find(".bmp");
    return (nBmp < 0 ? strPictureName : strPictureName.Left(nBmp)) + ".vx";
}

BOOL CFaceFileDlg2::AskPicturePath(CString& strPath)
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kPictureFilter, AfxGetMainWnd());
    dlg.m_ofn.lpstrTitle = kPictureDialogTitle;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strPath = dlg.GetPathName();
    return TRUE;
}

BOOL CFaceFileDlg2::LoadPicture(BOOL bCheck)
{
    if (bCheck)
        return TRUE;
    CString strPath;
    CFile file;
    if (!AskPicturePath(strPath) || !file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    const int nSeparator = strPath.ReverseFind('/');
    const CString strName = nSeparator < 0 ? strPath : strPath.Mid(nSeparator + 1);
    BITMAPINFOHEADER info;
    if (!CheckBitmapHeader(file, info)) {
        file.Close();
        AfxMessageBox(strName + kRefusedBitmapText, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    CDIB* pPicture = ReadPicture(file, info);
    file.Close();
    if (!pPicture)
        return FALSE;
    ShowPicture(pPicture, strName);
    SetDlgItemText(IDC_FF_NAME, ProposeFaceFileName(strName));
    UpdateButtons();
    return TRUE;
}

CDIB* CFaceFileDlg2::ReadPicture(CFile& file, const BITMAPINFOHEADER& info)
{
    CFaceProgressWnd progress(this);
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->BeginWaitCursor();
    CDIB* pPicture = LoadPictureFile(file, info, GetGraphicPalette(FACE_SLOT_FIRST), &progress);
    if (pApp)
        pApp->EndWaitCursor();
    return pPicture;
}

void CFaceFileDlg2::ShowPicture(CDIB* pPicture, const CString& strName)
{
    CMainFrame* pFrame = GetMainFrame();
    COrvoDoc* pDoc = GetOrvoDoc();
    if (!pFrame || !pDoc) {
        pPicture->Release();
        return;
    }
    CRect rcBefore;
    pFrame->GetWindowRect(&rcBefore);
    pFrame->CloseEditDialog();
    pDoc->SetImage(pPicture, VO_MAINVIEW_ID);
    if (COrvoView* pView = pFrame->GetOrvoView())
        if (auto crop = pView->GetCrop())
            crop->Reset(IsDlgButtonChecked(IDC_FF_DECORATION_ON));
    pFrame->SetWindowText(FormatString(kFaceFileModeTitle, strName.GetString()));
    KeepFrameOnScreen(*pFrame, rcBefore);
}

void CFaceFileDlg2::KeepFrameOnScreen(CMainFrame& frame, const CRect& rcBefore)
{
    CRect rc;
    frame.GetWindowRect(&rc);
    if (rc.right <= 0) {
        rc.OffsetRect(rcBefore.Width() - rc.Width(), 0);
        if (rc.left > 0)
            rc.OffsetRect(-rc.left, 0);
    }
    // A frame grown past the work area's right or bottom edge comes back inside it, so that the
    // whole picture can be reached by its scroll bars.
    const CRect rcWork = GetDesktopWorkArea();
    const auto pull = [](int nPos, int nSize, int nMin, int nMax) {
        return nSize >= nMax - nMin ? nMin : std::clamp(nPos, std::min(nPos, nMin), nMax - nSize);
    };
    const CPoint pt(pull(rc.left, rc.Width(), rcWork.left, rcWork.right),
                    pull(rc.top, rc.Height(), rcWork.top, rcWork.bottom));
    if (pt != rc.TopLeft())
        frame.SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
