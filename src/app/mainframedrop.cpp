// CMainFrame: files dropped from the desktop. The first file counts. A picture is loaded as
// "ビットマップを読み込む" loads a chosen one, face-editing mode first switching to face-file mode; a
// face file dropped in face-editing mode is opened into the preview.
#include "app/mainframe.h"

#include <sys/stat.h>

#include <string>

#include "app/facefiledlg2.h"
#include "app/quorveldlg.h"
#include "facedata/facefile.h"
#include "platform/core/file.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"

namespace {

constexpr char kUnreadableText[] = "%s を読み込めません";
constexpr char kFaceFileInFaceFileModeText[] = "%s は顔ファイルです。\n顔ファイルは顔の編集画面に落として開いてください。";

// Whether the path names a regular file that can be read; a face file's content is told too.
bool ReadDroppedFile(const CString& strPath, bool& bFaceFile)
{
    struct stat st;
    CFile file;
    if (stat(strPath, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    bFaceFile = IsFaceFile(file);
    return true;
}

} // namespace

void CMainFrame::OnDropFiles(HDROP hDrop)
{
    std::string strPath(DragQueryFile(hDrop, 0, nullptr, 0) + 1, '\0');
    const UINT nLength = DragQueryFile(hDrop, 0, strPath.data(), static_cast<UINT>(strPath.size()));
    DragFinish(hDrop);
    strPath.resize(nLength);
    if (!strPath.empty())
        OpenDroppedFile(strPath.c_str());
}

BOOL CMainFrame::OpenDroppedFile(const CString& strPath)
{
    const CString strName = strPath.Mid(strPath.ReverseFind('/') + 1);
    bool bFaceFile = false;
    if (!ReadDroppedFile(strPath, bFaceFile)) {
        AfxMessageBox(FormatString(kUnreadableText, strName.GetString()), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (bFaceFile) {
        if (auto* pEditDlg = dynamic_cast<CQuorvelDlg*>(m_pEditDlg))
            return pEditDlg->OpenDroppedFaceFile(strPath);
        AfxMessageBox(FormatString(kFaceFileInFaceFileModeText, strName.GetString()), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (!OpenFaceFileDialog(FALSE))
        return FALSE;
    auto* pDlg = dynamic_cast<CFaceFileDlg2*>(m_pFaceFileDlg);
    if (pDlg && pDlg->LoadPictureFrom(strPath)) {
        pDlg->ShowWindow(SW_SHOW);
        return TRUE;
    }
    // Face-editing mode stays as it was.
    if (m_pEditDlg)
        CloseFaceFileDialog();
    return FALSE;
}
