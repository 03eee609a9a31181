// List view: drawing of the header and the rows, or owner drawing of fixed rows (WM_DRAWITEM).
#include <algorithm>

#include "platform/window/controls/listviewcontrol.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/ownerdraw.h"
#include "platform/window/system/syscolors.h"

namespace {

// Draws the header and then the rows that fit from m_nTop on, either here in PaintItem or by the
// parent through WM_DRAWITEM when the style is LVS_OWNERDRAWFIXED. Row, label and icon rectangles
// come from GetItemRect; further cells and the header's columns are placed by adding up the column
// widths. Header and cells turn a column's alignment into text flags in the same function, so
// their texts line up.
UINT AlignFormat(int fmt)
{
    const int nAlign = fmt & LVCFMT_JUSTIFYMASK;
    return (nAlign == LVCFMT_RIGHT ? DT_RIGHT : nAlign == LVCFMT_CENTER ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
}

} // namespace

void CListViewControl::Paint()
{
    CControlPaint dc(m_hWnd, Font());
    if (!dc) return;
    PaintHeader(*dc);
    const CRect rcClient = Client();
    // Set after the header is drawn, since it shuts the header out: rows can't paint over it.
    dc->IntersectClipRect(0, HeaderHeight(), rcClient.right, rcClient.bottom);
    // One row more than a page covers a partly visible last row: top 10 and page 8 draw items 10
    // to 18, or fewer if the list ends earlier.
    const int nLast = std::min(ItemCount(), m_nTop + CountPerPage() + 1);
    const bool bOwnerDraw = (Style() & LVS_OWNERDRAWFIXED) != 0;
    for (int i = m_nTop; i < nLast; ++i) {
        // Clipping, colours or modes that one row's drawing changes must not carry over to the
        // next.
        const int nSaved = dc->SaveDC();
        if (bOwnerDraw) OwnerDrawItem(*dc, i);
        else PaintItem(*dc, i);
        dc->RestoreDC(nSaved);
    }
}

void CListViewControl::PaintHeader(CDC& dc)
{
    const int cy = HeaderHeight();
    if (cy == 0) return;
    const CRect rcClient = Client();
    dc.FillSolidRect(0, 0, rcClient.Width(), cy, GetSysColor(COLOR_3DFACE));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    int x = 0;
    for (const Column& c : m_columns) {
        CRect rc(x, 0, x + c.cx, cy);
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DSHADOW));
        rc.DeflateRect(6, 0);
        dc.DrawText(c.strText.c_str(), -1, &rc, AlignFormat(c.fmt));
        x += c.cx;
    }
}

void CListViewControl::OwnerDrawItem(CDC& dc, int i)
{
    const Item& it = m_items[static_cast<size_t>(i)];
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTVIEW;
    dis.CtlID = static_cast<UINT>(CtrlId());
    dis.itemID = static_cast<UINT>(i);
    dis.itemAction = ODA_DRAWENTIRE;
    // The selection is passed on even without the focus, so the owner decides how to show it then;
    // the focus state needs both the item's bit and the control's focus.
    dis.itemState = ((it.nState & LVIS_SELECTED) ? ODS_SELECTED : 0) | ((it.nState & LVIS_FOCUSED) && m_bFocus ? ODS_FOCUS : 0);
    dis.hwndItem = m_hWnd;
    // Points to the paint's own CDC, so the handler may use it only during this call.
    dis.hDC = &dc;
    GetItemRect(i, dis.rcItem, LVIR_BOUNDS);
    dis.itemData = static_cast<UINT_PTR>(it.lParam);
    SendMessage(Parent(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void CListViewControl::PaintItem(CDC& dc, int i)
{
    const Item& it = m_items[static_cast<size_t>(i)];
    const bool bShowSel = (it.nState & LVIS_SELECTED) && (m_bFocus || (Style() & LVS_SHOWSELALWAYS));
    CRect rcRow, rcLabel, rcIcon;
    GetItemRect(i, rcRow, LVIR_BOUNDS);
    GetItemRect(i, rcLabel, LVIR_LABEL);
    GetItemRect(i, rcIcon, LVIR_ICON);
    dc.FillSolidRect(&rcRow, GetSysColor(COLOR_WINDOW));
    // The highlight starts at the label, which leaves the state image and icon on the window
    // colour.
    CRect rcSel(rcLabel.left, rcRow.top, rcRow.right, rcRow.bottom);
    if (bShowSel) dc.FillSolidRect(&rcSel, GetSysColor(m_bFocus ? COLOR_HIGHLIGHT : COLOR_3DFACE));
    // The index in the state bits counts from one and 0 means no image: index 3 draws image 2.
    if (const UINT nStateImage = STATEIMAGEMASKTOINDEX(it.nState); nStateImage > 0)
        ImageList_Draw(StateImages(), static_cast<int>(nStateImage) - 1, &dc, rcRow.left, rcRow.top, ILD_TRANSPARENT);
    ImageList_Draw(SmallImages(), it.iImage, &dc, rcIcon.left, rcIcon.top, ILD_TRANSPARENT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(bShowSel && m_bFocus ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int x = rcLabel.right;
    for (size_t c = 0; c < m_columns.size() && c < it.texts.size(); ++c) {
        CRect rc = c == 0 ? rcLabel : CRect(x, rcRow.top, x + m_columns[c].cx, rcRow.bottom);
        if (c > 0) x += m_columns[c].cx;
        rc.DeflateRect(c == 0 ? 2 : 6, 0);
        // Clipping can only shrink, so without the restore the next cell would be cut to nothing.
        const int nSaved = dc.SaveDC();
        dc.IntersectClipRect(&rc);
        dc.DrawText(it.texts[c].c_str(), -1, &rc, AlignFormat(c == 0 ? LVCFMT_LEFT : m_columns[c].fmt));
        dc.RestoreDC(nSaved);
    }
    if ((it.nState & LVIS_FOCUSED) && m_bFocus) dc.DrawFocusRect(&rcSel);
}
