/*
 * Exercises a report-style list control: item storage, mouse and keyboard selection, scrolling,
 * sorting and owner drawing. Make builds the parent, the list, two columns and numbered rows, lets
 * the message loop settle and then clears the event log. Input goes through the driver to points
 * taken from ItemPoint, and results come back through Selected and the events the parent records.
 * The owner-draw test builds its own list instead, because it needs other styles and an overridden
 * DrawItem.
 */
#include "controltestutil.h"

#include <string>

#include "platform/backend/displaybackend.h"
#include "platform/backend/keys.h"
#include "platform/window/controls/listctrl.h"
#include "platform/window/controls/scrollbar.h"

namespace {

// Records list-view notifications with the item they name.
class CListParent : public CRecordingParent {
public:
    std::vector<std::pair<UINT, int>> m_events; // (code, item or column)
    // Called by the base class for each notification before its default handling. The code decides
    // which structure lParam points to, so it is tested before the cast; codes not listed here are
    // left out of the log. A column click names its column in iSubItem, the others name a row in
    // iItem.
    void RecordItem(const NMHDR* pHdr) override
    {
        if (pHdr->code == LVN_ITEMCHANGED || pHdr->code == LVN_COLUMNCLICK)
            m_events.push_back({pHdr->code, pHdr->code == LVN_COLUMNCLICK ? reinterpret_cast<const NMLISTVIEW*>(pHdr)->iSubItem
                                                                          : reinterpret_cast<const NMLISTVIEW*>(pHdr)->iItem});
        else if (pHdr->code == NM_CLICK || pHdr->code == NM_DBLCLK)
            m_events.push_back({pHdr->code, reinterpret_cast<const NMITEMACTIVATE*>(pHdr)->iItem});
    }
    bool Saw(UINT nCode, int nItem) const
    {
        return std::find(m_events.begin(), m_events.end(), std::make_pair(nCode, nItem)) != m_events.end();
    }
};

class ListControl : public ::testing::Test {
protected:
    void Make(DWORD dwStyle, int nItems)
    {
        ASSERT_TRUE(m_parent.CreateTopLevel(500, 400));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | dwStyle, CRect(10, 10, 310, 210), &m_parent, 1601));
        m_list.InsertColumn(0, "ファイル名", LVCFMT_LEFT, 150);
        m_list.InsertColumn(1, "タイプ", LVCFMT_RIGHT, 80);
        for (int i = 0; i < nItems; ++i) {
            const std::string s = "顔" + std::to_string(i);
            // Item data is ten times the row number, so a mix-up of data and index shows: row 2
            // carries 20.
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, s.c_str(), 0, 0, 0, i * 10);
            m_list.SetItemText(i, 1, std::to_string(i).c_str());
        }
        m_driver.RunUntilIdle();
        // Inserting rows may notify too; clearing after the idle run leaves only the events that
        // the test itself causes.
        m_parent.m_events.clear();
    }
    CPoint ItemPoint(int i)
    {
        CRect rc;
        // The rectangle is read at each call, so the point follows scrolling; the row has to be in
        // view for a click to hit it.
        m_list.GetItemRect(i, &rc, LVIR_LABEL);
        return CRecordingParent::ScreenPoint(m_list, rc.CenterPoint());
    }
    std::vector<int> Selected() const
    {
        std::vector<int> v;
        // GetNextSelectedItem returns the current item and moves pos on; pos becomes null after
        // the last one, and is null at once when nothing is selected.
        for (POSITION pos = m_list.GetFirstSelectedItemPosition(); pos;) v.push_back(m_list.GetNextSelectedItem(pos));
        return v;
    }
    CUiDriver m_driver;
    CListParent m_parent;
    CListCtrl m_list;
};

