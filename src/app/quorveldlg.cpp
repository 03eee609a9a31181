// CQuorvelDlg: construction, initialisation, the commands and notifications, the enabling of the
// command buttons and what the face-slot operations ask of the dialog.
#include "app/quorveldlg.h"

#include <iterator>
#include <memory>

#include "app/facefilemodehost.h"
#include "app/orvodoc.h"
#include "facedata/facefileentry.h"
#include "facedata/slotlabel.h"
#include "gamedata/graphicpalette.h"
#include "graphics/dib.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "ui/skinimage.h"
#include "vo/visualobjectlist.h"
#include "vo/voctrl.h"

IMPLEMENT_DYNAMIC(CQuorvelDlg, CGameDlgEx)

namespace {

constexpr COLORREF kPreviewColor = RGB(80, 96, 80);

// Posted by "顔ファイルを作成する": the hand-over to face-file mode destroys the dialog, so it runs
// after the button's command has returned.
constexpr UINT WM_START_FACE_FILE = WM_APP + 1;

constexpr char kPasteFailedText[] = "選択された顔に張り付けられませんでした";
constexpr char kRestoreFailedText[] = "顔を元に戻せませんでした";

// In the order UpdateButtons enables them.
const CQuorvelDlg::Command kCommands[] = {
    {IDC_MAKE_FACE_FILE, &CQuorvelDlg::MakeFaceFile, nullptr},
    {IDC_OPEN_FACE_FILE, &CQuorvelDlg::OpenFaceFile, nullptr},
    {IDC_TAKE_IN, &CQuorvelDlg::TakeInSlot, nullptr},
    {IDC_PASTE, &CQuorvelDlg::PasteFace, kPasteFailedText},
    {IDC_RESTORE, &CQuorvelDlg::RestoreFace, kRestoreFailedText},
    {IDC_RESTORE_ALL, &CQuorvelDlg::RestoreAllFaces, kRestoreFailedText},
};

// How far the paging buttons 1201 - 1206 move the first slot.
constexpr int kPagingSteps[] = {1, -1, GRID_COLUMNS, -GRID_COLUMNS, GRID_CELLS, -GRID_CELLS};

} // namespace

// Hands itself to m_slots, whose operations report back through methods such as OnSlotTakenIn,
// AskYesNo and BeginWait. The first shown slot and the selected one start out the same.
CQuorvelDlg::CQuorvelDlg(CWnd* pView)
    : CGameDlgEx(NO_GRAPHIC, NO_GRAPHIC, GDS_NODRAG, IDD_FACE_EDIT, pView),
      m_slots(*this, GetGraphicPalette(FACE_SLOT_FIRST)), m_nFirstSlot(FACE_SLOT_FIRST),
      m_nSelectedSlot(FACE_SLOT_FIRST)
{
    SetColors(FACE_EDIT_COLORS);
}

CQuorvelDlg::~CQuorvelDlg()
{
    // Destroyed here, while the object is still a CQuorvelDlg, so that its own OnDestroy runs; in
    // a base destructor the override would no longer be reached. The file entries are deleted only
    // after the window that lists them.
    if (m_hWnd)
        DestroyWindow();
    DeleteFaceFileEntries(m_listEntries);
}

// The window class and the template must be registered before Create, which needs both. The caller
// owns the returned dialog; if Create fails, the unique_ptr deletes it and the result is null.
CQuorvelDlg* CQuorvelDlg::CreateInView(CWnd* pView)
{
    if (!RegisterVOCtrlClass() || !RegisterEditTemplate())
        return nullptr;
    auto pDlg = std::make_unique<CQuorvelDlg>(pView);
    return pDlg->Create(IDD_FACE_EDIT, pView) ? pDlg.release() : nullptr;
}

const ControlLayoutEntry* CQuorvelDlg::GetLayoutTable() { return GetEditLayout(); }

void CQuorvelDlg::SubclassControls()
{
    m_wndSmallFace.SubclassDlgItem(IDC_SELECTED_SMALL, this);
    m_wndLargeFace.SubclassDlgItem(IDC_SELECTED_LARGE, this);
    m_wndSlotLabel.SubclassDlgItem(IDC_SELECTED_LABEL, this);
    m_wndPreviewSlotLabel.SubclassDlgItem(IDC_PREVIEW_SLOT_LABEL, this);
    m_wndPreviewFileLabel.SubclassDlgItem(IDC_PREVIEW_FILE_LABEL, this);
    m_wndFileList.SubclassDlgItem(IDC_FACE_FILE_LIST, this);
}

