/*
 * Orders two records by first collecting both keys and then choosing the comparison from the key
 * kind. The kind is shared state, reset before the keys are read, so the last kind a record sets
 * applies to both keys. A reported text is taken right after its int key, before the next record
 * is asked.
 */
#include "ui/recordcompare.h"

#include <cstring>

#include "ui/recordhooks.h"

namespace {

struct SortKey {
    int nValue;
    LPCTSTR pszText; // reported with a text key
};

SortKey ReadKey(const CGameRecord* pRecord, int nColumnId)
{
    // Drops a text left by an earlier report, so a record that reports none cannot inherit it.
    TakeReportedKeyText();
    if (!pRecord || !pRecord->IsValid())
        return {0, nullptr};
    const int nValue = pRecord->GetValue(nColumnId);
    return {nValue, TakeReportedKeyText()};
}

int Sign(int n) { return (n > 0) - (n < 0); }

int Directed(int nOrder, BOOL bDescending) { return bDescending ? -nOrder : nOrder; }

int CompareStrings(LPCTSTR pszFirst, LPCTSTR pszSecond, BOOL bDescending)
{
    return Directed(Sign(std::strcmp(pszFirst, pszSecond)), bDescending);
}

CString ColumnText(const CGameRecord* pRecord, int nColumnId)
{
    CString strText;
    if (pRecord)
        pRecord->GetText(nColumnId, strText);
    return strText;
}

// 0 a text, 1 no text, 2 the key -1.
int TextRank(const SortKey& key) { return key.nValue == -1 ? 2 : key.nValue == 0 || !key.pszText ? 1 : 0; }

int CompareTextKeys(const SortKey& first, const SortKey& second, BOOL bDescending)
{
    const int nFirst = TextRank(first), nSecond = TextRank(second);
    // Ranks ignore the direction: a text against a null text gives 0 - 1 = -1 both ways.
    if (nFirst || nSecond)
        return Sign(nFirst - nSecond);
    return CompareStrings(first.pszText, second.pszText, bDescending);
}

// 0 or 1 the two groups in the order of the direction, 2 no value, 3 unset.
int GroupRank(int nKey, BOOL bDescending)
{
    if (nKey == RECORD_VALUE_UNSET)
        return 3;
    if (nKey == RECORD_NO_VALUE)
        return 2;
    // Key 12000 gives 0 without bDescending and 1 with it; key 500 gives the reverse.
    return (nKey >= 10000) == !bDescending ? 0 : 1;
}

int CompareIntegerKeys(const CGameRecord* pFirst, const CGameRecord* pSecond, int nFirst, int nSecond, int nColumnId, BOOL bDescending)
{
    if (nFirst == RECORD_VALUE_UNSET || nSecond == RECORD_VALUE_UNSET)
        return (nFirst == RECORD_VALUE_UNSET) - (nSecond == RECORD_VALUE_UNSET);
    if (nFirst == RECORD_NO_VALUE || nSecond == RECORD_NO_VALUE)
        return CompareStrings(ColumnText(pFirst, nColumnId), ColumnText(pSecond, nColumnId), bDescending);
    // Keys 5 and 9 give 1 - 0 = 1, so 9 comes first; bDescending turns this into -1.
    return Directed((nFirst < nSecond) - (nFirst > nSecond), bDescending);
}

} // namespace

int CompareRecords(const CGameRecord* pFirst, const CGameRecord* pSecond, int nColumnId, BOOL bDescending)
{
    SetRecordKeyKind(RECORD_KEY_INTEGER);
    const SortKey first = ReadKey(pFirst, nColumnId), second = ReadKey(pSecond, nColumnId);
    switch (GetRecordKeyKind()) {
    case RECORD_KEY_TEXT: return CompareTextKeys(first, second, bDescending);
    case RECORD_KEY_GROUPED: return Sign(GroupRank(first.nValue, bDescending) - GroupRank(second.nValue, bDescending));
    default: return CompareIntegerKeys(pFirst, pSecond, first.nValue, second.nValue, nColumnId, bDescending);
    }
}
