/*
 * Each call becomes one LVM_ message to the window, with the arguments packed into an LVCOLUMN,
 * LVITEM or LVHITTESTINFO and the answer cast back. Items, columns and selection live in the
 * control, so nothing here can go stale. The short InsertItem and InsertColumn forms fill in a
 * structure and a mask, and the mask decides which members the control reads. The only state kept
 * here is the set of image list wrappers, which must never own what they hold.
 */
#include "platform/window/controls/listctrl.h"

#include <cstring>
#include <vector>

#include "platform/window/controls/ownerdrawreflect.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::~CListCtrl()
{
    // ~CImageList deletes the list it still holds, and these belong to the caller, so every
    // wrapper lets go before the members are destroyed.
    for (CImageList& wrapper : m_aImageLists) wrapper.Detach();
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN lvc{LVCF_TEXT | LVCF_FMT, nFormat, 0, const_cast<LPSTR>(lpszHeading), 0, nSubItem};
    // The -1 defaults leave their mask bit out, so the control never looks at the member. A width
    // of 120 adds LVCF_WIDTH and sends cx 120.
    if (nWidth != -1) {
        lvc.mask |= LVCF_WIDTH;
        lvc.cx = nWidth;
    }
    if (nSubItem != -1) lvc.mask |= LVCF_SUBITEM;
    return InsertColumn(nCol, &lvc);
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn)
{
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    // The width travels as a 16-bit word that the control reads as signed, so 0 to 32767 arrive
    // unchanged.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(static_cast<WORD>(cx), 0)));
}

int CListCtrl::InsertItem(const LVITEM* pItem) { return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem))); }

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam)
{
    // State bits outside nStateMask are dropped by the control, and the whole pair is ignored
    // unless nMask has LVIF_STATE.
    LVITEM lvi{nMask, nItem, 0, nState, nStateMask, const_cast<LPSTR>(lpszItem), 0, nImage, lParam};
    return InsertItem(&lvi);
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const { return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }
BOOL CListCtrl::SetItem(const LVITEM* pItem) { return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM lvi{LVIF_TEXT, nItem, nSubItem, 0, 0, const_cast<LPSTR>(lpszText), 0, 0, 0};
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&lvi)));
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    // nLen counts the terminator. The result is the length actually copied, so a cut text reports
    // its cut length.
    LVITEM lvi{LVIF_TEXT, nItem, nSubItem, 0, 0, lpszText, nLen, 0, 0};
    return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&lvi)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // Grows the buffer until the text fits.
    for (int nLen = 256;; nLen *= 4) {
        // Zero-filled because the control leaves the buffer alone for an invalid item; the result
        // is then an empty string.
        std::vector<char> buf(static_cast<size_t>(nLen), '\0');
        const int n = GetItemText(nItem, nSubItem, buf.data(), nLen);
        // A cut can back up three bytes to keep a UTF-8 character whole, so with 256 bytes a cut
        // text has length 252 to 255. Only a length below 252 proves that all of it fitted. The
        // size limit ends the loop for huge texts, which may then come back cut.
        if (n < nLen - 4 || nLen > (1 << 24)) return CString(buf.data());
    }
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    LVITEM lvi{LVIF_PARAM, nItem, 0, 0, 0, nullptr, 0, 0, static_cast<LPARAM>(dwData)};
    return SetItem(&lvi);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM lvi{LVIF_PARAM, nItem, 0, 0, 0, nullptr, 0, 0, 0};
    // A failed lookup and a stored 0 give the same answer.
    return GetItem(&lvi) ? static_cast<DWORD_PTR>(lvi.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM lvi{LVIF_STATE, nItem, 0, nState, nMask, nullptr, 0, 0, 0};
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&lvi)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nMask)));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nFlags)));
}

// A position is the item index plus one.
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    // No selection gives -1 + 1 = 0, a null position that ends a caller's loop, while item 0 gives
    // 1.
    return reinterpret_cast<POSITION>(static_cast<INT_PTR>(GetNextItem(-1, LVNI_SELECTED) + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    // With items 2 and 5 selected, position 3 returns 2 and becomes 6, which returns 5 and becomes
    // null. The next index is fixed before the caller acts, so deleting the returned item makes
    // pos stale.
    const int nItem = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
    pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(GetNextItem(nItem, LVNI_SELECTED) + 1));
    return nItem;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, dwData, reinterpret_cast<LPARAM>(pfnCompare)));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{pt, 0, -1, -1};
    const int n = HitTest(&info);
    if (pFlags) *pFlags = info.flags;
    return n;
}

int CListCtrl::HitTest(LVHITTESTINFO* pInfo) const { return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(pInfo))); }

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    // The message takes the wanted part of the item in left and overwrites it with the answer; on
    // FALSE the rectangle still holds the code.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // The type also indexes m_aImageLists, which has three entries.
    if (nImageListType < 0 || nImageListType > 2) return nullptr;
    HIMAGELIST hOld = reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                                                               reinterpret_cast<LPARAM>(pImageList ? pImageList->m_hImageList : nullptr)));
    CImageList& wrapper = m_aImageLists[nImageListType];
    // Drops the handle of an earlier call without destroying it. The returned pointer is this
    // member, so the next call for the same type changes what it refers to.
    wrapper.Detach();
    return hOld && wrapper.Attach(hOld) ? &wrapper : nullptr;
}

HIMAGELIST CListCtrl::GetImageList(int nImageListType) const
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType)));
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListCtrl::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class sees the notification only when it was not an owner-draw one that
    // ReflectOwnerDraw took.
    return ReflectOwnerDraw(*this, nMsg, lParam) || CWnd::OnChildNotify(nMsg, wParam, lParam, pResult);
}
