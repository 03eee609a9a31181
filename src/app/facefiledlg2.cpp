// CFaceFileDlg2: construction, initialisation and placement, the commands, the enabling of the
// buttons, the crop and decoration commands and leaving face-file mode.
#include "app/facefiledlg2.h"

#include <memory>

#include "app/mainframe.h"
#include "app/orvoview.h"
#include "app/resources/facefiletemplate.h"
#include "facedata/bitmapimport.h"
#include "facedata/facebitmaps.h"
#include "facedata/faceslots.h"
#include "gamedata/graphicpalette.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"

IMPLEMENT_DYNAMIC(CFaceFileDlg2, CGameDlgEx)

namespace {

constexpr CDialogColors kFaceFileColors{RGB(152, 152, 112), RGB(232, 232, 224), RGB(96, 120, 144),
                                        RGB(248, 248, 240)};

// Posted by Escape and "顔ファイルの作成を終了する": leaving face-file mode destroys the dialog, so it
// runs after the command has returned.
constexpr UINT WM_LEAVE_FACE_FILES = WM_APP + 2;

} // namespace

CFaceFileDlg2::CFaceFileDlg2() : CGameDlgEx(NO_GRAPHIC, NO_GRAPHIC, 0, IDD_FACE_FILE, nullptr)
{
    SetColors(kFaceFileColors);
}

CFaceFileDlg2::~CFaceFileDlg2()
{
    // Done here because overrides of this class can no longer be reached once a base destructor
    // runs.
    if (m_hWnd)
        DestroyWindow();
}

// Registers the template and the bitmaps before Create, which needs the template. Null means a
// step failed, and the unique_ptr then deletes a dialog already constructed; on success release()
// passes ownership to the caller.
CFaceFileDlg2* CFaceFileDlg2::CreateOwned(CWnd* pOwner, BOOL bShow)
{
    CDIBPal* pPalette = GetGraphicPalette(FACE_SLOT_FIRST);
    if (!pPalette || !RegisterFaceFileTemplate() || !RegisterFaceBitmaps(GetFacePaletteColours(*pPalette)))
        return nullptr;
    auto pDlg = std::make_unique<CFaceFileDlg2>();
    if (!pDlg->Create(IDD_FACE_FILE, pOwner))
        return nullptr;
    pDlg->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    return pDlg.release();
}

const ControlLayoutEntry* CFaceFileDlg2::GetLayoutTable() { return GetFaceFileLayout(); }

BOOL CFaceFileDlg2::OnInitDialog()
{
    CGameDlgEx::OnInitDialog();
    // Adds the frame on both sides: a frame 3 pixels wide makes the window 6 wider than
    // FACE_FILE_DLG_WIDTH.
    const CSize size(FACE_FILE_DLG_WIDTH + 2 * GetSystemMetrics(SM_CXDLGFRAME),
                     FACE_FILE_DLG_HEIGHT + 2 * GetSystemMetrics(SM_CYDLGFRAME));
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Needs the final size set above, because centring works from the current window size.
    PlaceWindow(size);
    CheckRadioButton(IDC_FF_DECORATION_OFF, IDC_FF_DECORATION_ON, IDC_FF_DECORATION_OFF);
    // Runs before the focus is placed, so the load button already has its enabled state.
    UpdateButtons();
    GotoDlgCtrl(GetDlgItem(IDC_FF_LOAD_PICTURE));
    // The focus is placed.
    return FALSE;
}