// The order matters: controls are subclassed before the base lays them out, the grid is bound
// before it is drawn, and the buttons come last because their checks ask about the state set up
// before them.
BOOL CQuorvelDlg::OnInitDialog()
{
    SubclassControls();
    CGameDlgEx::OnInitDialog();
    m_slots.LoadModifiedFlags();
    for (CColorStatic* pLabel : {&m_wndSlotLabel, &m_wndPreviewSlotLabel, &m_wndPreviewFileLabel})
        pLabel->SetBkMode(COLOR_STATIC_TRANSPARENT, TRUE);
    // The controls stand where the layout table puts them since the base's initialisation.
    SetWindowPos(nullptr, 0, 0, FACE_EDIT_WIDTH, FACE_EDIT_HEIGHT, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowSelectedSlot();
    BindPictureControl(IDC_PREVIEW_SMALL, SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT, kPreviewColor);
    BindPictureControl(IDC_PREVIEW_LARGE, LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT, kPreviewColor);
    BindGrid();
    RedrawGrid();
    RebuildFaceFileList();
    UpdateButtons();
    GotoDlgCtrl(GetDlgItem(IDC_END_EDITING));
    // The focus is placed.
    return FALSE;
}

// Registers the control's window and a blank picture in the document under the control's own ID,
// so that a later SetImage with that ID replaces what the control shows. Null means no document or
// no such control; a blank picture that could not be made still returns the control.
CVOCtrl* CQuorvelDlg::BindPictureControl(int nID, int nWidth, int nHeight, COLORREF crFill)
{
    COrvoDoc* pDoc = GetOrvoDoc();
    auto* pCtrl = dynamic_cast<CVOCtrl*>(GetDlgItem(nID));
    if (!pDoc || !pCtrl)
        return nullptr;
    pDoc->RegisterWindow(pCtrl, nID);
    if (CDIB* pImage = CreateBlankDIB16(nWidth, nHeight, crFill))
        pDoc->SetImage(pImage, nID);
    return pCtrl;
}

void CQuorvelDlg::BindGrid()
{
    CVOCtrl* pGrid = BindPictureControl(IDC_FACE_GRID, GRID_WIDTH, GRID_HEIGHT, GRID_BACKGROUND_COLOR);
    CVisualObjectList* pList = pGrid ? GetOrvoDoc()->CreateObjectList(IDC_FACE_GRID) : nullptr;
    if (!pList)
        return;
    // The sink gets its window before the list starts reporting to it.
    m_sinkGrid.SetWindow(pGrid);
    pList->SetOwner(&m_sinkGrid);
}

void CQuorvelDlg::OnDestroy()
{
    // The list belongs to the document and can outlive this dialog, but the sink is a member of
    // it. The objects go while the sink is still attached, then the link is cut so that the list
    // keeps no pointer to a destroyed sink.
    if (CVisualObjectList* pList = GetGridList()) {
        pList->RemoveAll(TRUE);
        pList->SetOwner(nullptr);
    }
    CGameDlgEx::OnDestroy();
}

void CQuorvelDlg::OnCancel()
{
    // Posted: closing the main window destroys this dialog.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_CLOSE);
}

void CQuorvelDlg::ShowSelectedSlot()
{
    // The slot number itself is the small face's image ID; the large face's ID is computed from
    // it.
    m_wndSmallFace.SetImageById(m_nSelectedSlot, 1, DSA_LEFT | DSA_TOP);
    m_wndLargeFace.SetImageById(GetLargeFaceId(m_nSelectedSlot), 1, DSA_LEFT | DSA_TOP);
    m_wndSlotLabel.SetText(GetSlotLabel(m_nSelectedSlot));
}

void CQuorvelDlg::UpdateButtons()
{
    // Each command is called with TRUE, which asks whether it could run now. A new row in
    // kCommands therefore needs a method that keeps to this meaning of its argument.
    for (const Command& command : kCommands)
        if (CWnd* pButton = GetDlgItem(command.nID))
            pButton->EnableWindow((this->*command.pfnRun)(TRUE) != 0);
}

BOOL CQuorvelDlg::MakeFaceFile(BOOL bCheck)
{
    auto* pHost = dynamic_cast<CFaceFileModeHost*>(AfxGetMainWnd());
    // Even a check creates the face-file dialog, hidden, if there is none yet, because the dialog
    // itself must answer. UpdateButtons thus leaves it in existence.
    if (!pHost || !pHost->OpenFaceFileDialog(FALSE))
        return FALSE;
    if (bCheck)
        return pHost->LoadFaceFilePicture(TRUE);
    // On success this dialog is gone: nothing of it may be used any more.
    if (pHost->LoadFaceFilePicture(FALSE))
        return TRUE;
    // A failed start discards the hidden dialog; the next check creates a new one.
    pHost->CloseFaceFileDialog();
    return FALSE;
}

LRESULT CQuorvelDlg::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_START_FACE_FILE)
        return CGameDlgEx::WindowProc(nMsg, wParam, lParam);
    // This object may be deleted when the call returns, so only a constant is returned and no
    // member is touched.
    MakeFaceFile(FALSE);
    return 0;
}

