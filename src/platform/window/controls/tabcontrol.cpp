// The "SysTabControl32" class: one row of tabs over a framed page, drawn by the layer or by the
// parent (TCS_OWNERDRAWFIXED), switched by mouse or arrow keys with TCN_SELCHANGING/TCN_SELCHANGE.
// The background is filled on erase (with the parent's dialog colour), so an owner can fill it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/keys.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/control.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/controls/tabctrl.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/ownerdraw.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/windowtree.h"

namespace {

// Messages change m_tabs, m_nSel and m_sizeFixed and then ask for a repaint; tab positions are not
// stored but measured again by TabRect, for painting as for hit tests. m_nSel is -1 exactly while
// there are no tabs, otherwise a valid index, and code that adds or removes tabs has to keep it
// so.
class CTabControl : public CControl {
public:
    using CControl::CControl;
    LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Tab {
        std::string strText;
        LPARAM lParam = 0;
        int iImage = -1;
    };
    int Count() const { return static_cast<int>(m_tabs.size()); }
    int RowHeight() const;
    CRect TabRect(int i) const;
    int TabAt(CPoint pt) const;
    void Select(int i, bool bNotify);
    LRESULT Insert(int i, const TCITEM& item);
    BOOL SetItem(int i, const TCITEM& item);
    BOOL GetItem(int i, TCITEM& item) const;
    void Paint();