void CFaceFileDlg2::PlaceWindow(CSize size)
{
    // A saved position counts only if it was saved with the same window size; after a change of
    // the frame metrics, for example, the dialog is centred instead.
    if (LoadWindowSize() != size) {
        CenterWindow();
        return;
    }
    const CRect rc = GetSavedPlacement();
    SetWindowPos(nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFaceFileDlg2::OnDestroy()
{
    // Read while the window still exists. The size is saved only for the comparison in
    // PlaceWindow, as the dialog sets its own size.
    CRect rc;
    GetWindowRect(&rc);
    SaveWindowPos(rc.TopLeft());
    SaveWindowSize(rc.Size());
    CGameDlgEx::OnDestroy();
}

BOOL CFaceFileDlg2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nID == IDC_FF_NAME && nCode == EN_CHANGE) {
        UpdateButtons();
        return TRUE;
    }
    // Other notifications go to the base class, so the switch sees clicks only.
    if (nCode != BN_CLICKED)
        return CGameDlgEx::OnCommand(wParam, lParam);
    switch (nID) {
    case IDC_FF_LOAD_PICTURE:
        LoadPicture(FALSE);
        return TRUE;
    case IDC_FF_CROP_LEFT:
    case IDC_FF_CROP_RIGHT:
    case IDC_FF_CROP_UP:
    case IDC_FF_CROP_DOWN:
        // Relies on the four button IDs being consecutive and in CropDirection order, so that the
        // difference is the direction, 0 to 3.
        MoveCrop(nID - IDC_FF_CROP_LEFT, FALSE);
        return TRUE;
    case IDC_FF_DECORATION_OFF:
    case IDC_FF_DECORATION_ON:
        SetDecoration(nID == IDC_FF_DECORATION_ON);
        return TRUE;
    case IDC_FF_CREATE:
        CreateFaceFile(FALSE);
        return TRUE;
    case IDC_FF_END_FACE_FILES:
        // The same path as Escape: the work is posted, not done inside this command.
        OnCancel();
        return TRUE;
    case IDC_FF_END_EDITING:
        // Posted: closing the main window destroys this dialog.
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->PostMessage(WM_CLOSE);
        return TRUE;
    default:
        return CGameDlgEx::OnCommand(wParam, lParam);
    }
}

// Asks each command with TRUE whether it is available, which carries nothing out; OnCommand calls
// the same functions with FALSE to run them. That keeps a button's state and its command's
// condition in one place.
void CFaceFileDlg2::UpdateButtons()
{
    if (CWnd* pButton = GetDlgItem(IDC_FF_LOAD_PICTURE))
        pButton->EnableWindow(LoadPicture(TRUE));
    for (int nID = IDC_FF_CROP_LEFT; nID <= IDC_FF_CROP_DOWN; ++nID)
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->EnableWindow(MoveCrop(nID - IDC_FF_CROP_LEFT, TRUE));
    if (CWnd* pButton = GetDlgItem(IDC_FF_CREATE))
        pButton->EnableWindow(CreateFaceFile(TRUE));
}

// Null when there is no main window or it is of another class, so callers test the result.
CMainFrame* CFaceFileDlg2::GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

COrvoView* CFaceFileDlg2::GetView()
{
    CMainFrame* pFrame = GetMainFrame();
    return pFrame ? pFrame->GetOrvoView() : nullptr;
}

BOOL CFaceFileDlg2::IsFaceFileMode() const
{
    const CMainFrame* pFrame = GetMainFrame();
    // The mode is not stored anywhere: it holds while the main frame has no edit dialog.
    return pFrame && !pFrame->HasEditDialog();
}

BOOL CFaceFileDlg2::MoveCrop(int nDirection, BOOL bCheck)
{
    if (!IsFaceFileMode())
        return FALSE;
    // The check depends on the mode alone. A real move also returns TRUE when there is no crop to
    // move.
    if (bCheck)
        return TRUE;
    COrvoView* pView = GetView();
    if (auto crop = pView ? pView->GetCrop() : std::nullopt)
        crop->MoveBy(nDirection);
    return TRUE;
}

BOOL CFaceFileDlg2::SetDecoration(BOOL bOn)
{
    COrvoView* pView = GetView();
    auto crop = pView ? pView->GetCrop() : std::nullopt;
    // FALSE without a view or a crop, and also when switching off a decoration that was not there.
    return crop && crop->SetDecoration(bOn);
}

// The base class is not called, so the dialog stays alive until the posted message arrives.
void CFaceFileDlg2::OnCancel() { PostMessage(WM_LEAVE_FACE_FILES); }

LRESULT CFaceFileDlg2::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_LEAVE_FACE_FILES)
        return CGameDlgEx::WindowProc(nMsg, wParam, lParam);
    // The dialog may be gone when this returns, so no member may be touched after it, only the
    // constant result returned.
    LeaveFaceFileMode();
    return 0;
}

void CFaceFileDlg2::LeaveFaceFileMode()
{
    // Kept in a local because it is still needed after the dialog has been destroyed.
    CMainFrame* pFrame = GetMainFrame();
    if (!pFrame)
        return;
    // The crop objects come off the view's list while the mode is still on, before the dialog
    // closes.
    if (COrvoView* pView = GetView())
        if (auto crop = pView->GetCrop())
            crop->RemoveAll();
    // Destroys this dialog: nothing of it may be used any more.
    pFrame->CloseFaceFileDialog();
    // Asked only after closing: an edit dialog that is there by now just gets its buttons
    // refreshed, otherwise one is opened.
    if (pFrame->HasEditDialog())
        pFrame->UpdateEditButtons();
    else
        pFrame->OpenEditDialog();
}
