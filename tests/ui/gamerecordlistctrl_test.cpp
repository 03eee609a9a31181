/*
 * Drives a list control over three fixed records and reads back header texts, cell texts, state
 * images and item data. The record class reports a different kind of sort key for each column, so
 * header clicks reach text, integer, grouped and text-fallback ordering. Column sets decide which
 * columns stand beside the name, and a lock test decides which rows are crossed out. The fixture
 * owns the records and hands the control a list of pointers to them. The window must exist before
 * a fill, which the fixture's helper sees to on its first call.
 */
#include <string>

#include "app/facefilecolumns.h"
#include "facedata/facefileentry.h"
#include "gamelisttest.h"
#include "ui/gamerecordlistctrl.h"

namespace {

// Columns: 0 the name (a text key), 1 a number (an integer key), 2 a group (a grouped key),
// 3 an alias (no value: compared by its text).
class CTestRecord : public CGameRecord {
public:
    CTestRecord(const char* pszName, int nNumber, int nGroup, const char* pszAlias)
        : m_strName(pszName), m_nNumber(nNumber), m_nGroup(nGroup), m_strAlias(pszAlias)
    {
    }
    // The key has two parts: the returned number and a kind reported on the side, by ReportTextKey
    // for column 0 and SetRecordKeyKind for column 2. Column 1 reports no kind, which leaves it an
    // integer key. A column without a value makes the comparison fall back on GetText.
    int GetValue(int nColumn) const override
    {
        switch (nColumn) {
        case 0: return ReportTextKey(m_strName);
        case 1: return m_nNumber;
        case 2: SetRecordKeyKind(RECORD_KEY_GROUPED); return m_nGroup;
        default: return RECORD_NO_VALUE;
        }
    }
    int GetText(int nColumn, CString& out) const override
    {
        out = nColumn == 0 ? m_strName : nColumn == 3 ? m_strAlias : FormatString("%d", nColumn == 1 ? m_nNumber : m_nGroup);
        return out.GetLength();
    }
    CString m_strName;
    int m_nNumber;
    int m_nGroup;
    CString m_strAlias;
};

// The number after each name is a width in characters of 8 pixels: 4 gives 4 * 8 + 8 = 40 pixels
// in the first test. A number column pads its text to one character less, so 3 shows as two spaces
// and the digit.
const GAMECOLUMN kColumns[] = {
    {"名前", 10, GAME_COLUMN_TEXT}, {"数", 4, GAME_COLUMN_NUMBER}, {"組", 5, GAME_COLUMN_TEXT}, {"別名", 8, GAME_COLUMN_PLAIN}};
const BYTE kNumberSet[] = {1};
// Sets name only the columns after the first; column 0 is shown in front of whichever set is
// chosen.
const BYTE kGroupAliasSet[] = {2, 3};
// The leading count must match the length of the array beside it.
const GAMECOLUMNSET kSets[] = {{1, kNumberSet, "数"}, {2, kGroupAliasSet, "組"}};

// Smallest first, the reverse of what a first header click does to an integer column. The
// subtraction cannot overflow with the small numbers used here.
int ByNumber(const CGameRecord* a, const CGameRecord* b) { return a->GetValue(1) - b->GetValue(1); }

const GAMECOLUMNSETTABLE kTable{2, kSets, 0, ByNumber};

// The cast holds because the fixture puts nothing but CTestRecord objects in the list.
BOOL LocksB(const CGameRecord* pRecord) { return static_cast<const CTestRecord*>(pRecord)->m_strName == "b"; }
BOOL LocksNothing(const CGameRecord*) { return FALSE; }

class GameRecordListCtrlTest : public GameListTest {
protected:
    GameRecordListCtrlTest()
    {
        // Added in the order of m_records, so after an unsorted fill row i shows m_records[i].
        for (CTestRecord* p : m_records) m_list_of_records.AddTail(p);
    }
    ~GameRecordListCtrlTest() override
    {
        // CPtrList holds bare pointers and deletes nothing, so the records are freed here.
        for (CTestRecord* p : m_records) delete p;
    }
    std::vector<CString> Column(int nColumn) const
    {
        std::vector<CString> texts;
        for (int i = 0; i < m_list.GetItemCount(); ++i) texts.push_back(m_list.GetItemText(i, nColumn));
        return texts;
    }
    std::vector<CString> Headers() const
    {
        std::vector<CString> names;
        char sz[64];
        LVCOLUMN lvc{LVCF_TEXT, 0, 0, sz, sizeof sz, 0};
        // GetColumn fails past the last column, which ends the loop. The text is copied into the
        // vector, so one buffer serves all columns.
        for (int i = 0; m_list.GetColumn(i, &lvc); ++i) names.push_back(sz);
        return names;
    }
    // The window is created on the first call only; later calls refill the same one, which the
    // refill tests depend on. A failed ASSERT_TRUE leaves this helper, not the calling test.
    void Fill(int nMax = 1, int nSet = -1, RECORDLOCKTEST pfnLock = nullptr, BOOL bSortFirst = FALSE)
    {
        if (!m_list.GetSafeHwnd()) CreateList(m_list);
        ASSERT_TRUE(m_list.Fill(m_list_of_records, nMax, pfnLock, nSet, bSortFirst, FALSE));
        m_driver.RunUntilIdle();
    }

