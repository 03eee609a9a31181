// List view: messages, the item and column model, geometry and scrolling.
#include "platform/window/controls/listviewcontrol.h"

#include <algorithm>
#include <cstring>

#include "platform/window/controls/controldefs.h"
#include "platform/window/controls/scrollbar.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/windowtree.h"

namespace {

// Rows scrolled for each full wheel notch of 120.
constexpr int kWheelLines = 3;

// Copies UTF-8 text into a buffer of nMax bytes, cut at a character boundary.
void CopyText(const std::string& s, LPSTR psz, int nMax)
{
    if (!psz || nMax <= 0) return;
    // One byte is kept for the terminator. If the first byte left out is a continuation byte, the
    // cut moves back to the start of that character: an "a" and a two-byte letter in a buffer of 3
    // start at n = 2, back up to 1 and copy just the "a".
    size_t n = std::min(s.size(), static_cast<size_t>(nMax - 1));
    while (n > 0 && n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    std::memcpy(psz, s.data(), n);
    psz[n] = '\0';
}

// Does no null check: the sender must pass a pointer to a live structure of type T.
template <class T> T& Ref(LPARAM lParam) { return *reinterpret_cast<T*>(lParam); }

} // namespace

LRESULT CListViewControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Only the default branch of HandleListMessage clears this, so a list message that answers 0
    // still counts as handled and does not reach the switch below.
    bool bHandled = true;
    const LRESULT r = HandleListMessage(nMsg, wParam, lParam, bHandled);
    if (bHandled) return r;
    // The words are read as signed, since a captured mouse left of or above the client area gives
    // negative coordinates.
    const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (nMsg) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND:
        if (HDC hDC = reinterpret_cast<HDC>(wParam)) {
            const CRect rc = Client();
            hDC->FillSolidRect(&rc, GetSysColor(COLOR_WINDOW));
        }
        return 1;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SIZE: UpdateScrollBar(); return 0;
    case WM_SETFONT: {
        // The base class goes first because UpdateScrollBar measures rows and header with Font().
        const LRESULT lr = CControl::WndProc(nMsg, wParam, lParam);
        UpdateScrollBar();
        Redraw();
        return lr;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        m_bFocus = nMsg == WM_SETFOCUS;
        Redraw();
        NMHDR hdr{};
        SendNotify(hdr, m_bFocus ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    }
    case WM_LBUTTONDOWN: OnButtonDown(static_cast<UINT>(wParam), pt, false); return 0;
    case WM_LBUTTONDBLCLK: OnButtonDown(static_cast<UINT>(wParam), pt, true); return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == m_hWnd) ReleaseCapture();
        return 0;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam)); return 0;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam)); return 0;
    // Turning away from the user gives a positive delta and moves up. A delta of -240 is two
    // notches, so the top moves down 6 rows; ScrollTo keeps it in range.
    case WM_MOUSEWHEEL: ScrollTo(m_nTop - static_cast<short>(HIWORD(wParam)) / 120 * kWheelLines); return 0;
    default: return CControl::WndProc(nMsg, wParam, lParam);
    }
}