TEST_F(ListControl, ItemsKeepTextDataAndStates)
{
    Make(0, 3);
    EXPECT_EQ(m_list.GetItemCount(), 3);
    EXPECT_STREQ(m_list.GetItemText(1, 0), "顔1");
    EXPECT_STREQ(m_list.GetItemText(2, 1), "2");
    EXPECT_EQ(m_list.GetItemData(2), 20u);
    char buf[4];
    // "顔1" needs four bytes and a terminator. The buffer of four leaves three for text, exactly
    // the first character.
    m_list.GetItemText(1, 0, buf, sizeof buf); // "顔" is three bytes: no room for a cut character
    EXPECT_STREQ(buf, "顔");
    // The state image index is kept in bits 12 to 15 of the item state, so index 2 becomes 0x2000.
    // The mask keeps the other state bits unchanged.
    m_list.SetItemState(1, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    EXPECT_EQ(STATEIMAGEMASKTOINDEX(m_list.GetItemState(1, LVIS_STATEIMAGEMASK)), 2u);
    EXPECT_TRUE(m_parent.Saw(LVN_ITEMCHANGED, 1));
    EXPECT_TRUE(m_list.DeleteItem(0));
    EXPECT_STREQ(m_list.GetItemText(0, 0), "顔1");
    // The mask names the fields that GetColumn has to fill in; only width and format are asked
    // for.
    LVCOLUMN lvc{LVCF_WIDTH | LVCF_FMT, 0, 0, nullptr, 0, 0};
    ASSERT_TRUE(m_list.GetColumn(1, &lvc));
    EXPECT_EQ(lvc.cx, 80);
    EXPECT_EQ(lvc.fmt, LVCFMT_RIGHT);
}

TEST_F(ListControl, ClicksSelectAndNotify)
{
    Make(LVS_SINGLESEL | LVS_SHOWSELALWAYS, 5);
    m_driver.Click(ItemPoint(2));
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_TRUE(m_parent.Saw(LVN_ITEMCHANGED, 2));
    EXPECT_TRUE(m_parent.Saw(NM_CLICK, 2));
    EXPECT_EQ(m_list.HitTest(CPoint(5, 2)), -1) << "the header";
    CRect rc;
    m_list.GetItemRect(3, &rc, LVIR_BOUNDS);
    UINT nFlags = 0;
    EXPECT_EQ(m_list.HitTest(rc.CenterPoint(), &nFlags), 3);
    EXPECT_TRUE(nFlags & LVHT_ONITEM);

    m_driver.DoubleClick(ItemPoint(4));
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_TRUE(m_parent.Saw(NM_DBLCLK, 4));

    m_list.GetItemRect(0, &rc, LVIR_BOUNDS);
    // Five pixels above the first row is inside the header, and x = 200 falls in column 1, which
    // covers 150 to 230.
    m_driver.Click(CRecordingParent::ScreenPoint(m_list, CPoint(200, rc.top - 5)));
    EXPECT_TRUE(m_parent.Saw(LVN_COLUMNCLICK, 1));
}

TEST_F(ListControl, KeyboardMovesTheSelectionAndScrolls)
{
    Make(LVS_SINGLESEL, 40);
    m_driver.Click(ItemPoint(0));
    const int nPage = m_list.GetCountPerPage();
    // The steps below need a page of several rows and a list longer than one page.
    ASSERT_GT(nPage, 2);
    ASSERT_LT(nPage, 40);
    EXPECT_TRUE(m_list.GetStyle() & WS_VSCROLL);
    struct Step {
        UINT nKey;
        int nSelected;
    };
    // Each step starts where the previous one ended. From row 0 the first page down goes to the
    // last row of the page, the second moves on by a page less one row: with 8 rows per page that
    // is 7, then 14.
    const Step steps[] = {{VK_DOWN, 1}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_END, 39}, {VK_HOME, 0}, {VK_NEXT, nPage - 1}, {VK_NEXT, 2 * nPage - 2}};
    for (const Step& s : steps) {
        m_driver.PressKey(s.nKey);
        EXPECT_EQ(Selected(), std::vector<int>{s.nSelected}) << s.nKey;
        const int nTop = m_list.GetTopIndex();
        EXPECT_TRUE(s.nSelected >= nTop && s.nSelected < nTop + nPage) << s.nKey;
    }
    m_driver.PressKey(VK_END);
    // At the end the last page is full: with 8 rows per page the top row is 32, and the scroll bar
    // has to agree with it.
    EXPECT_EQ(m_list.GetTopIndex(), 40 - nPage);
    EXPECT_EQ(GetScrollPos(m_list, SB_VERT), 40 - nPage);
}

