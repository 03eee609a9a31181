// CGameRecordListCtrl: filling from records, columns and column sets, the checked records.
#include "ui/gamerecordlistctrl.h"

#include <algorithm>
#include <string>

#include "platform/core/cp932.h"

namespace {

// Used in place of a null table, so the other methods can read Table() without testing for null.
const GAMECOLUMNSETTABLE kNoColumnSets{0, nullptr, 0, nullptr};
// An ID outside the catalogue gets this entry: a nameless text column that InsertRecordColumn
// makes 12 pixels wide.
const GAMECOLUMN kUnknownColumn{"", 0, GAME_COLUMN_TEXT};
constexpr int MAX_COLUMN_DELETES = 1000;

// Character cells a text takes: its length in the game's code page (a full-width character is two
// half-width cells), the unit of catalogue widths.
int TextCells(LPCTSTR pszText) { return pszText ? static_cast<int>(Utf8ToCp932(CString(pszText)).size()) : 0; }

// The text right-aligned to nCells cells.
CString RightAligned(const CString& strText, int nCells)
{
    // A text of 3 cells aligned to 5 gets two leading spaces; one that is already wide enough is
    // returned whole, never cut.
    const int nPad = nCells - TextCells(strText);
    return nPad > 0 ? CString(std::string(static_cast<size_t>(nPad), ' ')) + strText : strText;
}

// Restores the lock test that was installed before.
class CLockTestScope {
public:
    // The exchange installs the new test and hands back the old one, which the destructor puts
    // back on every way out of the scope. Copying is disabled because a copy would restore it a
    // second time.
    explicit CLockTestScope(RECORDLOCKTEST pfnTest) : m_pfnPrevious(ExchangeRecordLockTest(pfnTest)) {}
    ~CLockTestScope() { ExchangeRecordLockTest(m_pfnPrevious); }
    CLockTestScope(const CLockTestScope&) = delete;
    CLockTestScope& operator=(const CLockTestScope&) = delete;

private:
    RECORDLOCKTEST m_pfnPrevious;
};

} // namespace

// Only the pointers are stored, so the catalogue and the table must outlive the control. A null
// catalogue counts as 0 entries, and each ID is then unknown.
CGameRecordListCtrl::CGameRecordListCtrl(const GAMECOLUMN* pColumns, size_t nCatalogueBytes, const GAMECOLUMNSETTABLE* pColumnSets,
                                         int nOption)
    : m_pColumns(pColumns), m_nColumns(pColumns ? static_cast<int>(nCatalogueBytes / sizeof(GAMECOLUMN)) : 0),
      m_pColumnSets(pColumnSets), m_nOption(nOption)
{
}

const GAMECOLUMNSETTABLE& CGameRecordListCtrl::Table() const { return m_pColumnSets ? *m_pColumnSets : kNoColumnSets; }

const GAMECOLUMN& CGameRecordListCtrl::Column(int nId) const
{
    return nId >= 0 && nId < m_nColumns ? m_pColumns[nId] : kUnknownColumn;
}

BOOL CGameRecordListCtrl::Fill(const CPtrList& records, int nMaxChecked, RECORDLOCKTEST pfnLockTest, int nSet, BOOL bSortFirst, BOOL bForce)
{
    if (!m_hWnd)
        return FALSE;
    // The rows are collected and sorted in a separate vector; the caller's list keeps its order.
    const std::vector<CGameRecord*> rows = WorkingList(records, bSortFirst);
    SetCheckMode(nMaxChecked, bForce);
    DeleteAllItems();
    DeleteColumnsFrom(0);
    const int nShownSet = m_nCurrentSet;
    // Without this reset ShowColumnSet would take the set for already shown and return before
    // inserting its columns.
    m_nCurrentSet = -1; // its columns are gone with the others
    // The key column must exist before the rows, and ShowColumnSet leaves it alone because it
    // replaces columns from 1 on.
    InsertRecordColumn(0, Table().nKeyColumn);
    // Only reserves room for the rows; InsertRows adds them.
    SetItemCount(static_cast<int>(rows.size()));
    InsertRows(rows, pfnLockTest);
    // The set shown before wins over the argument: with set 2 on screen, a refill asking for set 0
    // still shows set 2.
    return ShowColumnSet(nShownSet != -1 ? nShownSet : DefaultSet(nSet));
}

std::vector<CGameRecord*> CGameRecordListCtrl::WorkingList(const CPtrList& records, BOOL bSortFirst) const
{
    std::vector<CGameRecord*> rows;
    for (POSITION pos = records.GetHeadPosition(); pos;)
        rows.push_back(static_cast<CGameRecord*>(records.GetNext(pos)));
    // The stable sort leaves records that compare equal in the order of the caller's list.
    if (const RECORDCOMPARE pfnCompare = Table().pfnCompare; bSortFirst && pfnCompare)
        std::stable_sort(rows.begin(), rows.end(), [pfnCompare](const CGameRecord* a, const CGameRecord* b) { return pfnCompare(a, b) < 0; });
    return rows;
}

int CGameRecordListCtrl::DefaultSet(int nSet) const
{
    if (nSet != -1)
        return nSet;
    return m_aCustomSet.pIds ? OWN_COLUMN_SET : 0;
}