    std::vector<Tab> m_tabs;
    int m_nSel = -1;
    CSize m_sizeFixed; // TCM_SETITEMSIZE; 0 = from the text
    bool m_bFocus = false;
};

// A fixed height wins; otherwise the font height plus 8 pixels, so a 13-pixel font gives a row of
// 21. The DC is for measuring only and needs the control's font selected first.
int CTabControl::RowHeight() const
{
    if (m_sizeFixed.cy > 0) return m_sizeFixed.cy;
    CDC dc;
    dc.CreateInfoDC();
    dc.SelectObject(static_cast<HGDIOBJ>(Font()));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return tm.tmHeight + 8;
}

// Adds up the widths of the tabs before i, starting at x = 2. With a fixed width of 50, tab 0
// spans 2 to 52 and tab 1 spans 52 to 102. An index outside the list gives an empty rectangle.
CRect CTabControl::TabRect(int i) const
{
    CDC dc;
    dc.CreateInfoDC();
    dc.SelectObject(static_cast<HGDIOBJ>(Font()));
    int x = 2;
    for (int j = 0; j <= i && j < Count(); ++j) {
        const int cx = m_sizeFixed.cx > 0 ? m_sizeFixed.cx : dc.GetTextExtent(m_tabs[static_cast<size_t>(j)].strText.c_str(), -1).cx + 16;
        if (j == i) return CRect(x, 2, x + cx, 2 + RowHeight());
        x += cx;
    }
    return CRect();
}

int CTabControl::TabAt(CPoint pt) const
{
    // PtInRect leaves out the right and bottom edges, so a point on the border of two neighbours
    // belongs to the right one.
    for (int i = 0; i < Count(); ++i)
        if (TabRect(i).PtInRect(pt)) return i;
    return -1;
}

// Path of mouse and keyboard selection. The range check lets callers pass an unchecked index: a
// click beside the tabs gives -1, and an arrow key at either end steps outside the list, so the
// selection does not wrap around.
void CTabControl::Select(int i, bool bNotify)
{
    if (i < 0 || i >= Count() || i == m_nSel) return;
    NMHDR hdr{};
    // A nonzero answer from the parent refuses the change, so this has to be asked while m_nSel
    // still names the old tab.
    if (bNotify && SendNotify(hdr, TCN_SELCHANGING)) return;
    m_nSel = i;
    Redraw();
    // Sent after m_nSel is updated, so a parent that asks for the selection in its handler gets
    // the new tab.
    if (bNotify) SendNotify(hdr, TCN_SELCHANGE);
}

LRESULT CTabControl::Insert(int i, const TCITEM& item)
{
    // An index past the end appends and a negative one inserts at the front.
    i = std::clamp(i, 0, Count());
    // The empty tab goes in first because SetItem accepts existing indexes only; fields missing
    // from the mask keep the defaults of Tab.
    m_tabs.insert(m_tabs.begin() + i, Tab{});
    SetItem(i, item);
    // Keeps the same tab selected when one is inserted at or before it: with tab 0 selected, an
    // insert at 0 moves the selection to 1. The first tab of an empty control becomes selected,
    // without a notification.
    if (m_nSel >= i) ++m_nSel;
    if (m_nSel < 0) m_nSel = 0;
    Redraw();
    return i;
}

BOOL CTabControl::SetItem(int i, const TCITEM& item)
{
    if (i < 0 || i >= Count()) return FALSE;
    Tab& t = m_tabs[static_cast<size_t>(i)];
    // The text is copied, so the caller's buffer may go afterwards. A null pointer leaves the old
    // text.
    if ((item.mask & TCIF_TEXT) && item.pszText) t.strText = item.pszText;
    if (item.mask & TCIF_PARAM) t.lParam = item.lParam;
    if (item.mask & TCIF_IMAGE) t.iImage = item.iImage;
    Redraw();
    return TRUE;
}

BOOL CTabControl::GetItem(int i, TCITEM& item) const
{
    if (i < 0 || i >= Count()) return FALSE;
    const Tab& t = m_tabs[static_cast<size_t>(i)];
    if ((item.mask & TCIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        // Leaves room for the terminator: with cchTextMax 4, "General" comes back as "Gen".
        const size_t n = std::min(t.strText.size(), static_cast<size_t>(item.cchTextMax - 1));
        std::memcpy(item.pszText, t.strText.data(), n);
        item.pszText[n] = '\0';
    }
    if (item.mask & TCIF_PARAM) item.lParam = t.lParam;
    if (item.mask & TCIF_IMAGE) item.iImage = t.iImage;
    return TRUE;
}

LRESULT CTabControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const int i = static_cast<int>(wParam);
    switch (nMsg) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND:
        // The fill happens here and not in Paint, which draws just the page frame and the tabs
        // over it.
        if (HDC hDC = reinterpret_cast<HDC>(wParam)) FillWithBrush(*hDC, Client(), CtlColor(*hDC, WM_CTLCOLORDLG));
        return 1;
    // Asks a dialog to hand over the arrow keys, which it would otherwise use to move the focus
    // between controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case TCM_GETITEMCOUNT: return Count();
    case TCM_INSERTITEM: return Insert(i, *reinterpret_cast<const TCITEM*>(lParam));
    case TCM_SETITEM: return SetItem(i, *reinterpret_cast<const TCITEM*>(lParam));
    case TCM_GETITEM: return GetItem(i, *reinterpret_cast<TCITEM*>(lParam));
    case TCM_DELETEITEM:
        if (i < 0 || i >= Count()) return FALSE;
        m_tabs.erase(m_tabs.begin() + i);
        // Deleting the last tab while it is selected moves the selection to its left neighbour, or
        // to -1 when no tab is left. No notification is sent.
        if (m_nSel >= Count()) m_nSel = Count() - 1;
        Redraw();
        return TRUE;
    case TCM_DELETEALLITEMS:
        m_tabs.clear();
        m_nSel = -1;
        Redraw();
        return TRUE;
    case TCM_GETITEMRECT:
        if (i < 0 || i >= Count() || !lParam) return FALSE;
        *reinterpret_cast<RECT*>(lParam) = TabRect(i);
        return TRUE;
    case TCM_GETCURSEL:
    // Focus and selection are one index here, so both queries give the same answer.
    case TCM_GETCURFOCUS: return m_nSel;
    case TCM_SETCURSEL: {
        const int nOld = m_nSel;
        if (i < 0 || i >= Count()) return -1;
        m_nSel = i;
        Redraw();
        return nOld;
    }
    case TCM_SETITEMSIZE: {
        // The old size goes back packed like the new one comes in: width in the low word, height
        // in the high word. A zero in either half returns that dimension to measuring.
        const LRESULT lOld = MAKELONG(static_cast<WORD>(m_sizeFixed.cx), static_cast<WORD>(m_sizeFixed.cy));
        m_sizeFixed = CSize(LOWORD(static_cast<WPARAM>(lParam)), HIWORD(static_cast<WPARAM>(lParam)));
        Redraw();
        return lOld;
    }
    case TCM_ADJUSTRECT: {
        RECT* pRect = reinterpret_cast<RECT*>(lParam);
        if (!pRect) return 0;
        const int nTop = RowHeight() + 2;
        CRect rc(*pRect);
        // One calculation serves both directions, since a negative sign turns the deflation into
        // growth. With a row height of 20, the window rectangle (0, 0, 200, 100) gives the page
        // (2, 24, 198, 98), and a nonzero wParam turns that back into the first rectangle.
        const int nSign = wParam ? -1 : 1;
        rc.DeflateRect(2 * nSign, 2 * nSign);
        rc.top += nSign * nTop;
        *pRect = rc;
        return 0;
    }
    case WM_LBUTTONDOWN:
        // Focus is taken before the selection changes, also when the click misses the tabs. The
        // casts to short keep negative client coordinates negative.
        SetFocus(m_hWnd);
        Select(TabAt(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))), true);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_LEFT) Select(m_nSel - 1, true);
        else if (wParam == VK_RIGHT) Select(m_nSel + 1, true);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_bFocus = nMsg == WM_SETFOCUS;
        Redraw();
        return 0;
    default: return CControl::WndProc(nMsg, wParam, lParam);
    }
}

