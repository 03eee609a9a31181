// CGameRecordListCtrl: a game list filled from a list of records through a column catalogue; shows
// one of the column sets of its column-set table (or a set of its own) and sorts by a clicked
// column. The rows' item data are the records, which the list does not own.
#pragma once

#include <vector>

#include "platform/core/oblist.h"
#include "ui/gamecolumns.h"
#include "ui/gamelistctrl.h"
#include "ui/recordhooks.h"

class CGameRecordListCtrl : public CGameListCtrl {
public:
    // The catalogue holds nCatalogueBytes / sizeof(GAMECOLUMN) entries; a null table has no sets
    // and key column 0. nOption is kept for derived lists.
    CGameRecordListCtrl(const GAMECOLUMN* pColumns, size_t nCatalogueBytes, const GAMECOLUMNSETTABLE* pColumnSets, int nOption);

    // Refills the list with the records (CGameRecord pointers, sorted first with the table's
    // comparison when bSortFirst): check mode, the key column, one row per record (crossed when
    // pfnLockTest locks it, an empty box in lists with more than one check), then the column set
    // shown before, else nSet, else (-1) the own set when present, else set 0.
    BOOL Fill(const CPtrList& records, int nMaxChecked, RECORDLOCKTEST pfnLockTest, int nSet, BOOL bSortFirst, BOOL bForce);
    // Shows the key column and the set's columns; a set that is not there shows the key column only.
    BOOL ShowColumnSet(int nSet);
    // The column IDs of a set of the table or of the own set (OWN_COLUMN_SET); FALSE when absent.
    BOOL GetColumnSet(int nSet, const BYTE*& pIds, int& nCount) const;
    // The column ID in a list column with set nSet shown (the key column for column 0), or -1.
    int GetColumnId(int nSet, int nListColumn) const;
    // Empties list and appends the checked records in row order (single selection: the selected
    // rows that are not crossed); the count.
    int GetCheckedRecords(CPtrList& list) const;
    // The list's own column set; null pIds removes it.
    void SetOwnColumnSet(int nCount, const BYTE* pIds, LPCTSTR pszName);

    // Sorts the rows by the column ID in a list column; FALSE without such a column.
    virtual BOOL SortByColumn(int nListColumn, BOOL bDescending);
    // The column ID a sort uses for a shown column ID: the same here.
    virtual int MapSortColumn(int nColumnId) { return nColumnId; }

protected:
    // A click on a column header sorts by it: ascending, or descending when the same column was
    // sorted ascending by the click before.
    BOOL OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    const GAMECOLUMN* m_pColumns;
    int m_nColumns;
    const GAMECOLUMNSETTABLE* m_pColumnSets;
    int m_nOption;
    int m_nCurrentSet = -1;
    int m_nSortColumn = -1;
    BOOL m_bSortDescending = FALSE; // how the last click sorted m_nSortColumn
    GAMECOLUMNSET m_aCustomSet{0, nullptr, nullptr};

private:
    const GAMECOLUMNSETTABLE& Table() const;
    const GAMECOLUMN& Column(int nId) const;
    // The records in list order, sorted with the table's comparison when asked.
    std::vector<CGameRecord*> WorkingList(const CPtrList& records, BOOL bSortFirst) const;
    int InsertRecordColumn(int nPosition, int nId);
    void DeleteColumnsFrom(int nFirst);
    void InsertRows(const std::vector<CGameRecord*>& records, RECORDLOCKTEST pfnLockTest);
    void SetSubItemTexts(const BYTE* pIds, int nCount);
    int DefaultSet(int nSet) const;
    CGameRecord* RecordAt(int nRow) const { return reinterpret_cast<CGameRecord*>(GetItemData(nRow)); }
};