LRESULT CListViewControl::HandleListMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    const int i = static_cast<int>(wParam);
    switch (nMsg) {
    case LVM_GETITEMCOUNT: return ItemCount();
    // Reserves memory only; the number of items does not change.
    case LVM_SETITEMCOUNT: m_items.reserve(wParam); return TRUE;
    case LVM_INSERTITEM: return InsertItem(Ref<LVITEM>(lParam));
    case LVM_SETITEM: return SetItem(Ref<LVITEM>(lParam));
    case LVM_GETITEM: return GetItem(Ref<LVITEM>(lParam));
    case LVM_DELETEITEM: return DeleteItem(i);
    case LVM_DELETEALLITEMS: return DeleteAllItems();
    case LVM_SETITEMTEXT: {
        // Works on a copy, so the caller's structure stays as it was. The forced mask keeps stray
        // members from changing anything but the text.
        LVITEM lvi = Ref<LVITEM>(lParam);
        lvi.mask = LVIF_TEXT;
        lvi.iItem = i;
        return SetItem(lvi);
    }
    case LVM_GETITEMTEXT: {
        LVITEM& lvi = Ref<LVITEM>(lParam);
        if (!ValidItem(i) || lvi.iSubItem < 0) return 0;
        const auto& texts = m_items[static_cast<size_t>(i)].texts;
        // An item's texts reach only as far as the highest subitem ever set, so a missing one
        // reads as empty rather than failing.
        CopyText(static_cast<size_t>(lvi.iSubItem) < texts.size() ? texts[static_cast<size_t>(lvi.iSubItem)] : "", lvi.pszText, lvi.cchTextMax);
        return lvi.pszText ? static_cast<LRESULT>(std::strlen(lvi.pszText)) : 0;
    }
    case LVM_SETITEMSTATE: return SetItemState(static_cast<int>(static_cast<INT_PTR>(wParam)), Ref<LVITEM>(lParam).state, Ref<LVITEM>(lParam).stateMask);
    case LVM_GETITEMSTATE: return ValidItem(i) ? m_items[static_cast<size_t>(i)].nState & static_cast<UINT>(lParam) : 0;
    case LVM_GETNEXTITEM: return GetNextItem(static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<UINT>(lParam));
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(m_items.begin(), m_items.end(), [](const Item& it) { return (it.nState & LVIS_SELECTED) != 0; });
    case LVM_SORTITEMS: return SortItems(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam));
    case LVM_INSERTCOLUMN: return InsertColumn(i, Ref<LVCOLUMN>(lParam));
    case LVM_DELETECOLUMN:
        if (i < 0 || i >= static_cast<int>(m_columns.size())) return FALSE;
        m_columns.erase(m_columns.begin() + i);
        // Subitem texts are matched to columns by index, so they must move with them: deleting
        // column 2 makes text 3 the new text 2. Text 0 is the item's own label and is kept even
        // when column 0 goes.
        for (Item& it : m_items)
            if (static_cast<size_t>(i) < it.texts.size() && i > 0) it.texts.erase(it.texts.begin() + i);
        Redraw();
        return TRUE;
    case LVM_GETCOLUMN:
    case LVM_SETCOLUMN: {
        if (i < 0 || i >= static_cast<int>(m_columns.size())) return FALSE;
        LVCOLUMN& lvc = Ref<LVCOLUMN>(lParam);
        Column& c = m_columns[static_cast<size_t>(i)];
        if (nMsg == LVM_SETCOLUMN) {
            if (lvc.mask & LVCF_FMT) c.fmt = lvc.fmt;
            if (lvc.mask & LVCF_WIDTH) c.cx = std::max(0, lvc.cx);
            if ((lvc.mask & LVCF_TEXT) && lvc.pszText) c.strText = lvc.pszText;
            Redraw();
            return TRUE;
        }
        if (lvc.mask & LVCF_FMT) lvc.fmt = c.fmt;
        if (lvc.mask & LVCF_WIDTH) lvc.cx = c.cx;
        // The subitem is the column's own index; no separate number is stored.
        if (lvc.mask & LVCF_SUBITEM) lvc.iSubItem = i;
        if (lvc.mask & LVCF_TEXT) CopyText(c.strText, lvc.pszText, lvc.cchTextMax);
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: return i >= 0 && i < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(i)].cx : 0;
    case LVM_SETCOLUMNWIDTH:
        if (i < 0 || i >= static_cast<int>(m_columns.size())) return FALSE;
        // Negative widths become 0.
        m_columns[static_cast<size_t>(i)].cx = std::max(0, static_cast<int>(static_cast<short>(LOWORD(lParam))));
        Redraw();
        return TRUE;
    // The code in left is passed by value, so it is read before GetItemRect overwrites the
    // rectangle.
    case LVM_GETITEMRECT: return GetItemRect(i, Ref<RECT>(lParam), Ref<RECT>(lParam).left);
    case LVM_HITTEST: return HitTest(Ref<LVHITTESTINFO>(lParam));
    case LVM_ENSUREVISIBLE: EnsureVisible(i); return TRUE;
    case LVM_GETTOPINDEX: return m_nTop;
    case LVM_GETCOUNTPERPAGE: return CountPerPage();
    case LVM_SETIMAGELIST: return reinterpret_cast<LRESULT>(SetImageList(i, reinterpret_cast<HIMAGELIST>(lParam)));
    case LVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(i == LVSIL_STATE ? StateImages() : i == LVSIL_SMALL ? SmallImages() : m_hilNormal);
    default: bHandled = false; return 0;
    }
}

