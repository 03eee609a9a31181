// CGameRecordListCtrl: sorting by a column and by a click on its header.
#include "platform/window/system/messages.h"
#include "ui/gamerecordlistctrl.h"
#include "ui/recordcompare.h"

namespace {

// Bit 16, the first one above the column ID.
constexpr LPARAM SORT_DESCENDING = 65536;

// The sort argument carries the direction above the column ID's low 16 bits.
int CompareRows(LPARAM lFirst, LPARAM lSecond, LPARAM lSort)
{
    // Column 5 descending arrives as 65541: the low 16 bits give 5 and bit 16 gives the direction.
    return CompareRecords(reinterpret_cast<const CGameRecord*>(lFirst), reinterpret_cast<const CGameRecord*>(lSecond),
                          static_cast<int>(lSort & 0xFFFF), (lSort & SORT_DESCENDING) != 0);
}

} // namespace

BOOL CGameRecordListCtrl::SortByColumn(int nListColumn, BOOL bDescending)
{
    const int nId = GetColumnId(m_nCurrentSet, nListColumn);
    if (nId < 0)
        return FALSE;
    // The mask keeps a mapped ID from spilling into the direction bit.
    return SortItems(CompareRows, static_cast<DWORD_PTR>((bDescending ? SORT_DESCENDING : 0) + (MapSortColumn(nId) & 0xFFFF)));
}

BOOL CGameRecordListCtrl::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // The message is tested first because lParam points to a notification header only for
    // WM_NOTIFY.
    if (nMsg != WM_NOTIFY || !pHeader || pHeader->hdr.code != LVN_COLUMNCLICK)
        return CGameListCtrl::OnChildNotify(nMsg, wParam, lParam, pResult);
    const int nColumn = pHeader->iSubItem;
    // Must run before m_nSortColumn is overwritten. Three clicks on column 2 sort ascending,
    // descending, ascending; a click on column 3 then starts ascending again.
    m_bSortDescending = nColumn == m_nSortColumn && !m_bSortDescending;
    m_nSortColumn = nColumn;
    SortByColumn(nColumn, m_bSortDescending);
    *pResult = 0;
    return TRUE;
}
