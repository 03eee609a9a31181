/*
 * Builds and paints a window filled with sample controls. CreateGallery leads to OnCreate, which
 * makes the fonts, then the controls in three groups, hands out the fonts and finally calls
 * FillLists for the contents, so each stage relies on the one before. Owner-drawn controls paint
 * themselves in DrawItem from the state they are passed, and the scroll panel paints from its
 * scroll bar positions, which are its sole record of where it stands. OnEraseBkgnd and OnCtlColor
 * work as a pair: one paints a green band, the other keeps the label over it from covering it.
 */
#include "galleryctrls.h"

#include <cstring>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/dibsection.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowtree.h"

namespace {

constexpr COLORREF kFace = RGB(136, 112, 88);
constexpr COLORREF kFaceText = RGB(248, 248, 232);
constexpr COLORREF kGreen = RGB(112, 136, 112);
constexpr COLORREF kLabel = RGB(232, 232, 224);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
// The grid has 40 x 40 cells of 20 pixels, 800 x 800 in all. Scroll positions count cells, not
// pixels.
constexpr int kGrid = 20;
constexpr int kGridCount = 40;

// Takes a positive character height and negates it, as LOGFONT expects for a height without
// internal leading.
LOGFONT DialogFont(int nHeight)
{
    LOGFONT lf{};
    lf.lfHeight = -nHeight;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, "ＭＳ 明朝");
    return lf;
}

// Three 16 x 20 check images (empty box, tick, cross) on magenta, drawn into a 32-bit section.
BOOL MakeStateStrip(CBitmap& bm)
{
    BITMAPINFO bmi{};
    // The strip is 48 wide for three cells of 16, and the height of -20 makes it top-down.
    bmi.bmiHeader = BITMAPINFOHEADER{40, 48, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pv = nullptr;
    if (!bm.Attach(CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0))) return FALSE;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bm);
    // Magenta must match the mask colour given to the image list in FillLists, which turns these
    // pixels transparent.
    dc.FillSolidRect(0, 0, 48, 20, kMagenta);
    for (int i = 0; i < 3; ++i) {
        // Each box is 12 x 12, set 2 pixels in from its cell's left: for i = 1 it spans x 18 to
        // 30.
        const CRect rcBox(16 * i + 2, 4, 16 * i + 14, 16);
        dc.FillSolidRect(&rcBox, RGB(24, 24, 24));
        dc.Draw3dRect(&rcBox, RGB(200, 200, 190), RGB(200, 200, 190));
    }
    // Dots of 2 x 2 go down from (20, 9) to (23, 12), then up from (24, 11) to (27, 8).
    for (int k = 0; k < 4; ++k) { // the tick
        dc.FillSolidRect(16 + 4 + k, 9 + k, 2, 2, RGB(248, 224, 128));
        dc.FillSolidRect(16 + 8 + k, 11 - k, 2, 2, RGB(248, 224, 128));
    }
    // The two diagonals run over x 36 to 42 and y 6 to 12, crossing at (39, 9) when k is 3.
    for (int k = 0; k < 7; ++k) { // the cross
        dc.SetPixel(32 + 4 + k, 6 + k, RGB(220, 80, 80));
        dc.SetPixel(32 + 10 - k, 6 + k, RGB(220, 80, 80));
    }
    return TRUE;
}

} // namespace

