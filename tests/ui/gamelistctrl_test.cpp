/*
 * Drives a checkable list with simulated keys and mouse input, then compares the rows' check
 * states, the selection, the number of beeps and the colours on screen. In the expected lists 0
 * means no check image, 1 an empty box, 2 a tick and 3 a cross. Most tests begin with Make, which
 * builds and focuses the fixture's list; its first argument is the maximum number of ticks, and a
 * maximum of 1 turns the list into a plain single-selection one. Input is aimed at screen points
 * worked out from the row rectangles, and painting must have finished before pixels are read.
 */
#include <functional>
#include <string>

#include "gamelisttest.h"
#include "platform/backend/keys.h"
#include "ui/checkstatebitmap.h"

namespace {

// Five rows "田0" - "田4" with two columns, checked up to nMax; row nCrossed (if any) crossed.
class GameListCtrlTest : public GameListTest {
protected:
    void Make(int nMax, int nCrossed = -1)
    {
        CreateList(m_list);
        // The mode comes before the columns, because column 0 is widened by the state images'
        // width when it is inserted.
        m_list.SetCheckMode(nMax, FALSE);
        m_list.InsertColumn(0, "名前", LVCFMT_LEFT, 100);
        m_list.InsertColumn(1, "数", LVCFMT_RIGHT, 60);
        for (int i = 0; i < 5; ++i) {
            // The cross wins over the mode: Make(5, 1) gives row 1 state 3 and the others 1, while
            // Make(1) gives all rows 0.
            const int nState = i == nCrossed ? CHECK_STATE_CROSS : nMax > 1 ? CHECK_STATE_EMPTY : CHECK_STATE_NONE;
            m_list.InsertItem(LVIF_TEXT | LVIF_STATE, i, ("田" + std::to_string(i)).c_str(), INDEXTOSTATEIMAGEMASK(nState),
                              LVIS_STATEIMAGEMASK, 0, 0);
            m_list.SetItemText(i, 1, "田田");
        }
        m_driver.RunUntilIdle(); // painted before the focus repaints the focused rows at once
        m_list.SetFocus();
        m_driver.RunUntilIdle();
    }
    // Adds to the selection: only the rows named are touched, so rows selected earlier stay
    // selected in a multiple-selection list.
    void Select(std::initializer_list<int> rows)
    {
        for (int i : rows) m_list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    // The end is a screen point and not a row, so a drag may finish below the last row. Only one
    // mouse move is sent, so the list itself has to fill in the rows between start and end.
    void Drag(int nFrom, CPoint ptTo)
    {
        m_driver.ButtonDown(RowPoint(m_list, nFrom));
        m_driver.MoveMouse(ptTo);
        m_driver.ButtonUp(ptTo);
    }
    CGameListCtrl m_list;
};

using CheckStates = std::vector<int>;

TEST_F(GameListCtrlTest, CheckModeMakesTheStateImagesAndTheSelectionMode)
{
    struct Case {
        int nMax;
        BOOL bForce;
        BOOL bSingle;
        int cxState;
    };
    // A maximum above 1, or the force flag, gives multiple selection and 16-pixel images, so
    // column 0 becomes 116 wide. Otherwise the list is single-selection and the column grows by
    // only 2, to 102.
    for (const Case& c : {Case{1, FALSE, TRUE, 2}, Case{3, FALSE, FALSE, 16}, Case{1, TRUE, FALSE, 16}, Case{0, FALSE, TRUE, 2}}) {
        CGameListCtrl list;
        // Created as a small-icon list so that the report style checked below can only come from
        // SetCheckMode.
        CreateList(list, LVS_SMALLICON);
        list.SetCheckMode(c.nMax, c.bForce);
        EXPECT_EQ(list.IsSingleSelection(), c.bSingle) << c.nMax;
        EXPECT_EQ(list.GetStyle() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED), LVS_REPORT | LVS_OWNERDRAWFIXED);
        list.InsertColumn(0, "名前", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "数", LVCFMT_LEFT, 60);
        EXPECT_EQ(list.GetColumnWidth(0), 100 + c.cxState) << "the state images' width is added to column 0";
        EXPECT_EQ(list.GetColumnWidth(1), 60);
    }
}

TEST_F(GameListCtrlTest, SpaceChecksUpToTheMaximumBeepsOnceAndDeselects)
{
    Make(3);
    // One row more than the maximum of 3: rows 0 to 2 are ticked and row 3 is refused, which gives
    // the single beep.
    Select({0, 1, 2, 3});
    const int nBeeps = Beeps();
    m_driver.PressKey(VK_SPACE);
    EXPECT_EQ(States(m_list), (CheckStates{2, 2, 2, 1, 1}));
    EXPECT_EQ(Beeps(), nBeeps + 1);
    EXPECT_EQ(m_list.GetSelectedCount(), 0u);
    EXPECT_EQ(m_list.GetCheckedCount(), 3);

    Select({1, 3});
    m_driver.PressKey(VK_SPACE); // unticks 1 first, so 3 fits
    EXPECT_EQ(States(m_list), (CheckStates{2, 1, 2, 2, 1}));
    EXPECT_EQ(Beeps(), nBeeps + 1);
}

TEST_F(GameListCtrlTest, SetCheckAnswersTheChange)
{
    // At most two ticks, with row 4 crossed.
    Make(2, 4);
    struct Case {
        int nRow;
        int nCount;
        int nKind;
        int nResult;
    };
    // The caller supplies the number of rows already ticked. With a maximum of 2, row 1 is refused
    // at a count of 2 and ticked at 1. The result is 1 for a new tick, -1 for one removed and 0
    // for no change, which also covers crossed rows, the unknown kind 3 and the missing row 9. The
    // rows run in order on one list, each starting from the state the last one left.
    const Case cases[] = {
        {0, 0, CHECK_TOGGLE, 1}, {0, 1, CHECK_SET, 0},   {0, 1, CHECK_TOGGLE, -1}, {0, 0, CHECK_CLEAR, 0},
        {1, 2, CHECK_SET, 0},    {1, 1, CHECK_SET, 1},   {4, 0, CHECK_SET, 0},     {4, 0, CHECK_CLEAR, 0},
        {2, 0, 3, 0},            {9, 0, CHECK_SET, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_list.SetCheck(c.nRow, c.nCount, c.nKind), c.nResult) << c.nRow << " " << c.nCount << " " << c.nKind;
    EXPECT_EQ(States(m_list), (CheckStates{1, 2, 1, 1, 3}));
}

TEST_F(GameListCtrlTest, CrossedRowsAreUntouchedByEveryInput)
{
    struct Input {
        const char* pszName;
        std::function<void()> act;
        int nRefusals; // each refusing ApplyCheck beeps once
    };
    // Where other rows are involved they may change; only the crossed row 1 must stay as it is.
    // Starting a drag on it is refused twice, once for the press and once for the spread.
    const Input inputs[] = {
        {"click", [this] { m_driver.Click(RowPoint(m_list, 1)); }, 1},
        {"space", [this] { Select({0, 1}); m_driver.PressKey(VK_SPACE); }, 1},
        {"ctrl+a", [this] { m_driver.PressKey('A', KEYMOD_CONTROL); }, 1},
        {"drag over it", [this] { Drag(0, RowPoint(m_list, 3)); }, 1},
        {"drag from it", [this] { Drag(1, RowPoint(m_list, 3)); }, 2},
        {"shift click over it", [this] { m_driver.Click(RowPoint(m_list, 0)); ShiftClick(RowPoint(m_list, 2)); }, 1},
    };
    for (const Input& input : inputs) {
        Make(5, 1);
        const int nBeeps = Beeps();
        input.act();
        EXPECT_EQ(m_list.GetCheckState(1), CHECK_STATE_CROSS) << input.pszName;
        EXPECT_EQ(Beeps(), nBeeps + input.nRefusals) << input.pszName;
        // Lets the next round create the same list object again with fresh rows.
        m_list.DestroyWindow();
    }
}

// Clicks on the same row twice in a row would make a double click, which only selects.
TEST_F(GameListCtrlTest, ClicksToggleAndDragsSpreadTheAnchorsNewState)
{
    Make(5);
    m_driver.Click(RowPoint(m_list, 0));
    m_driver.Click(RowPoint(m_list, 4));
    EXPECT_EQ(States(m_list), (CheckStates{2, 1, 1, 1, 2}));
    m_driver.Click(RowPoint(m_list, 0));
    EXPECT_EQ(States(m_list), (CheckStates{1, 1, 1, 1, 2}));
    EXPECT_EQ(m_list.GetSelectedCount(), 0u);

    // The press ticks row 1, and that new state, not a toggle, is given to rows 2 and 3. Row 4 was
    // ticked before and is not reached.
    Drag(1, RowPoint(m_list, 3));
    EXPECT_EQ(States(m_list), (CheckStates{1, 2, 2, 2, 2}));
    Drag(3, RowPoint(m_list, 2)); // upwards: row 3 unticked, and so row 2
    EXPECT_EQ(States(m_list), (CheckStates{1, 2, 1, 1, 2}));
    CRect rcLast;
    m_list.GetItemRect(4, &rcLast, LVIR_LABEL);
    // The press ticks row 0, and the drag ends 30 pixels under row 4, where there is no row.
    Drag(0, CRecordingParent::ScreenPoint(m_list, CPoint(rcLast.CenterPoint().x, rcLast.bottom + 30)));
    EXPECT_EQ(States(m_list), (CheckStates{2, 2, 2, 2, 2})) << "below the rows reaches the last row";
    EXPECT_EQ(m_list.GetSelectedCount(), 0u);
}

TEST_F(GameListCtrlTest, ShiftClickSpreadsTheAnchorsState)
{
    Make(5);
    // A plain click ticks row 1 and makes it the anchor for the Shift click that follows.
    m_driver.Click(RowPoint(m_list, 1));
    ShiftClick(RowPoint(m_list, 3));
    EXPECT_EQ(States(m_list), (CheckStates{1, 2, 2, 2, 1}));
    ShiftClick(RowPoint(m_list, 2)); // the anchor (3) is ticked: 2 .. 3 stay ticked
    EXPECT_EQ(States(m_list), (CheckStates{1, 2, 2, 2, 1}));
}

TEST_F(GameListCtrlTest, CtrlAChecksAllUntilTheMaximumThenUnchecksAll)
{
    Make(5);
    m_driver.Click(RowPoint(m_list, 2));
    const int nBeeps = Beeps();
    m_driver.PressKey('A');
    EXPECT_EQ(States(m_list), (CheckStates{1, 1, 2, 1, 1})) << "A alone does nothing";
    // The maximum equals the number of rows, so all five can be ticked without a refusal. The
    // second press finds the maximum reached and clears them.
    m_driver.PressKey('A', KEYMOD_CONTROL);
    EXPECT_EQ(States(m_list), (CheckStates{2, 2, 2, 2, 2}));
    EXPECT_EQ(Beeps(), nBeeps) << "a row that is ticked already is no refusal";
    m_driver.PressKey('A', KEYMOD_CONTROL);
    EXPECT_EQ(States(m_list), (CheckStates{1, 1, 1, 1, 1}));
    EXPECT_EQ(m_list.GetSelectedCount(), 0u);
}

TEST_F(GameListCtrlTest, SingleSelectionListsOnlySelect)
{
    Make(1);
    m_driver.Click(RowPoint(m_list, 2));
    m_driver.PressKey(VK_SPACE);
    m_driver.PressKey('A', KEYMOD_CONTROL);
    // The press selects row 1 in place of row 2, and moving on to row 3 does not carry the
    // selection along.
    m_driver.ButtonDown(RowPoint(m_list, 1));
    m_driver.MoveMouse(RowPoint(m_list, 3));
    m_driver.ButtonUp(RowPoint(m_list, 3));
    EXPECT_EQ(States(m_list), (CheckStates{0, 0, 0, 0, 0}));
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 1);
    // No row has a tick, so in this mode the checked count follows the selection.
    EXPECT_EQ(m_list.GetCheckedCount(), 1);
}

TEST_F(GameListCtrlTest, RowsShowTheirStateInTextColourAndCheckImage)
{
    Make(5, 1);
    // Prepares one row of each kind: 0 ticked, 1 crossed, 2 selected and focused, 3 plain.
    m_list.SetCheck(0, 0, CHECK_SET);
    m_list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_driver.RunUntilIdle();
    struct Case {
        int nRow;
        COLORREF crText;
        COLORREF crMark;
    };
    const Case cases[] = {{0, RGB(248, 224, 128), CHECK_TICK_COLOR},
                          {1, RGB(128, 128, 128), CHECK_CROSS_COLOR},
                          {2, RGB(160, 248, 192), CHECK_BOX_COLOR},
                          {3, RGB(232, 232, 224), CHECK_BOX_COLOR}};
    for (const Case& c : cases) {
        CRect rcLabel, rcRow;
        m_list.GetItemRect(c.nRow, &rcLabel, LVIR_LABEL);
        m_list.GetItemRect(c.nRow, &rcRow, LVIR_BOUNDS);
        EXPECT_GT(CountShown(m_list, rcLabel, c.crText), 0) << c.nRow;
        // The first 16 pixels of a row hold its check image. The mask colour must not show there,
        // or the image would have been drawn without its transparency.
        EXPECT_GT(CountShown(m_list, CRect(rcRow.left, rcRow.top, rcRow.left + 16, rcRow.bottom), c.crMark), 0) << c.nRow;
        EXPECT_EQ(CountShown(m_list, CRect(rcRow.left, rcRow.top, rcRow.left + 16, rcRow.bottom), CHECK_TRANSPARENT), 0);
        // The columns end at 116 + 60 = 176, so this point is past them but still inside the list;
        // the row's background has to reach that far.
        EXPECT_EQ(m_driver.ShownPixel(m_list, CPoint(rcRow.right + 20, rcRow.top + 2)), Shown(RGB(24, 24, 24))) << "the full row";
    }
}

TEST_F(GameListCtrlTest, SingleSelectionShowsTheSelectionInTheCheckedColourWithoutImages)
{
    Make(1);
    m_list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    m_driver.RunUntilIdle();
    CRect rcLabel, rcRow;
    m_list.GetItemRect(3, &rcLabel, LVIR_LABEL);
    m_list.GetItemRect(3, &rcRow, LVIR_BOUNDS);
    // The same colour as a ticked row's text in the test above: here, selecting is the same as
    // checking.
    EXPECT_GT(CountShown(m_list, rcLabel, RGB(248, 224, 128)), 0);
    // Column 0 has only 2 extra pixels in this mode, and no box may appear in them.
    EXPECT_EQ(CountShown(m_list, CRect(rcRow.left, rcRow.top, rcRow.left + 2, rcRow.bottom), CHECK_BOX_COLOR), 0);
}

TEST_F(GameListCtrlTest, TheSelectionHighlightLeavesWithTheFocus)
{
    Make(5);
    Select({2});
    m_driver.RunUntilIdle();
    CRect rcLabel;
    m_list.GetItemRect(2, &rcLabel, LVIR_LABEL);
    const COLORREF crHighlight = RGB(160, 248, 192);
    // Makes sure the highlight was there at first; otherwise finding none after the focus has left
    // would prove nothing.
    ASSERT_GT(CountShown(m_list, rcLabel, crHighlight), 0);
    m_parent.SetFocus();
    m_driver.RunUntilIdle();
    EXPECT_EQ(CountShown(m_list, rcLabel, crHighlight), 0);
    // Nothing is selected again, so the colour returns only if the row stayed selected while the
    // focus was away.
    m_list.SetFocus();
    m_driver.RunUntilIdle();
    EXPECT_GT(CountShown(m_list, rcLabel, crHighlight), 0);
}

} // namespace