int CListViewControl::InsertItem(const LVITEM& lvi)
{
    // Only whole rows can be inserted; texts of further subitems are added through SetItem.
    if (lvi.iSubItem != 0) return -1;
    // Index 100 in a list of 3 appends at 3, and a negative index inserts at the top. Callers must
    // use the returned index, not the one they asked for.
    const int i = std::clamp(lvi.iItem, 0, ItemCount());
    m_items.insert(m_items.begin() + i, Item{});
    Item& it = m_items[static_cast<size_t>(i)];
    it.texts.resize(1);
    // LPSTR_TEXTCALLBACK is a marker value, not a readable string, so it must be ruled out before
    // the copy.
    if ((lvi.mask & LVIF_TEXT) && lvi.pszText && lvi.pszText != LPSTR_TEXTCALLBACK) it.texts[0] = lvi.pszText;
    if (lvi.mask & LVIF_PARAM) it.lParam = lvi.lParam;
    if (lvi.mask & LVIF_IMAGE) it.iImage = lvi.iImage;
    // Set directly, so a new item's initial state sends no LVN_ITEMCHANGED.
    if (lvi.mask & LVIF_STATE) it.nState = lvi.state & lvi.stateMask;
    // Keeps the anchor on the same row after the shift. An anchor of -1 (none) is below any index
    // and stays.
    if (m_nAnchor >= i) ++m_nAnchor;
    UpdateScrollBar();
    Redraw();
    return i;
}

BOOL CListViewControl::SetItem(const LVITEM& lvi)
{
    if (!ValidItem(lvi.iItem) || lvi.iSubItem < 0) return FALSE;
    Item& it = m_items[static_cast<size_t>(lvi.iItem)];
    if ((lvi.mask & LVIF_TEXT) && lvi.pszText != LPSTR_TEXTCALLBACK) {
        // Setting subitem 3 on an item with one text creates empty texts 1 and 2 as well.
        if (it.texts.size() <= static_cast<size_t>(lvi.iSubItem)) it.texts.resize(static_cast<size_t>(lvi.iSubItem) + 1);
        it.texts[static_cast<size_t>(lvi.iSubItem)] = lvi.pszText ? lvi.pszText : "";
    }
    // Data, image and state belong to the row as a whole, so they are ignored for other subitems.
    // State goes through SetItemState for its exclusivity rules and notification.
    if (lvi.iSubItem == 0) {
        if (lvi.mask & LVIF_PARAM) it.lParam = lvi.lParam;
        if (lvi.mask & LVIF_IMAGE) it.iImage = lvi.iImage;
        if (lvi.mask & LVIF_STATE) SetItemState(lvi.iItem, lvi.state, lvi.stateMask);
    }
    Redraw();
    return TRUE;
}

