// CFaceFileDlg2::LoadPicture: the user's picture (BMP, PNG or JPEG) becomes the main view's picture
// with a fresh crop frame, the main window enters face-file mode and the face file's name is proposed.
#include "app/facefiledlg2.h"

#include <algorithm>

#include "app/mainframe.h"
#include "app/orvodoc.h"
#include "app/orvoview.h"
#include "app/resources/facefiletemplate.h"
#include "facedata/bitmapimport.h"
#include "facedata/faceslots.h"
#include "facedata/picturefile.h"
#include "gamedata/graphicpalette.h"
#include "graphics/dib.h"
#include "platform/window/dialogs/filedialog.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"
#include "ui/faceprogresswnd.h"

namespace {

constexpr char kPictureFilter[] =
    "Windows / OS/2 ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)|*.bmp|PNG / JPEG (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|全てのﾌｧｲﾙ|*.*||";
constexpr const char* kPictureExtensions[] = {".bmp", ".png", ".jpg", ".jpeg"};
constexpr char kPictureDialogTitle[] = "読み込むファイルを選択して下さい";
constexpr char kRefusedBitmapText[] = " は認識できないビットマップ形式です";
constexpr char kFaceFileModeTitle[] = "Orvo 顔編集　【 %s 】";

// The refusal, with a second line saying why when the file is a bitmap the program does not read.
CString RefusedPictureText(const CString& strName, PictureError error)
{
    const CString strText = strName + kRefusedBitmapText;
    // The reason becomes a second line under the name and the general text; an error without a
    // case of its own gets the general text alone.
    switch (error) {
    case PictureError::Compressed: return strText + "\nこの圧縮形式のビットマップは読み込めません。";
    case PictureError::BitCount: return strText + "\n1、2、4、8、16、24、32 ビットのビットマップだけを読み込めます。";
    case PictureError::BadHeader: return strText + "\nビットマップのヘッダーが正しくありません。";
    case PictureError::Damaged: return strText + "\nビットマップの圧縮された画素が壊れています。";
    case PictureError::SizeMismatch: return strText + "\nビットマップの大きさがファイルに合いません。";
    case PictureError::TooLarge: return strText + "\n画像が大きすぎます。";
    default: return strText;
    }
}

} // namespace

CString CFaceFileDlg2::ProposeFaceFileName(const CString& strPictureName)
{
    // The cut falls at the leftmost match of any of the extensions, not at the last dot, so the
    // order of the table does not matter: in "a.png.bmp" the matches are at 5 and 1, and the
    // result is "a.vx". With no match nCut stays -1 and the whole name is kept, so "photo" gives
    // "photo.vx".
    int nCut = -1;
    for (const char* pszExtension : kPictureExtensions)
        if (const int nFound = strPictureName.Find(pszExtension); nFound >= 0 && (nCut < 0 || nFound < nCut))
            nCut = nFound;
    return (nCut < 0 ? strPictureName : strPictureName.Left(nCut)) + ".vx";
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
    // The check ends here, before the file dialog can open. In a real load, nothing on the screen
    // is replaced until the picture has been read, so a cancelled dialog or a null picture leaves
    // the current view and the name field as they were.
    if (bCheck)
        return TRUE;
    CString strPath;
    if (!AskPicturePath(strPath))
        return FALSE;
    // Only the part after the last '/' goes into the title and the messages: "/pics/a.bmp" has it
    // at 5 and gives "a.bmp". A path without one is used whole.
    const int nSeparator = strPath.ReverseFind('/');
    const CString strName = nSeparator < 0 ? strPath : strPath.Mid(nSeparator + 1);
    CDIB* pPicture = ReadPicture(strPath, strName);
    if (!pPicture)
        return FALSE;
    ShowPicture(pPicture, strName);
    SetDlgItemText(IDC_FF_NAME, ProposeFaceFileName(strName));
    // Comes after the name is set, because the check of CreateFaceFile reads the name field.
    UpdateButtons();
    return TRUE;
}

CDIB* CFaceFileDlg2::ReadPicture(const CString& strPath, const CString& strName)
{
    CFaceProgressWnd progress(this);
    CWinApp* pApp = AfxGetApp();
    if (pApp)
        pApp->BeginWaitCursor();
    DecodedPicture decoded;
    const PictureError error = ReadPictureFile(strPath, decoded);
    // The conversion to the face palette runs only on a complete decode. The caller gets a null
    // picture both when decoding fails and when the conversion does.
    CDIB* pPicture = error == PictureError::None ? LoadPictureFile(decoded, GetGraphicPalette(FACE_SLOT_FIRST), &progress) : nullptr;
    // The wait cursor ends before a message box can open, and on success and failure alike, so
    // each begin has its end.
    if (pApp)
        pApp->EndWaitCursor();
    if (error != PictureError::None && error != PictureError::Unreadable)
        AfxMessageBox(RefusedPictureText(strName, error), MB_OK | MB_ICONERROR);
    return pPicture;
}

void CFaceFileDlg2::ShowPicture(CDIB* pPicture, const CString& strName)
{
    CMainFrame* pFrame = GetMainFrame();
    COrvoDoc* pDoc = GetOrvoDoc();
    // The caller hands over its reference to the picture and does not release it afterwards, so
    // this early way out must release it here.
    if (!pFrame || !pDoc) {
        pPicture->Release();
        return;
    }
    CRect rcBefore;
    // Measured before the edit dialog closes and the new picture is set, since both can change the
    // frame; KeepFrameOnScreen needs the old size.
    pFrame->GetWindowRect(&rcBefore);
    pFrame->CloseEditDialog();
    pDoc->SetImage(pPicture, VO_MAINVIEW_ID);
    // The crop is asked for only after SetImage, because crop objects keep the size of the picture
    // they were made for. The fresh frame takes over the decoration state chosen in this dialog.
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
    // Gives the new position along one axis. A frame that does not fit starts at nMin. Otherwise
    // its far edge is held at nMax: position 900 with size 600 in 0 to 1280 becomes 680. The lower
    // bound is nPos itself when that is already below nMin, so a frame at -50 stays there. The
    // size test also keeps the lower bound under the upper one, which std::clamp requires.
    const auto pull = [](int nPos, int nSize, int nMin, int nMax) {
        return nSize >= nMax - nMin ? nMin : std::clamp(nPos, std::min(nPos, nMin), nMax - nSize);
    };
    const CPoint pt(pull(rc.left, rc.Width(), rcWork.left, rcWork.right),
                    pull(rc.top, rc.Height(), rcWork.top, rcWork.bottom));
    if (pt != rc.TopLeft())
        frame.SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
