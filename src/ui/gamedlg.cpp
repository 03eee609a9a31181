// CGameDlg: construction, modal and modeless ends, the dialog font, the background's size and
// shape, and the layout of the caption buttons and the table's controls.
#include "ui/gamedlg.h"

#include <cstring>

#include "gamedata/packtable.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowmetrics.h"
#include "ui/skinimage.h"
#include "ui/skinregion.h"

IMPLEMENT_DYNAMIC(CGameDlg, CDialog)

namespace {

// The face name of the application's fonts, kept within a font description's 32 bytes.
void SetAppFaceName(LOGFONT& lf)
{
    static const char kFace[] = "ＭＳ 明朝";
    // The size includes the terminating zero, so the copied name is terminated as well as within
    // bounds.
    static_assert(sizeof kFace <= sizeof lf.lfFaceName);
    std::memcpy(lf.lfFaceName, kFace, sizeof kFace);
}

// Moves a window to a rectangle of its parent's client coordinates (screen coordinates for
// top-level windows) without repainting.
void PlaceWindow(CWnd& wnd, const CRect& rc)
{
    wnd.SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

} // namespace

CGameDlg::CGameDlg(int nBackgroundId, int nTitleId, DWORD dwSkinStyle, UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_nBackgroundId(nBackgroundId), m_nTitleId(nTitleId),
      m_dwSkinStyle(dwSkinStyle)
{
}

INT_PTR CGameDlg::DoModal()
{
    // Set before the modal loop starts, because OnOK and OnCancel read it to choose between ending
    // that loop and destroying a modeless window.
    m_bModal = TRUE;
    return CDialog::DoModal();
}

void CGameDlg::OnOK()
{
    if (m_bModal)
        CDialog::OnOK();
    else
        DestroyWindow();
}

void CGameDlg::OnCancel()
{
    if (m_bModal)
        CDialog::OnCancel();
    else
        DestroyWindow();
}

BOOL CGameDlg::PreTranslateMessage(MSG* pMsg)
{
    // Mouse messages go to the control under the cursor, so the tool tip has to be shown them
    // here, before they are dispatched.
    if (m_toolTip.GetSafeHwnd())
        m_toolTip.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CGameDlg::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Until m_font exists the base class answers.
    if (nMsg == WM_GETFONT && m_font.GetSafeHandle())
        return reinterpret_cast<LRESULT>(m_font.GetSafeHandle());
    return CDialog::WindowProc(nMsg, wParam, lParam);
}

BOOL CGameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    // Closing by the button becomes an ordinary cancel command, so it takes the same path through
    // OnCancel as any other cancel.
    case GD_IDCLOSE: SendMessage(WM_COMMAND, IDCANCEL); return TRUE;
    case GD_IDHELP: return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CGameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(AfxGetAppName()); // the title the application was made with
    // The order matters: the window gets its size before anything is laid out in it, and the font
    // is sent to the controls existing at that point, which excludes the caption buttons created
    // next.
    SetBackground(m_nBackgroundId, TRUE);
    CreateDialogFont();
    if (m_dwSkinStyle & GDS_CAPTIONBUTTONS)
        CreateCaptionButtons();
    if (UsesToolTips()) {
        CreateToolTips(m_toolTip);
        LayoutControls();
    }
    // Array positions are the indices GetCaptionButtonShape expects: 0 close, 1 help. Shapes
    // follow the layout because a shaped region is limited to the button's client rectangle, and
    // the buttons are created with an empty one.
    CDIBButton* apButtons[] = {&m_btnClose, &m_btnHelp};
    for (int i = 0; i < 2; ++i)
        if (apButtons[i]->GetSafeHwnd())
            apButtons[i]->SetShape(GetCaptionButtonShape(i), FALSE);
    return TRUE;
}

BOOL CGameDlg::CreateAppFont(CFont& font, int nHeight)
{
    CFont* pCurrent = GetFont();
    LOGFONT lf{};
    if (!pCurrent || !pCurrent->GetLogFont(&lf))
        return FALSE;
    // A negative height asks for character height rather than cell height, and width 0 lets the
    // font mapper choose the proportion. Fields not set here, such as the character set, carry
    // over from the current font.
    lf.lfHeight = -nHeight;
    lf.lfWidth = 0;
    lf.lfWeight = 400;
    SetAppFaceName(lf);
    return font.CreateFontIndirect(&lf);
}

void CGameDlg::CreateDialogFont()
{
    if (!CreateAppFont(m_font, 16))
        return;
    SetFont(&m_font, FALSE);
    SendMessageToDescendants(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), FALSE);
}

BOOL CGameDlg::CreateCaptionButton(CDIBButton& button, UINT nID, int nIndex, LPCTSTR lpszText)
{
    if (!button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(), this, nID))
        return FALSE;
    // The arguments are redraw on, text drawing off.
    button.SetImageById(GetCaptionButtonGraphic(nIndex), TRUE, FALSE);
    button.SetWindowText(lpszText);
    return TRUE;
}

void CGameDlg::CreateCaptionButtons()
{
    CreateCaptionButton(m_btnClose, GD_IDCLOSE, 0, "ウィンドウを閉じる");
    CreateCaptionButton(m_btnHelp, GD_IDHELP, 1, "ヘルプを表示");
}