BOOL CListViewControl::GetItem(LVITEM& lvi) const
{
    if (!ValidItem(lvi.iItem) || lvi.iSubItem < 0) return FALSE;
    const Item& it = m_items[static_cast<size_t>(lvi.iItem)];
    if (lvi.mask & LVIF_TEXT)
        CopyText(static_cast<size_t>(lvi.iSubItem) < it.texts.size() ? it.texts[static_cast<size_t>(lvi.iSubItem)] : "", lvi.pszText, lvi.cchTextMax);
    if (lvi.mask & LVIF_PARAM) lvi.lParam = it.lParam;
    if (lvi.mask & LVIF_IMAGE) lvi.iImage = it.iImage;
    // Only the bits asked for in stateMask are returned; a mask of 0 gives 0.
    if (lvi.mask & LVIF_STATE) lvi.state = it.nState & lvi.stateMask;
    return TRUE;
}

BOOL CListViewControl::DeleteItem(int i)
{
    if (!ValidItem(i)) return FALSE;
    NMLISTVIEW nm{};
    nm.iItem = i;
    nm.lParam = m_items[static_cast<size_t>(i)].lParam;
    // Sent while the item still exists, with its lParam, so the parent can release what the data
    // refers to.
    SendNotify(nm.hdr, LVN_DELETEITEM);
    m_items.erase(m_items.begin() + i);
    // The anchor is an index: it is dropped with its own row and moves up by one when an earlier
    // row goes.
    if (m_nAnchor == i) m_nAnchor = -1;
    else if (m_nAnchor > i) --m_nAnchor;
    // With fewer rows the old top may be too far down. ScrollTo clamps it and refreshes the scroll
    // bar even when the top stays.
    ScrollTo(m_nTop);
    Redraw();
    return TRUE;
}

BOOL CListViewControl::DeleteAllItems()
{
    // Goes through DeleteItem so that the parent gets LVN_DELETEITEM for each row; starting from
    // the end means no remaining rows have to shift.
    while (!m_items.empty())
        if (!DeleteItem(ItemCount() - 1)) return FALSE;
    m_nTop = 0;
    m_nAnchor = -1;
    UpdateScrollBar();
    return TRUE;
}

int CListViewControl::InsertColumn(int i, const LVCOLUMN& lvc)
{
    i = std::clamp(i, 0, static_cast<int>(m_columns.size()));
    Column c;
    if (lvc.mask & LVCF_FMT) c.fmt = lvc.fmt;
    if (lvc.mask & LVCF_WIDTH) c.cx = std::max(0, lvc.cx);
    if ((lvc.mask & LVCF_TEXT) && lvc.pszText) c.strText = lvc.pszText;
    if (m_columns.empty()) c.fmt = LVCFMT_LEFT; // the first column is always left-aligned
    m_columns.insert(m_columns.begin() + i, c);
    Redraw();
    return i;
}

BOOL CListViewControl::SetItemState(int i, UINT nState, UINT nMask)
{
    // Each row is set by its own call, so each change is notified. Focusing all rows, or selecting
    // all in single-selection mode, therefore leaves just the last one set, as each call clears
    // the one before.
    if (i == -1) {
        for (int j = 0; j < ItemCount(); ++j) SetItemState(j, nState, nMask);
        return TRUE;
    }
    if (!ValidItem(i)) return FALSE;
    // One focused item; in single-selection mode one selected item.
    const bool bSingle = (Style() & LVS_SINGLESEL) != 0;
    for (int j = 0; j < ItemCount(); ++j) {
        if (j == i) continue;
        UINT nClear = 0;
        if ((nMask & nState & LVIS_FOCUSED)) nClear |= LVIS_FOCUSED;
        if (bSingle && (nMask & nState & LVIS_SELECTED)) nClear |= LVIS_SELECTED;
        // The nested call passes state 0, so it has nothing to clear on other rows and recursion
        // stops there. The parent hears of the lost state before the gained one.
        if (nClear && (m_items[static_cast<size_t>(j)].nState & nClear)) SetItemState(j, 0, nClear);
    }
    Item& it = m_items[static_cast<size_t>(i)];
    // Bits outside the mask survive. A selected row (2) given state 1 with mask 3 becomes focused
    // only: (2 & ~3) | (1 & 3) = 1.
    const UINT nOld = it.nState, nNew = (nOld & ~nMask) | (nState & nMask);
    // An unchanged state causes no repaint and no notification.
    if (nOld == nNew) return TRUE;
    it.nState = nNew;
    RECT rc{LVIR_BOUNDS, 0, 0, 0};
    // Only this row is repainted, not the whole list.
    if (GetItemRect(i, rc, LVIR_BOUNDS)) InvalidateRect(m_hWnd, &rc, TRUE);
    NMLISTVIEW nm{};
    nm.iItem = i;
    nm.uNewState = nNew;
    nm.uOldState = nOld;
    nm.uChanged = LVIF_STATE;
    nm.lParam = it.lParam;
    SendNotify(nm.hdr, LVN_ITEMCHANGED);
    return TRUE;
}