BOOL CQuorvelDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    // Tested before the button codes, since the grid puts its own event code in the high word and
    // its data in lParam.
    if (nID == IDC_FACE_GRID) {
        OnGridEvent(HIWORD(wParam), lParam);
        return TRUE;
    }
    // Here lParam carries the list's ID as a plain number instead of a control's window handle,
    // which tells this command apart from a button's.
    if (nID == static_cast<int>(ID_DELETE_FACE_FILE) && lParam == IDC_FACE_FILE_LIST) {
        DeleteFaceFile();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && OnButton(nID))
        return TRUE;
    return CGameDlgEx::OnCommand(wParam, lParam);
}

BOOL CQuorvelDlg::OnButton(int nID)
{
    // The button's distance from the first paging button is the index into the steps: 1204 gives
    // 3, so the first slot moves back by GRID_COLUMNS, one row.
    const int nPaging = nID - IDC_PAGE_NEXT_SLOT;
    if (nPaging >= 0 && nPaging < static_cast<int>(std::size(kPagingSteps))) {
        Page(kPagingSteps[nPaging]);
        return TRUE;
    }
    // Caught before the table search, so this button's row in kCommands serves only UpdateButtons,
    // and RunCommand never runs it.
    if (nID == IDC_MAKE_FACE_FILE)
        return PostMessage(WM_START_FACE_FILE);
    if (nID == IDC_END_EDITING) {
        OnCancel();
        return TRUE;
    }
    for (const Command& command : kCommands) {
        if (command.nID == nID) {
            RunCommand(command);
            return TRUE;
        }
    }
    return FALSE;
}

// Checks again before running, as the state may have changed since the buttons were last updated.
// A failure is reported only if the command has a text and the user did not answer no to a
// question, which AskYesNo records in m_bDeclined.
void CQuorvelDlg::RunCommand(const Command& command)
{
    if (!(this->*command.pfnRun)(TRUE))
        return;
    m_bDeclined = FALSE;
    if (!(this->*command.pfnRun)(FALSE) && command.pszFailure && !m_bDeclined)
        AfxMessageBox(command.pszFailure, MB_OK | MB_ICONERROR);
}

BOOL CQuorvelDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader && pHeader->idFrom == IDC_FACE_FILE_LIST) {
        // A click can change the selected file, on which the commands' checks may depend. A double
        // click opens the file directly, without RunCommand's check.
        if (pHeader->code == NM_CLICK)
            UpdateButtons();
        else if (pHeader->code == NM_DBLCLK)
            OpenFaceFile(FALSE);
    }
    return CGameDlgEx::OnNotify(wParam, lParam, pResult);
}

CDIB* CQuorvelDlg::GetPreviewImage(int nID)
{
    COrvoDoc* pDoc = GetOrvoDoc();
    return pDoc ? pDoc->GetImage(nID) : nullptr;
}

// Takes over the caller's reference in either case: the document receives the picture, or it is
// released here when there is no document.
void CQuorvelDlg::SetPreviewImage(int nID, CDIB* pImage)
{
    if (COrvoDoc* pDoc = GetOrvoDoc())
        pDoc->SetImage(pImage, nID);
    else if (pImage)
        pImage->Release();
}

void CQuorvelDlg::OnSlotTakenIn(int slot)
{
    ShowPreviewLabel(IDC_PREVIEW_SLOT_LABEL, GetSlotLabel(slot));
    // The preview now comes from a slot, so no file of the list counts as shown.
    m_pShownFile = nullptr;
}

BOOL CQuorvelDlg::AskYesNo(const CString& strQuestion)
{
    // Any answer but yes, closing the box included, counts as declined, and RunCommand then stays
    // silent about the failure.
    m_bDeclined = AfxMessageBox(strQuestion, MB_YESNO | MB_ICONWARNING) != IDYES;
    return !m_bDeclined;
}

void CQuorvelDlg::BeginWait()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->BeginWaitCursor();
}

// Pairs with BeginWait; an operation that returned without calling it would leave the wait cursor
// begun.
void CQuorvelDlg::EndWait()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->EndWaitCursor();
}