// Stores the graphic and, with bApply, resizes the window by one of two rules: a GDS_FIXEDPLACE
// dialog takes the whole placement rectangle, if one is set, while other dialogs take their size
// from the graphic and only their position from the placement.
void CGameDlg::SetBackground(int nId, BOOL bApply)
{
    m_nBackgroundId = nId;
    if (!bApply)
        return;
    if (m_dwSkinStyle & GDS_FIXEDPLACE) {
        if (!m_rcPlacement.IsRectEmpty())
            PlaceWindow(*this, m_rcPlacement);
        return;
    }
    if (nId == NO_GRAPHIC)
        return;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // A child is positioned in its parent's client coordinates, a top-level window in screen
    // coordinates.
    if (CWnd* pParent = (GetStyle() & WS_CHILD) ? GetParent() : nullptr)
        pParent->ScreenToClient(&rcWindow);
    CRect rc(rcWindow.TopLeft(), CSize(GetImageWidth(nId), GetImageHeight(nId)));
    ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
    // AdjustWindowRectEx grows the rectangle outwards, so its corner is moved back. With a 3-pixel
    // border, a 320x240 graphic at (100, 50) becomes (97, 47)-(423, 293), then (100, 50)-(426,
    // 296).
    rc.OffsetRect(rcWindow.left - rc.left, rcWindow.top - rc.top);
    // Shaped windows get no extra band, since the test below needs a client area of exactly the
    // graphic's size.
    if ((m_dwSkinStyle & GDS_CAPTION) && !(m_dwSkinStyle & GDS_SHAPED))
        rc.bottom += GD_CAPTIONHEIGHT;
    if (!m_rcPlacement.IsRectEmpty())
        rc.MoveToXY(m_rcPlacement.TopLeft());
    PlaceWindow(*this, rc);
    if (!(m_dwSkinStyle & GDS_SHAPED))
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Detach hands the region over: once SetWindowRgn succeeds the system owns the handle, and
    // m_rgnWindow must not delete it. If the size differs or no region can be built, the window's
    // region is left as it was.
    if (rcClient.Size() == CSize(GetImageWidth(nId), GetImageHeight(nId)) &&
        BuildRegionFromGraphic(nId, m_rgnWindow, 1, 1))
        SetWindowRgn(static_cast<HRGN>(m_rgnWindow.Detach()), FALSE);
}

BOOL CGameDlg::GetContentRect(RECT* pRect, DWORD dwStyle)
{
    GetClientRect(pRect);
    if (dwStyle & GDS_CAPTION)
        pRect->top += GD_CAPTIONHEIGHT;
    return TRUE;
}

int CGameDlg::GetCaptionButtonGraphic(int nIndex)
{
    switch (nIndex) {
    case 0: return 4;
    case 1: return 2991;
    default: return NO_GRAPHIC;
    }
}

// The value of DBS_RECTANGULAR.
int CGameDlg::GetCaptionButtonShape(int) { return 2; }

BOOL CGameDlg::GetCaptionButtonRects(RECT* pClose, RECT* pHelp)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nClose = GetCaptionButtonGraphic(0);
    // The strip holds four state columns, so one button is a quarter of its width. A 96x20 strip
    // in a client 400 wide gives a close button 24 wide at x 372 to 396 and y 6 to 26, with help
    // ending at 372.
    const int cxClose = GetImageWidth(nClose) / 4;
    const int cyClose = GetImageHeight(nClose);
    const int nTop = (rcClient.top + GD_CAPTIONHEIGHT - cyClose) / 2;
    *pClose = CRect(rcClient.right - cxClose - 4, nTop, rcClient.right - 4, nTop + cyClose);
    *pHelp = CRect(pClose->left - GetImageWidth(GetCaptionButtonGraphic(1)) / 4, nTop, pClose->left, nTop + cyClose);
    return TRUE;
}

BOOL CGameDlg::LayoutControls()
{
    CRect rcClose, rcHelp;
    if ((m_dwSkinStyle & GDS_CAPTIONBUTTONS) && GetCaptionButtonRects(&rcClose, &rcHelp)) {
        if (m_btnClose.GetSafeHwnd())
            PlaceWindow(m_btnClose, rcClose);
        if (m_btnHelp.GetSafeHwnd())
            PlaceWindow(m_btnHelp, rcHelp);
    }
    // A null table means no controls to place; otherwise the entry with nID -1 must end it. IDs
    // without a control are skipped.
    if (const ControlLayoutEntry* pEntry = GetLayoutTable()) {
        for (; pEntry->nID != -1; ++pEntry) {
            CWnd* pCtrl = GetDlgItem(pEntry->nID);
            if (!pCtrl)
                continue;
            CRect rcContent;
            GetContentRect(&rcContent, m_dwSkinStyle);
            PlaceWindow(*pCtrl, CRect(CPoint(rcContent.left + pEntry->x, rcContent.top + pEntry->y),
                                      CSize(pEntry->cx, pEntry->cy)));
        }
    }
    // PlaceWindow suppresses repainting, so one pass here paints the dialog and its children after
    // all moves.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return TRUE;
}

void CGameDlg::GetCaptionPieces(int& nLeft, int& nJoint, int& nTile, int& nRight) const
{
    nLeft = m_aCaptionPieceId[0];
    nJoint = m_aCaptionPieceId[1];
    nTile = m_aCaptionPieceId[2];
    nRight = m_aCaptionPieceId[3];
}

void CGameDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // Minimising and maximising do not lay out. The message can come before the caption buttons
    // exist, which LayoutControls allows for by checking their handles.
    if (nType == SIZE_RESTORED)
        LayoutControls();
}

void CGameDlg::OnDestroy()
{
    if (m_toolTip.GetSafeHwnd())
        m_toolTip.DestroyWindow();
    CDialog::OnDestroy();
    // With the handle gone, WM_GETFONT falls back to the base class.
    m_font.DeleteObject();
    if (m_dwSkinStyle & GDS_SHAPED)
        m_rgnWindow.DeleteObject();
}