void CTabControl::Paint()
{
    CControlPaint dc(m_hWnd, Font());
    if (!dc) return;
    const CRect rcClient = Client();
    // Equals the bottom edge of the tab rectangles, which start at y = 2, so the page frame begins
    // right below the row.
    const int nRow = RowHeight() + 2;
    CRect rcPage(rcClient.left, nRow, rcClient.right, rcClient.bottom);
    DrawButtonFrame(*dc, rcPage, false);
    const bool bOwnerDraw = (Style() & TCS_OWNERDRAWFIXED) != 0;
    for (int i = 0; i < Count(); ++i) {
        CRect rc = TabRect(i);
        const bool bSel = i == m_nSel;
        if (bSel) {
            // The selected tab grows by 2 pixels but by 1 at the bottom, enough to cover the top
            // line of the page frame: with a row height of 20 it ends at 23 while the page starts
            // at 22.
            rc.InflateRect(2, 2);
            rc.bottom -= 1;
        }
        // Saved for each tab, so that colours, modes or objects changed by the parent's drawing do
        // not reach the next tab.
        const int nSaved = dc->SaveDC();
        dc->FillSolidRect(&rc, GetSysColor(COLOR_3DFACE));
        dc->Draw3dRect(&rc, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        CRect rcInner = rc;
        rcInner.DeflateRect(2, 2);
        if (bOwnerDraw) {
            // The parent gets the area inside the border and the tab's lParam as item data. Focus
            // is just reported through ODS_FOCUS; the focus rectangle below belongs to the text
            // branch.
            DRAWITEMSTRUCT dis{ODT_TAB, static_cast<UINT>(CtrlId()), static_cast<UINT>(i), ODA_DRAWENTIRE,
                               (bSel ? ODS_SELECTED : 0u) | (bSel && m_bFocus ? ODS_FOCUS : 0u), m_hWnd, &*dc, rcInner,
                               static_cast<UINT_PTR>(m_tabs[static_cast<size_t>(i)].lParam)};
            SendMessage(Parent(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        } else {
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
            dc->DrawText(m_tabs[static_cast<size_t>(i)].strText.c_str(), -1, &rcInner, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            if (bSel && m_bFocus) {
                rcInner.DeflateRect(2, 2);
                dc->DrawFocusRect(&rcInner);
            }
        }
        dc->RestoreDC(nSaved);
    }
}

} // namespace

LRESULT TabWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<CTabControl>(hWnd, nMsg, wParam, lParam);
}