    // Each column puts the records in another order, so a sort by the wrong column shows: texts
    // give abc, abd, b, numbers 3, 7, 9, and aliases x, y, z. Only 12000 reaches the upper group;
    // 5 and 80 tie in the lower one.
    std::vector<CTestRecord*> m_records{new CTestRecord("abd", 3, 12000, "y"), new CTestRecord("b", 9, 5, "x"),
                                        new CTestRecord("abc", 7, 80, "z")};
    CPtrList m_list_of_records;
    // The second argument is the size of the array in bytes, not the number of columns.
    CGameRecordListCtrl m_list{kColumns, sizeof kColumns, &kTable, 0};
};

using Texts = std::vector<CString>;

TEST_F(GameRecordListCtrlTest, FillShowsTheKeyColumnAndSetZeroWithRightAlignedNumbers)
{
    Fill();
    EXPECT_EQ(Headers(), (Texts{"名前", "数"}));
    EXPECT_EQ(Column(0), (Texts{"abd", "b", "abc"}));
    EXPECT_EQ(Column(1), (Texts{"  3", "  9", "  7"})) << "right-aligned to the width less one";
    EXPECT_EQ(m_list.GetColumnWidth(0), 10 * 8 + 8 + 2) << "and the state column of a single-selection list";
    EXPECT_EQ(m_list.GetColumnWidth(1), 4 * 8 + 8);
    LVCOLUMN lvc{LVCF_FMT, 0, 0, nullptr, 0, 0};
    m_list.GetColumn(1, &lvc);
    // The header itself is centred; the cells look right-aligned because of their padding.
    EXPECT_EQ(lvc.fmt, LVCFMT_CENTER);
    EXPECT_EQ(reinterpret_cast<CTestRecord*>(m_list.GetItemData(1)), m_records[1]);
    EXPECT_TRUE(m_list.IsSingleSelection());
    // State image 0 means no check box. A list that allows several selections shows 1 for an open
    // row and 3 for a crossed one.
    EXPECT_EQ(States(m_list), (std::vector<int>{0, 0, 0}));
}

TEST_F(GameRecordListCtrlTest, ColumnSetsAndTheOwnSet)
{
    const BYTE ownSet[] = {3, 1};
    struct Case {
        int nSet;
        bool bOwnSet;
        Texts headers;
    };
    // With an own set, -1 picks it and keeps its order, 3 before 1. Asking for the own set when
    // there is none, or for the unknown set 7, leaves the name column alone.
    const Case cases[] = {
        {1, false, {"名前", "組", "別名"}}, {-1, true, {"名前", "別名", "数"}}, {OWN_COLUMN_SET, false, {"名前"}}, {7, false, {"名前"}}};
    for (const Case& c : cases) {
        // A new control for each case, because a refill would keep the set shown before.
        CGameRecordListCtrl list{kColumns, sizeof kColumns, &kTable, 0};
        CreateList(list);
        list.SetOwnColumnSet(2, c.bOwnSet ? ownSet : nullptr, "own");
        ASSERT_TRUE(list.Fill(m_list_of_records, 1, nullptr, c.nSet, FALSE, FALSE));
        std::vector<CString> names;
        char sz[64];
        LVCOLUMN lvc{LVCF_TEXT, 0, 0, sz, sizeof sz, 0};
        for (int i = 0; list.GetColumn(i, &lvc); ++i) names.push_back(sz);
        EXPECT_EQ(names, c.headers) << c.nSet;
    }
}

TEST_F(GameRecordListCtrlTest, ARefillKeepsTheSetShownBefore)
{
    Fill(1, 1);
    EXPECT_TRUE(m_list.ShowColumnSet(0));
    // Set 1 is asked for again, but the set chosen through ShowColumnSet stays.
    Fill(1, 1);
    EXPECT_EQ(Headers(), (Texts{"名前", "数"}));
    EXPECT_EQ(Column(1), (Texts{"  3", "  9", "  7"}));
}

TEST_F(GameRecordListCtrlTest, TheLockTestCrossesRowsOnlyDuringTheFill)
{
    // Puts a known test in place, so that the end can show that Fill swapped in its own and then
    // restored this one.
    ExchangeRecordLockTest(LocksNothing);
    Fill(3, 0, LocksB, TRUE);
    EXPECT_EQ(Column(0), (Texts{"abd", "abc", "b"})) << "sorted first with the table's comparison";
    EXPECT_EQ(States(m_list), (std::vector<int>{1, 1, 3}));
    // The exchange returns the test it replaces, so this line both checks the restored one and
    // leaves none behind for other tests.
    EXPECT_EQ(ExchangeRecordLockTest(nullptr), &LocksNothing);
}

TEST_F(GameRecordListCtrlTest, ColumnIdsOfTheSets)
{
    const BYTE ownSet[] = {3};
    m_list.SetOwnColumnSet(1, ownSet, "own");
    struct Case {
        int nSet;
        int nListColumn;
        int nId;
    };
    // List column 0 has id 0 even in the unknown set 5. Others are looked up one place back:
    // column 2 of set 1 is its second entry, 3. Positions outside the set give -1. No window is
    // needed.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{0, 2, -1}, Case{1, 2, 3}, Case{OWN_COLUMN_SET, 1, 3}, Case{5, 1, -1},
                          Case{5, 0, 0}, Case{1, -1, -1}})
        EXPECT_EQ(m_list.GetColumnId(c.nSet, c.nListColumn), c.nId) << c.nSet << " " << c.nListColumn;
}