// Draws the button from the item state alone. Pressing swaps the light and dark edge colours,
// which makes the face look sunken, and shifts the text by one pixel.
void CGalleryOwnerButton::DrawItem(LPDRAWITEMSTRUCT pDraw)
{
    CDC& dc = *CDC::FromHandle(pDraw->hDC);
    CRect rc = pDraw->rcItem;
    const bool bPressed = (pDraw->itemState & ODS_SELECTED) != 0;
    dc.FillSolidRect(&rc, kFace);
    dc.Draw3dRect(&rc, bPressed ? RGB(68, 56, 44) : RGB(204, 168, 132), bPressed ? RGB(204, 168, 132) : RGB(68, 56, 44));
    CString str;
    GetWindowText(str);
    CRect rcText = rc;
    if (bPressed) rcText.OffsetRect(1, 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kFaceText);
    dc.DrawText(str, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // A pressed button gets the focus rectangle even without the focus, so m_btnOwnerPressed shows
    // it while the edit field has the focus.
    if (bPressed || (pDraw->itemState & ODS_FOCUS)) {
        rc.DeflateRect(5, 4);
        dc.DrawFocusRect(&rc);
    }
}

// Draws a whole row: background, check image, then text. It has to cover everything itself, as an
// owner-drawn row gets no default drawing.
void CGalleryGameList::DrawItem(LPDRAWITEMSTRUCT pDraw)
{
    CDC& dc = *CDC::FromHandle(pDraw->hDC);
    const int nItem = static_cast<int>(pDraw->itemID);
    CRect rcRow = pDraw->rcItem, rcLabel;
    GetItemRect(nItem, &rcLabel, LVIR_LABEL);
    CRect rcClient;
    GetClientRect(&rcClient);
    // The row is widened to the client edge so that the space right of the column is dark as well.
    rcRow.right = rcClient.right;
    dc.FillSolidRect(&rcRow, RGB(24, 24, 24));
    // State images count from 1 and 0 means none, hence the - 1 for the image list: state 2, the
    // tick, is image 1.
    const UINT nCheck = STATEIMAGEMASKTOINDEX(GetItemState(nItem, LVIS_STATEIMAGEMASK));
    if (nCheck > 0) ImageList_Draw(GetImageList(LVSIL_STATE), static_cast<int>(nCheck) - 1, &dc, rcRow.left, rcRow.top, ILD_TRANSPARENT);
    const bool bSelected = (pDraw->itemState & ODS_SELECTED) != 0;
    dc.SetBkMode(TRANSPARENT);
    // The first test wins, so a selected row is yellow even when it is crossed out; an unselected
    // crossed row is grey.
    dc.SetTextColor(nCheck == 2 || bSelected ? RGB(248, 224, 128) : nCheck == 3 ? RGB(128, 128, 128) : kLabel);
    rcLabel.DeflateRect(2, 0);
    dc.DrawText(GetItemText(nItem, 0), &rcLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CGalleryScrollPanel::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    if (!pDC) return;
    // Positions become a pixel origin: at vertical position 6, y0 is -120 and row 6 starts at the
    // top edge.
    const int x0 = -GetScrollPos(SB_HORZ) * kGrid, y0 = -GetScrollPos(SB_VERT) * kGrid;
    // Cells outside the view are drawn too and clipped away. The colours stay within a byte for 40
    // cells (red reaches 244, blue falls to 83); from column 42 on red would pass 255.
    for (int row = 0; row < kGridCount; ++row)
        for (int col = 0; col < kGridCount; ++col)
            pDC->FillSolidRect(x0 + col * kGrid, y0 + row * kGrid, kGrid, kGrid,
                               (row + col) % 2 ? RGB(240, 240, 232) : RGB(88 + 4 * col, 144, 200 - 3 * row));
    EndPaint(&ps);
}

void CGalleryScrollPanel::OnHScroll(UINT nCode, UINT nPos, CScrollBar*) { Scroll(SB_HORZ, nCode, nPos); }
void CGalleryScrollPanel::OnVScroll(UINT nCode, UINT nPos, CScrollBar*) { Scroll(SB_VERT, nCode, nPos); }

// Serves both bars. It works out the wanted position, lets the bar settle it, then moves the
// pixels by the distance really travelled.
void CGalleryScrollPanel::Scroll(int nBar, UINT nCode, UINT nPos)
{
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(nBar, &si);
    int nNew = si.nPos;
    switch (nCode) {
    case SB_LINEUP: --nNew; break;
    case SB_LINEDOWN: ++nNew; break;
    case SB_PAGEUP: nNew -= static_cast<int>(si.nPage); break;
    case SB_PAGEDOWN: nNew += static_cast<int>(si.nPage); break;
    // nPos carries a position for the two thumb codes only; the other codes step from the current
    // one.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nNew = static_cast<int>(nPos); break;
    default: return;
    }
    const int nOld = si.nPos;
    nNew = SetScrollPos(nBar, nNew);
    // SetScrollPos returns the former position, so the new one is read back. It can differ from
    // the request: range 0 to 39 with a page of 10 ends at 30.
    nNew = GetScrollPos(nBar);
    if (nNew == nOld) return;
    // Going from 6 to 7 gives -20, which moves the picture up by one cell. The position is already
    // set, so OnPaint draws the uncovered strip at the right offset.
    const int nDelta = (nOld - nNew) * kGrid;
    ScrollWindow(nBar == SB_HORZ ? nDelta : 0, nBar == SB_VERT ? nDelta : 0);
}

BOOL CControlsGallery::CreateGallery()
{
    // A class brush may be a system colour index plus one instead of a real brush handle.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_3DFACE + 1)));
    // No WS_CLIPCHILDREN: the transparent label shows the parent's pixels under it.
    return CreateEx(0, lpszClass, "コントロール", WS_OVERLAPPEDWINDOW, 740, 40, 520, 700, nullptr, 0);
}

// Returning -1 makes the window's creation fail, so a font or control that cannot be made ends it
// here.
int CControlsGallery::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    const LOGFONT lf = DialogFont(16), lfSmall = DialogFont(14);
    if (!m_font.CreateFontIndirect(&lf) || !m_fontSmall.CreateFontIndirect(&lfSmall)) return -1;
    if (!CreateButtons() || !CreateLists() || !CreateOthers()) return -1;
    for (CWnd* p = GetWindow(GW_CHILD); p; p = p->GetNextWindow()) p->SetFont(&m_font, FALSE);
    // These three take the smaller font. This has to follow the loop above, which would otherwise
    // give them m_font again.
    for (CWnd* p : {static_cast<CWnd*>(&m_btnOwner), static_cast<CWnd*>(&m_btnOwnerPressed), static_cast<CWnd*>(&m_gameList)})
        p->SetFont(&m_fontSmall, FALSE);
    FillLists();
    // Holds the button in its pressed state with no mouse involved.
    m_btnOwnerPressed.SendMessage(BM_SETSTATE, TRUE);
    m_edit.SetFocus();
    // The selection needs the text that FillLists has put into the field.
    m_edit.SetSel(0, 4);
    return 0;
}

BOOL CControlsGallery::CreateButtons()
{
    const DWORD dw = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // The chain stops at the first control that fails. WS_GROUP on m_radioNone starts the radio
    // group and m_radioWith joins it by lacking that style, so checking one clears the other.
    return m_btnOk.Create("ＯＫ", dw | BS_DEFPUSHBUTTON, CRect(10, 10, 110, 34), this, 1) &&
           m_btnCancel.Create("キャンセル", dw | BS_PUSHBUTTON, CRect(120, 10, 220, 34), this, 2) &&
           m_btnOwner.Create("顔ファイルを開く", dw | BS_OWNERDRAW, CRect(230, 10, 370, 34), this, 1208) &&
           m_btnOwnerPressed.Create("全ての顔を元に戻す", dw | BS_OWNERDRAW, CRect(230, 40, 370, 64), this, 1212) &&
           m_lblDecoration.Create("飾り", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 44, 60, 62), this, 1102) &&
           m_radioNone.Create("なし", dw | WS_GROUP | BS_AUTORADIOBUTTON, CRect(60, 42, 130, 62), this, 1301) &&
           m_radioWith.Create("あり", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(130, 42, 200, 62), this, 1302) &&
           m_edit.Create(dw | WS_BORDER | ES_AUTOHSCROLL, CRect(380, 10, 505, 34), this, 1451);
}