int CListViewControl::GetNextItem(int iStart, UINT nFlags) const
{
    const UINT nWant = nFlags & (LVNI_SELECTED | LVNI_FOCUSED);
    // When both flags are wanted a row must have both; with neither, any row matches.
    const auto matches = [&](int i) {
        const UINT s = m_items[static_cast<size_t>(i)].nState;
        return (!(nWant & LVNI_SELECTED) || (s & LVIS_SELECTED)) && (!(nWant & LVNI_FOCUSED) || (s & LVIS_FOCUSED));
    };
    const int nStep = (nFlags & LVNI_ABOVE) ? -1 : 1;
    // The start row itself is not tested, so -1 searches from the top and passing back the last
    // result continues the search.
    for (int i = iStart + nStep; i >= 0 && i < ItemCount(); i += nStep)
        if (matches(i)) return i;
    return -1;
}

// A merge sort that needs nothing of the callback but answers: an inconsistent comparison gives some
// order, never a fault.
BOOL CListViewControl::SortItems(PFNLVCOMPARE pfnCompare, LPARAM lParamSort)
{
    if (!pfnCompare) return FALSE;
    // Each pass merges runs of width items from m_items into the buffer and swaps the two. Five
    // items take three passes, with widths 1, 2 and 4.
    std::vector<Item> buffer(m_items.size());
    for (size_t width = 1; width < m_items.size(); width *= 2) {
        for (size_t lo = 0; lo < m_items.size(); lo += 2 * width) {
            // The limits keep a short last run in range. With five items and width 2, the run at 4
            // has mid = hi = 5: no partner, but it must still be moved across or the swap would
            // lose it.
            const size_t mid = std::min(lo + width, m_items.size()), hi = std::min(lo + 2 * width, m_items.size());
            size_t a = lo, b = mid, out = lo;
            // The later run's item goes first only if it compares strictly less, so equal items
            // keep their order.
            while (a < mid && b < hi)
                buffer[out++] = std::move(pfnCompare(m_items[b].lParam, m_items[a].lParam, lParamSort) < 0 ? m_items[b++] : m_items[a++]);
            while (a < mid) buffer[out++] = std::move(m_items[a++]);
            while (b < hi) buffer[out++] = std::move(m_items[b++]);
        }
        m_items.swap(buffer);
    }
    // The anchor is an index and would now name another row. Selection and focus are stored in the
    // items and move with them.
    m_nAnchor = -1;
    Redraw();
    return TRUE;
}

HIMAGELIST CListViewControl::SetImageList(int nType, HIMAGELIST himl)
{
    HIMAGELIST& slot = nType == LVSIL_STATE ? m_hilState : nType == LVSIL_SMALL ? m_hilSmall : m_hilNormal;
    // The list does not own its image lists, so the previous one may have been destroyed by now;
    // only a live handle is given back.
    HIMAGELIST hOld = ImageList_IsValid(slot) ? slot : nullptr;
    slot = himl;
    // Image height can change the row height, and with it how many rows fit.
    UpdateScrollBar();
    Redraw();
    return hOld;
}

