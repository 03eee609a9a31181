/*
 * Runs CompareRecords over a table of record pairs and checks the sign of the result. Each test
 * record reports whatever kind of key, value and text the case gives it, which stands for any
 * column. A pair is compared ascending, descending, and ascending with the records swapped.
 */
#include <gtest/gtest.h>

#include "ui/recordcompare.h"
#include "ui/recordhooks.h"

namespace {

// A record whose key for every column is given: its kind, its value (for text keys: -1, or else
// the text, null for none) and the column text.
class CKeyRecord : public CGameRecord {
public:
    CKeyRecord(int nKind, int nValue, const char* pszKey = nullptr, const char* pszText = "", BOOL bValid = TRUE)
        : m_nKind(nKind), m_nValue(nValue), m_pszKey(pszKey), m_strText(pszText), m_bValid(bValid)
    {
    }
    BOOL IsValid() const override { return m_bValid; }
    // A text key with -1 sets the kind itself and returns -1, bypassing ReportTextKey. An integer
    // record reports no kind, which relies on integer being the default.
    int GetValue(int) const override
    {
        if (m_nKind == RECORD_KEY_TEXT && m_nValue != -1) return ReportTextKey(m_pszKey);
        if (m_nKind != RECORD_KEY_INTEGER) SetRecordKeyKind(m_nKind);
        return m_nValue;
    }
    int GetText(int, CString& out) const override
    {
        out = m_strText;
        return out.GetLength();
    }

private:
    int m_nKind;
    int m_nValue;
    // Not copied, so the text must outlive the record; the cases pass literals.
    const char* m_pszKey;
    CString m_strText;
    BOOL m_bValid;
};

CKeyRecord Integer(int n, const char* pszText = "") { return CKeyRecord(RECORD_KEY_INTEGER, n, nullptr, pszText); }
// The 0 is a placeholder: any value but -1 makes GetValue report the text.
CKeyRecord Text(const char* psz) { return CKeyRecord(RECORD_KEY_TEXT, 0, psz); }
CKeyRecord Grouped(int n) { return CKeyRecord(RECORD_KEY_GROUPED, n); }

struct Case {
    const char* pszName;
    CKeyRecord first;
    CKeyRecord second;
    int nAscending;  // sign of the comparison ascending
    int nDescending; // and descending
};

// Only the direction of a comparison is fixed, not its size.
int Sign(int n) { return (n > 0) - (n < 0); }

TEST(CompareRecords, OrdersByTheKindOfKeyTheRecordsReport)
{
    // Rows with 1 in both directions hold keys that stay last even when the order is reversed. One
    // record without a value is enough to compare both by their texts, as in the fifth row, where
    // the other one has 7.
    const Case cases[] = {
        {"integers: larger first ascending", Integer(9), Integer(3), -1, 1},
        {"equal integers", Integer(4), Integer(4), 0, 0},
        {"unset last", Integer(RECORD_VALUE_UNSET), Integer(5), 1, 1},
        {"unset and unset", Integer(RECORD_VALUE_UNSET), Integer(RECORD_VALUE_UNSET), 0, 0},
        {"no value: the texts", Integer(RECORD_NO_VALUE, "abc"), Integer(7, "abd"), -1, 1},
        {"texts", Text("abc"), Text("abd"), -1, 1},
        {"texts are case-sensitive bytes", Text("B"), Text("a"), -1, 1},
        {"-1 after every text", CKeyRecord(RECORD_KEY_TEXT, -1), Text("z"), 1, 1},
        {"-1 after no text", CKeyRecord(RECORD_KEY_TEXT, -1), Text(nullptr), 1, 1},
        {"no text after a text", Text(nullptr), Text("a"), 1, 1},
        {"two -1", CKeyRecord(RECORD_KEY_TEXT, -1), CKeyRecord(RECORD_KEY_TEXT, -1), 0, 0},
        {"groups: 10000 and more first ascending", Grouped(12000), Grouped(5), -1, 1},
        {"equal within a group", Grouped(12000), Grouped(99999), 0, 0},
        {"no value after the groups", Grouped(RECORD_NO_VALUE), Grouped(5), 1, 1},
        {"unset after no value", Grouped(RECORD_VALUE_UNSET), Grouped(RECORD_NO_VALUE), 1, 1},
        {"an invalid record has the key 0", CKeyRecord(RECORD_KEY_INTEGER, 50, nullptr, "", FALSE), Integer(-3), -1, 1},
        {"an invalid record has no text", CKeyRecord(RECORD_KEY_TEXT, 0, "a", "", FALSE), Text("b"), 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareRecords(&c.first, &c.second, 0, FALSE)), c.nAscending) << c.pszName;
        EXPECT_EQ(Sign(CompareRecords(&c.first, &c.second, 0, TRUE)), c.nDescending) << c.pszName;
        // Swapping the records must negate the result, or a sort would depend on the order in
        // which it meets them.
        EXPECT_EQ(Sign(CompareRecords(&c.second, &c.first, 0, FALSE)), -c.nAscending) << c.pszName;
    }
}

} // namespace