BOOL CControlsGallery::CreateLists()
{
    const DWORD dw = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;
    return m_list.Create(dw, CRect(10, 210, 250, 400), this, 1600) &&
           m_gameList.Create(dw | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER, CRect(260, 210, 505, 400), this, 1601);
}

BOOL CControlsGallery::CreateOthers()
{
    const DWORD dwStatic = WS_CHILD | WS_VISIBLE;
    // m_lblOnGreen, at y 150 to 190, must stay inside the band that OnEraseBkgnd paints from y 145
    // to 195.
    BOOL bOk = m_lblLeft.Create("左寄せの文字", dwStatic | SS_LEFT, CRect(10, 74, 505, 94), this, 1103) &&
               m_lblCentre.Create("中央の文字 Centre", dwStatic | SS_CENTER, CRect(10, 96, 505, 116), this, 1104) &&
               m_lblRight.Create("右寄せの文字", dwStatic | SS_RIGHT, CRect(10, 118, 505, 138), this, 1105) &&
               m_lblOnGreen.Create("顔ファイル一覧（透明な背景）", dwStatic | SS_CENTER | SS_CENTERIMAGE, CRect(20, 150, 495, 190), this, 1107) &&
               m_progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 410, 505, 430), this, 1551) &&
               m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 440, 250, 650), this, 1800) &&
               m_scroll.CreateEx(WS_EX_CLIENTEDGE, nullptr, "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(260, 440, 505, 650), this, 1900) &&
               m_tip.Create(this, TTS_ALWAYSTIP);
    if (!bOk) return FALSE;
    m_tip.Activate(TRUE);
    // The tool is the edit window itself, so CreateButtons has to run before this.
    m_tip.AddTool(&m_edit, "作る顔ファイルの名前");
    return TRUE;
}

