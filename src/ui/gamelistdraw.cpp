// CGameListCtrl: drawing of the rows and of the area around them, and repaints on focus changes
// (the text colours depend on the focus).
#include <algorithm>

#include "platform/gdi/dc.h"
#include "ui/gamelistctrl.h"

namespace {

// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a name
// from turning into an underline.
constexpr UINT CELL_FORMAT = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

UINT AlignOf(int nFormat)
{
    // The format can carry other bits beside the justification, so it is masked before the
    // comparison.
    const int nAlign = nFormat & LVCFMT_JUSTIFYMASK;
    return nAlign == LVCFMT_RIGHT ? DT_RIGHT : nAlign == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
}

} // namespace

BOOL CGameListCtrl::HasFocus() const
{
    // Handles are compared, not object addresses, so a different CWnd object for the same window
    // still counts as this list.
    const CWnd* pFocus = GetFocus();
    return pFocus && pFocus->m_hWnd == m_hWnd;
}

// The first match wins: a ticked or crossed row keeps its colour even while it is selected.
COLORREF CGameListCtrl::RowTextColor(UINT nState) const
{
    const UINT nCheck = STATEIMAGEMASKTOINDEX(nState);
    if (nCheck == CHECK_STATE_TICK)
        return m_crChecked;
    if (nCheck == CHECK_STATE_CROSS)
        return m_crLocked;
    // Without LVS_SHOWSELALWAYS a selection is coloured only while the list has the focus, which
    // is why focus changes must repaint the selected rows. A drop target is coloured regardless of
    // focus.
    const BOOL bShown = HasFocus() || (GetStyle() & LVS_SHOWSELALWAYS);
    if ((bShown && (nState & LVIS_SELECTED)) || (nState & LVIS_DROPHILITED))
        return IsSingleSelection() ? m_crChecked : m_crHighlight;
    return m_crText;
}

void CGameListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const int nRow = static_cast<int>(lpDrawItemStruct->itemID);
    char szText[260] = "";
    // The full state mask is needed because GetItem returns only the state bits asked for; the
    // text is cut to fit the 260 byte buffer.
    LVITEM lvi{LVIF_TEXT | LVIF_STATE, nRow, 0, 0, 0xFFFFFFFF, szText, sizeof szText, 0, 0};
    GetItem(&lvi);
    CRect rcLabel, rcBounds;
    GetItemRect(nRow, &rcLabel, LVIR_LABEL);
    GetItemRect(nRow, &rcBounds, LVIR_BOUNDS);
    const CRect rcRow(rcLabel.left, rcBounds.top, rcBounds.right, rcBounds.bottom);
    // Only the fill is widened to the client edge; the focus rectangle below keeps the row's own
    // width.
    CRect rcFill = rcRow;
    if (m_bFullRow && rcFill.right < m_rcClient.right)
        rcFill.right = m_rcClient.right;

    const COLORREF crOldText = dc.SetTextColor(RowTextColor(lvi.state));
    const COLORREF crOldBack = dc.SetBkColor(m_crBack);
    dc.FillSolidRect(&rcFill, m_crBack);
    // State image numbers start at 1 and image list entries at 0, so state 1 draws image 0 and
    // state 0 draws nothing.
    const int nCheck = static_cast<int>(STATEIMAGEMASKTOINDEX(lvi.state));
    if (!IsSingleSelection() && nCheck > 0)
        m_imlState.Draw(&dc, nCheck - 1, CPoint(lpDrawItemStruct->rcItem.left, lpDrawItemStruct->rcItem.top), ILD_TRANSPARENT);
    CRect rcText = rcLabel;
    rcText.DeflateRect(2, 0);
    dc.DrawText(szText, -1, &rcText, DT_LEFT | CELL_FORMAT);
    DrawSubItems(dc, nRow, rcLabel.right, rcBounds);
    // DrawFocusRect inverts pixels, so it must come after the fill and the texts, and once per
    // drawing.
    if ((lvi.state & LVIS_FOCUSED) && HasFocus())
        dc.DrawFocusRect(&rcRow);
    dc.SetTextColor(crOldText);
    dc.SetBkColor(crOldBack);
}

// Each column after the first starts where the previous one ended.
void CGameListCtrl::DrawSubItems(CDC& dc, int nRow, int xStart, const CRect& rcBounds) const
{
    LVCOLUMN lvc{LVCF_FMT | LVCF_WIDTH, 0, 0, nullptr, 0, 0};
    // GetColumn fails past the last column and ends the loop. With xStart 100 and widths 50 and 60
    // the cells are 100 to 150 and 150 to 210.
    for (int nCol = 1; GetColumn(nCol, &lvc); ++nCol) {
        CRect rcCell(xStart, rcBounds.top, xStart + lvc.cx, rcBounds.bottom);
        // Taken before the margin is cut off; afterwards each following column would start 4
        // pixels too far left.
        xStart = rcCell.right;
        rcCell.DeflateRect(4, 0);
        dc.DrawText(GetItemText(nRow, nCol), &rcCell, AlignOf(lvc.fmt) | CELL_FORMAT);
    }
}

BOOL CGameListCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // Covers the area without rows; DrawItem later fills the rows with m_crBack. TRUE tells
    // Windows that no further erasing is needed.
    pDC->FillSolidRect(&rcClient, m_crEmpty);
    return TRUE;
}

// Rows drawn up to the client's right edge repaint that strip too, which the list itself does
// not count as part of a row.
void CGameListCtrl::OnPaint()
{
    CRect rcRow, rcUpdate;
    // The update rectangle must be read before Default, whose painting empties it. An empty list
    // has no row 0 and skips this.
    if (m_bFullRow && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT && GetItemRect(0, &rcRow, LVIR_BOUNDS) &&
        rcRow.right < m_rcClient.right && GetUpdateRect(&rcUpdate)) {
        // The strip reaches at least one pixel into the row, so the row itself is redrawn. With a
        // row ending at 300, a client width of 400 and an update starting at 350, it runs from 299
        // to 400.
        const CRect rcStrip(std::min<LONG>(rcRow.right - 1, rcUpdate.left), rcUpdate.top, m_rcClient.right, rcUpdate.bottom);
        InvalidateRect(&rcStrip, FALSE);
    }
    Default();
}

void CGameListCtrl::OnSize(UINT, int cx, int cy)
{
    m_rcClient = CRect(0, 0, cx, cy);
    Default();
}

void CGameListCtrl::OnSetFocus(CWnd* pOldWnd)
{
    Default();
    RedrawForFocus(pOldWnd);
}

void CGameListCtrl::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    RedrawForFocus(pNewWnd);
}

void CGameListCtrl::InvalidateRow(int nRow)
{
    CRect rc;
    if (GetItemRect(nRow, &rc, LVIR_BOUNDS))
        InvalidateRect(&rc, FALSE);
}

void CGameListCtrl::RedrawForFocus(CWnd* pOther)
{
    // Focus moving between the list and one of its own child windows causes no repaint.
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT || (pOther && IsChild(pOther)))
        return;
    // Without a focused row GetNextItem gives -1, for which InvalidateRow finds no rectangle and
    // does nothing.
    InvalidateRow(GetNextItem(-1, LVNI_FOCUSED));
    if (!(GetStyle() & LVS_SHOWSELALWAYS))
        for (int nRow = GetNextItem(-1, LVNI_SELECTED); nRow >= 0; nRow = GetNextItem(nRow, LVNI_SELECTED))
            InvalidateRow(nRow);
    UpdateWindow();
}