TEST_F(GameRecordListCtrlTest, HeaderClicksSortAscendingThenDescendingAndAgain)
{
    Fill(1, 1);
    struct Click {
        int nColumn;
        Texts names;
    };
    // Each click sorts the rows the previous one left, so the sequence matters. The first click on
    // column 1 starts from abc, abd, b: abd leads with 12000, while abc and b tie and keep their
    // order. The second click moves abd last and again keeps the tied pair.
    const Click clicks[] = {
        {0, {"abc", "abd", "b"}}, // texts ascending
        {0, {"b", "abd", "abc"}},
        {0, {"abc", "abd", "b"}},
        {1, {"abd", "abc", "b"}}, // groups: 10000 and more first, equal within a group
        {1, {"abc", "b", "abd"}},
        {2, {"b", "abd", "abc"}}, // no value: the alias texts x, y, z
    };
    for (const Click& c : clicks) {
        m_driver.Click(HeaderPoint(m_list, c.nColumn));
        m_driver.AdvanceTime(1000); // no double click
        EXPECT_EQ(Column(0), c.names) << c.nColumn;
    }
}

TEST_F(GameRecordListCtrlTest, AnIntegerColumnShowsLargerNumbersFirstOnTheFirstClick)
{
    Fill(1, 0);
    m_driver.Click(HeaderPoint(m_list, 1));
    EXPECT_EQ(Column(1), (Texts{"  9", "  7", "  3"}));
    // Set 0 shows two columns, so index 2 is refused and the rows stay as they were.
    EXPECT_FALSE(m_list.SortByColumn(2, FALSE)) << "no such column";
    EXPECT_EQ(Column(1), (Texts{"  9", "  7", "  3"}));
}

TEST_F(GameRecordListCtrlTest, CheckedRecordsInRowOrder)
{
    Fill(3, 0, LocksB);
    // Row -1 addresses every row, so all three are selected before the check is applied.
    m_list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    m_list.ApplyCheck(CHECK_SET);
    CPtrList checked;
    // A leftover entry shows that the list is emptied first; otherwise this record would still be
    // at the head.
    checked.AddTail(m_records[1]);
    EXPECT_EQ(m_list.GetCheckedRecords(checked), 2);
    EXPECT_EQ(checked.GetHead(), m_records[0]);
    EXPECT_EQ(checked.GetTail(), m_records[2]);

    // In a single-selection list the selected row counts as the checked one, unless it is crossed.
    Fill(1, 0, LocksB);
    for (int nRow : {1, 2}) {
        m_list.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(m_list.GetCheckedRecords(checked), nRow == 2 ? 1 : 0) << "a crossed row is not taken";
    }
    EXPECT_EQ(checked.GetHead(), m_records[2]);
}

TEST(FaceFileList, ShowsTheNameColumnOnlyAndSortsByName)
{
    CUiDriver driver;
    CRecordingParent parent;
    ASSERT_TRUE(parent.CreateTopLevel(300, 300));
    CGameRecordListCtrl list{g_aFaceFileColumns, sizeof g_aFaceFileColumns, &g_faceFileColumnSets, 1};
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, CRect(0, 0, 244, 204), &parent, 1601));
    CPtrList entries;
    // Names sort by byte value, so capitals come before small letters: B.vx, FACE, a.vx, b.vx.
    for (const char* psz : {"b.vx", "FACE", "a.vx", "B.vx"}) entries.AddTail(new CFaceFileEntry(psz, FaceFileHeader{FACE_FILE_MAGIC, 0}));
    ASSERT_TRUE(list.Fill(entries, 1, nullptr, -1, TRUE, FALSE));
    // The list has no header to click, so the sort is called directly.
    ASSERT_TRUE(list.SortByColumn(0, FALSE));
    EXPECT_EQ(list.GetColumnWidth(0), 216 + 2);
    EXPECT_EQ(list.GetColumnWidth(1), 0) << "one column";
    std::vector<CString> names;
    for (int i = 0; i < list.GetItemCount(); ++i) names.push_back(list.GetItemText(i, 0));
    EXPECT_EQ(names, (std::vector<CString>{"B.vx", "FACE", "a.vx", "b.vx"}));
    EXPECT_FALSE(list.SortByColumn(1, FALSE));
    // The entries were allocated above and belong to this test.
    DeleteFaceFileEntries(entries);
}

} // namespace