void CGameRecordListCtrl::InsertRows(const std::vector<CGameRecord*>& records, RECORDLOCKTEST pfnLockTest)
{
    // The lock test is in force only while the rows are inserted; the previous one returns when
    // this method ends.
    CLockTestScope scope(pfnLockTest);
    const int nKey = Table().nKeyColumn;
    for (size_t i = 0; i < records.size(); ++i) {
        CString strText;
        if (records[i])
            records[i]->GetText(nKey, strText);
        // The lock is tested first, so a locked record is crossed whatever the number of checks
        // allowed.
        const int nState = IsRecordLocked(records[i]) ? CHECK_STATE_CROSS : m_nMaxChecked > 1 ? CHECK_STATE_EMPTY : CHECK_STATE_NONE;
        // The item data is the record pointer itself, which RecordAt and the sort read back, so a
        // record must live as long as its row.
        InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_STATE, static_cast<int>(i), strText, INDEXTOSTATEIMAGEMASK(static_cast<UINT>(nState)),
                   LVIS_STATEIMAGEMASK, 0, reinterpret_cast<LPARAM>(records[i]));
    }
}

// Width: the catalogue's characters or the name, whichever needs more.
int CGameRecordListCtrl::InsertRecordColumn(int nPosition, int nId)
{
    const GAMECOLUMN& column = Column(nId);
    // A width of 10 with a 4 cell name gives max(88, 44) = 88 pixels; with a 12 cell name it gives
    // max(88, 108) = 108.
    const int nWidth = std::max(column.nWidth * 8 + 8, TextCells(column.pszName) * 8 + 12);
    return InsertColumn(nPosition, column.pszName ? column.pszName : "", column.nKind == GAME_COLUMN_NUMBER ? LVCFMT_CENTER : LVCFMT_LEFT,
                        nWidth);
}

void CGameRecordListCtrl::DeleteColumnsFrom(int nFirst)
{
    // Each deletion moves the later columns down by one, so the same index is deleted until the
    // call fails. The limit ends the loop should it keep succeeding.
    for (int i = 0; i < MAX_COLUMN_DELETES && DeleteColumn(nFirst); ++i) {
    }
}

BOOL CGameRecordListCtrl::ShowColumnSet(int nSet)
{
    // A set already on screen is not refreshed, neither its columns nor its texts.
    if (nSet == m_nCurrentSet)
        return TRUE;
    // The number is kept even for an absent set; GetColumnId then finds the key column only.
    m_nCurrentSet = nSet;
    DeleteColumnsFrom(1);
    const BYTE* pIds = nullptr;
    int nCount = 0;
    if (!GetColumnSet(nSet, pIds, nCount))
        return TRUE;
    // ID i goes to list column i + 1, since column 0 is the key column; SetSubItemTexts and
    // GetColumnId rely on the same shift.
    for (int i = 0; i < nCount; ++i)
        if (InsertRecordColumn(i + 1, pIds[i]) < 0)
            return FALSE;
    SetSubItemTexts(pIds, nCount);
    return TRUE;
}

void CGameRecordListCtrl::SetSubItemTexts(const BYTE* pIds, int nCount)
{
    for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
        const CGameRecord* pRecord = RecordAt(nRow);
        // A row without a record keeps empty cells.
        for (int i = 0; i < nCount && pRecord; ++i) {
            const GAMECOLUMN& column = Column(pIds[i]);
            CString strText;
            pRecord->GetText(pIds[i], strText);
            // Numbers are padded to one cell less than the column's width, so those that fit all
            // take the same number of cells in the centred column. With width 6, "42" gets three
            // leading spaces.
            SetItemText(nRow, i + 1, column.nKind == GAME_COLUMN_NUMBER ? RightAligned(strText, column.nWidth - 1) : strText);
        }
    }
}

BOOL CGameRecordListCtrl::GetColumnSet(int nSet, const BYTE*& pIds, int& nCount) const
{
    const GAMECOLUMNSET* pSet = nullptr;
    if (nSet == OWN_COLUMN_SET)
        pSet = &m_aCustomSet;
    else if (nSet >= 0 && nSet < Table().nSets)
        pSet = &Table().pSets[nSet];
    // A set without IDs counts as absent, and the caller's pIds and nCount stay untouched.
    if (!pSet || !pSet->pIds)
        return FALSE;
    pIds = pSet->pIds;
    nCount = pSet->nCount;
    return TRUE;
}

int CGameRecordListCtrl::GetColumnId(int nSet, int nListColumn) const
{
    if (nListColumn == 0)
        return Table().nKeyColumn;
    const BYTE* pIds = nullptr;
    int nCount = 0;
    // With the IDs 5 and 7 in the set, list columns 1 and 2 give 5 and 7, and column 3 gives -1.
    if (nListColumn < 0 || !GetColumnSet(nSet, pIds, nCount) || nListColumn > nCount)
        return -1;
    return pIds[nListColumn - 1];
}

// The ID array is not copied and must stay valid while the set is in use. The columns on screen do
// not change here.
void CGameRecordListCtrl::SetOwnColumnSet(int nCount, const BYTE* pIds, LPCTSTR pszName) { m_aCustomSet = {nCount, pIds, pszName}; }

int CGameRecordListCtrl::GetCheckedRecords(CPtrList& list) const
{
    list.RemoveAll();
    const BOOL bSingle = IsSingleSelection();
    for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
        const int nState = GetCheckState(nRow);
        // A single-selection list has no ticks to go by, so the selection counts, except on a
        // crossed row.
        const BOOL bChecked = bSingle ? GetItemState(nRow, LVIS_SELECTED) && nState != CHECK_STATE_CROSS : nState == CHECK_STATE_TICK;
        if (bChecked)
            list.AddTail(RecordAt(nRow));
    }
    return list.GetCount();
}