int CListViewControl::HeaderHeight() const
{
    if (Style() & LVS_NOCOLUMNHEADER) return 0;
    CDC dc;
    dc.CreateInfoDC();
    dc.SelectObject(static_cast<HGDIOBJ>(Font()));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // The text height plus 6 pixels of room: a 16-pixel font gives a header of 22.
    return tm.tmHeight + 6;
}

int CListViewControl::RowHeight() const
{
    CDC dc;
    dc.CreateInfoDC();
    dc.SelectObject(static_cast<HGDIOBJ>(Font()));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // The tallest of text, state image and small image decides. A 16-pixel font gives 18, and a
    // 32-pixel small image raises that to 32. A missing image list leaves the height alone.
    int cy = tm.tmHeight + 2, cyImage = 0;
    if (ImageList_GetIconSize(StateImages(), nullptr, &cyImage)) cy = std::max(cy, cyImage);
    if (ImageList_GetIconSize(SmallImages(), nullptr, &cyImage)) cy = std::max(cy, cyImage);
    // CountPerPage and HitTest divide by this, so it must not be 0.
    return std::max(1, cy);
}

int CListViewControl::TotalWidth() const
{
    int cx = 0;
    for (const Column& c : m_columns) cx += c.cx;
    return cx;
}

// Counts whole rows only: a client height of 200 with a 22-pixel header and 18-pixel rows gives
// 178 / 18 = 9. It is 0 when no full row fits, so callers that scroll by it raise it to 1.
int CListViewControl::CountPerPage() const { return std::max(0, (Client().Height() - HeaderHeight()) / RowHeight()); }

BOOL CListViewControl::GetItemRect(int i, RECT& rc, int nCode) const
{
    if (!ValidItem(i)) return FALSE;
    // With a 22-pixel header, 18-pixel rows and top row 3, item 5 starts at 22 + 2 * 18 = 58. Rows
    // scrolled off the top get smaller or negative positions and still succeed.
    const int cy = RowHeight(), y = HeaderHeight() + (i - m_nTop) * cy;
    const int cxColumn0 = m_columns.empty() ? 0 : m_columns[0].cx;
    int cxState = 0, cxSmall = 0;
    ImageList_GetIconSize(StateImages(), &cxState, nullptr);
    ImageList_GetIconSize(SmallImages(), &cxSmall, nullptr);
    switch (nCode) {
    case LVIR_ICON: rc = CRect(cxState, y, cxState + cxSmall, y + cy); break;
    // A row runs from state image to small image to label. If column 0 is narrower than the
    // images, the label is empty rather than inverted.
    case LVIR_LABEL: rc = CRect(cxState + cxSmall, y, std::max(cxState + cxSmall, cxColumn0), y + cy); break;
    case LVIR_SELECTBOUNDS: rc = CRect(cxState, y, TotalWidth(), y + cy); break;
    default: rc = CRect(0, y, TotalWidth(), y + cy); break;
    }
    return TRUE;
}

int CListViewControl::HitTest(LVHITTESTINFO& info) const
{
    info.iItem = info.iSubItem = -1;
    const int yRows = HeaderHeight(), cy = RowHeight();
    // This test also catches negative y, so the division below works on a value of at least 0.
    if (info.pt.y < yRows) info.flags = LVHT_ABOVE;
    else if (info.pt.x < 0 || info.pt.x >= TotalWidth()) info.flags = LVHT_NOWHERE;
    else {
        // The reverse of GetItemRect: y 60 with a 22-pixel header, 18-pixel rows and top row 3
        // gives 3 + 38 / 18 = 5.
        const int i = m_nTop + (info.pt.y - yRows) / cy;
        if (i >= ItemCount()) info.flags = LVHT_NOWHERE;
        else {
            int cxState = 0;
            ImageList_GetIconSize(StateImages(), &cxState, nullptr);
            // A point on the small image counts as the label.
            info.flags = info.pt.x < cxState ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
            info.iItem = i;
            info.iSubItem = HeaderColumnAt(CPoint(info.pt.x, 0));
        }
    }
    // Comes last to replace whatever flag was set above; the item found there is kept.
    if (info.pt.y >= Client().Height()) info.flags = LVHT_BELOW;
    return info.iItem;
}