void CControlsGallery::FillLists()
{
    m_list.InsertColumn(0, "ファイル名", LVCFMT_LEFT, 150);
    m_list.InsertColumn(1, "タイプ", LVCFMT_RIGHT, 70);
    for (int i = 0; i < 12; ++i) {
        const std::string strName = "顔ファイル" + std::to_string(i + 1) + ".fce";
        m_list.InsertItem(i, strName.c_str());
        // Rows 0, 3, 6 and 9 show their index in the second column. The temporary string lives
        // until the call ends, which keeps its c_str() valid.
        m_list.SetItemText(i, 1, i % 3 ? "通常" : ("配信" + std::to_string(i)).c_str());
    }
    m_list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);

    CBitmap bmStates;
    // The 16 x 20 image size must match the strip's cells, so that one Add cuts it into three
    // images.
    if (MakeStateStrip(bmStates) && m_imlState.Create(16, 20, ILC_COLOR24 | ILC_MASK, 3, 1)) {
        m_imlState.Add(&bmStates, kMagenta);
        m_gameList.SetImageList(&m_imlState, LVSIL_STATE);
    }
    m_gameList.InsertColumn(0, "", LVCFMT_LEFT, 220);
    const char* apszNames[] = {"曹操", "劉備", "孫権", "諸葛亮", "関羽", "張飛", "趙雲", "周瑜"};
    // The states cycle through 1, 2 and 3. Row 4 gets 1 + 4 % 3 = 2, so the row selected below is
    // also a ticked one.
    for (int i = 0; i < 8; ++i)
        m_gameList.InsertItem(LVIF_TEXT | LVIF_STATE, i, apszNames[i], INDEXTOSTATEIMAGEMASK(1 + i % 3), LVIS_STATEIMAGEMASK, 0, 0);
    m_gameList.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);

    m_progress.SetRange(0, 26);
    m_progress.SetPos(16);
    // Inserting at the current count appends, which keeps the tabs in the order listed.
    for (const char* psz : {"武将", "都市", "顔"}) m_tabs.InsertItem(m_tabs.GetItemCount(), psz);
    m_tabs.SetCurSel(2);
    m_radioNone.SetCheck(BST_CHECKED);
    m_edit.SetWindowText("新しい顔ファイル名");
    // Range and page are in cells, as Scroll and OnPaint expect.
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, kGridCount - 1, 10, 0, 0};
    m_scroll.SetScrollInfo(SB_HORZ, &si);
    m_scroll.SetScrollInfo(SB_VERT, &si);
    // Set after the range, as a position is limited to the range in force.
    m_scroll.SetScrollPos(SB_VERT, 6);
}

// Hands the tip a made-up mouse move at the centre of the edit field. The real pointer is not
// touched, and time still has to pass before the tip shows.
void CControlsGallery::HoverToolTip()
{
    CRect rc;
    m_edit.GetClientRect(&rc);
    MSG msg{m_edit, WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(rc.Width() / 2), static_cast<WORD>(rc.Height() / 2)), 0, {}};
    m_tip.RelayEvent(&msg);
}

// The band behind the transparent label is green; statics on it draw their text only.
BOOL CControlsGallery::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetSysColor(COLOR_3DFACE));
    // Painted over the face colour, so it has to come second. The band spans x 10 to 505 and y 145
    // to 195.
    pDC->FillSolidRect(10, 145, 495, 50, kGreen);
    // TRUE reports the background as erased, so the class brush is not painted over the band.
    return TRUE;
}

HBRUSH CControlsGallery::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC && pWnd == &m_lblOnGreen) {
        pDC->SetTextColor(kLabel);
        pDC->SetBkMode(TRANSPARENT);
        // The null brush paints nothing, which leaves the parent's green in place behind the text.
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}