TEST_F(ListControl, MultipleSelectionWithControlAndShift)
{
    Make(0, 6);
    m_driver.Click(ItemPoint(1));
    // Shift extends the selection from the clicked row 1, so two steps down cover rows 1 to 3.
    m_driver.PressKey(VK_DOWN, KEYMOD_SHIFT);
    m_driver.PressKey(VK_DOWN, KEYMOD_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
    m_driver.PressKey(VK_DOWN, KEYMOD_CONTROL); // moves the focus only
    // The focus is now on row 4, and Control with Space adds that row without clearing the others.
    m_driver.PressKey(VK_SPACE, KEYMOD_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
    // Without a modifier the selection collapses to the row below the focus.
    m_driver.PressKey(VK_DOWN);
    EXPECT_EQ(Selected(), std::vector<int>{5});
    EXPECT_EQ(m_list.GetSelectedCount(), 1u);
}

// The callbacks receive the item data, not row indexes; a positive answer puts b first.
int CompareDescending(LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(b - a); }
// With the data used here, all multiples of 10, the remainder is 0 and the answer is -2 for every
// pair, so each item claims to come before the other.
int CompareInconsistently(LPARAM a, LPARAM b, LPARAM) { return static_cast<int>((a * 7 + b * 3) % 5) - 2; }

TEST_F(ListControl, SortItemsOrdersByTheCallbackAndSurvivesABadOne)
{
    Make(0, 5);
    ASSERT_TRUE(m_list.SortItems(CompareDescending, 0));
    for (int i = 0; i < 5; ++i) {
        // Text and data must move together: after sorting, row 0 holds 40 and "顔4".
        EXPECT_EQ(m_list.GetItemData(i), static_cast<DWORD_PTR>((4 - i) * 10));
        EXPECT_STREQ(m_list.GetItemText(i, 0), ("顔" + std::to_string(4 - i)).c_str());
    }
    ASSERT_TRUE(m_list.SortItems(CompareInconsistently, 0)); // inconsistent answers: some order, nothing lost
    std::vector<DWORD_PTR> data;
    for (int i = 0; i < 5; ++i) data.push_back(m_list.GetItemData(i));
    // Sorting the collected data makes the check independent of the order the list ended up with.
    std::sort(data.begin(), data.end());
    EXPECT_EQ(data, (std::vector<DWORD_PTR>{0, 10, 20, 30, 40}));
}

// Owner-drawn rows come to the list object's DrawItem with their states.
class COwnerList : public CListCtrl {
public:
    std::vector<std::pair<UINT, UINT>> m_draws; // (item, state)
    void DrawItem(LPDRAWITEMSTRUCT p) override { m_draws.push_back({p->itemID, p->itemState}); }
};

TEST_F(ListControl, OwnerDrawnRowsWithStateImages)
{
    ASSERT_TRUE(m_parent.CreateTopLevel());
    COwnerList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                            CRect(0, 0, 200, 200), &m_parent, 1601));
    CImageList states;
    // The image size drives the layout checked below: the height of 20 sets the row height and the
    // width of 16 the start of the label.
    ASSERT_TRUE(states.Create(16, 20, ILC_COLOR24 | ILC_MASK, 3, 1));
    list.SetImageList(&states, LVSIL_STATE);
    list.InsertColumn(0, "", LVCFMT_LEFT, 180);
    list.InsertItem(LVIF_TEXT | LVIF_STATE, 0, "a", INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK, 0, 0);
    // This row gets no state image, yet its label starts at 16 as well, so the space is kept for
    // every row.
    list.InsertItem(1, "b");
    CRect rc0, rc1;
    list.GetItemRect(0, &rc0, LVIR_BOUNDS);
    list.GetItemRect(1, &rc1, LVIR_LABEL);
    EXPECT_EQ(rc0.top, 0) << "no header";
    EXPECT_EQ(rc0.Height(), 20) << "rows as high as the state images";
    EXPECT_EQ(rc1.left, 16) << "the label follows the state image";
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.m_draws.clear();
    m_driver.RunUntilIdle();
    // The whole state is compared, so the selected row must carry ODS_SELECTED and nothing else;
    // the list has not been given the focus.
    EXPECT_NE(std::find(list.m_draws.begin(), list.m_draws.end(), std::make_pair(1u, static_cast<UINT>(ODS_SELECTED))), list.m_draws.end());
    EXPECT_NE(std::find(list.m_draws.begin(), list.m_draws.end(), std::make_pair(0u, 0u)), list.m_draws.end());
}

} // namespace