int CListViewControl::HeaderColumnAt(CPoint pt) const
{
    int x = 0;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        // The right edge belongs to the next column: with widths 100 and 50, x = 100 is column 1.
        // A column of width 0 is never hit.
        if (pt.x >= x && pt.x < x + m_columns[c].cx) return static_cast<int>(c);
        x += m_columns[c].cx;
    }
    return -1;
}

void CListViewControl::EnsureVisible(int i)
{
    if (!ValidItem(i)) return;
    const int nPage = std::max(1, CountPerPage());
    // Scrolls no further than needed. With top 0 and 9 rows a page, item 12 gives top 4, making it
    // the last full row; a row above the top becomes the first.
    if (i < m_nTop) ScrollTo(i);
    else if (i >= m_nTop + nPage) ScrollTo(i - nPage + 1);
}

void CListViewControl::ScrollTo(int nTop)
{
    // The largest top leaves a full last page: 20 items with 9 a page stop at 11. When everything
    // fits the difference is negative and the outer max gives 0.
    nTop = std::max(0, std::min(nTop, ItemCount() - std::max(1, CountPerPage())));
    if (nTop != m_nTop) {
        m_nTop = nTop;
        Redraw();
    }
    // Done even if the top did not move, since callers come here after the number of items
    // changed.
    UpdateScrollBar();
}

void CListViewControl::UpdateScrollBar()
{
    const int nPage = CountPerPage();
    const bool bNeeded = ItemCount() > nPage && nPage >= 0;
    // The bar is touched only when its presence has to change. A WM_SIZE caused by that leads back
    // here, and this test then keeps it from repeating.
    if (bNeeded != ((Style() & WS_VSCROLL) != 0)) ShowScrollBar(m_hWnd, SB_VERT, bNeeded);
    if (!bNeeded) {
        if (m_nTop) {
            m_nTop = 0;
            Redraw();
        }
        return;
    }
    const int nPageNow = CountPerPage(); // the bar may have changed the client area
    // Set directly, because ScrollTo calls this method and would recurse.
    m_nTop = std::max(0, std::min(m_nTop, ItemCount() - std::max(1, nPageNow)));
    // The thumb's last position is the maximum minus the page plus one, which matches the limit
    // above: 20 items with 9 a page give 19 - 9 + 1 = 11.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, ItemCount() - 1, static_cast<UINT>(std::max(1, nPageNow)), m_nTop, 0};
    SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

void CListViewControl::OnVScroll(UINT nCode)
{
    const int nPage = std::max(1, CountPerPage());
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
    switch (nCode) {
    // No branch checks the ends, since ScrollTo clamps; SB_BOTTOM simply asks for a row past the
    // last.
    case SB_LINEUP: ScrollTo(m_nTop - 1); break;
    case SB_LINEDOWN: ScrollTo(m_nTop + 1); break;
    case SB_PAGEUP: ScrollTo(m_nTop - nPage); break;
    case SB_PAGEDOWN: ScrollTo(m_nTop + nPage); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(ItemCount()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The position is fetched from the scroll bar because the one in the message has only 16
        // bits, too few for a very long list.
        GetScrollInfo(m_hWnd, SB_VERT, &si);
        ScrollTo(si.nTrackPos);
        break;
    default: break;
    }
}

LRESULT ListViewWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<CListViewControl>(hWnd, nMsg, wParam, lParam);
}
