// Shared pieces of the game list tests: a parent window with a list, points of rows and column
// headers, the rows' check states, and pixel searches in what the screen shows.
#pragma once

#include <vector>

#include "platform/controltestutil.h"
#include "ui/gamelistctrl.h"

class GameListTest : public ::testing::Test {
protected:
    // The parent is painted before the lists come, so that its background never covers them.
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateTopLevel(500, 400));
        m_driver.RunUntilIdle();
    }

    // A visible list at (10, 10) - (330, 230) of the parent, control 1601.
    void CreateList(CGameListCtrl& list, DWORD dwStyle = 0)
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | dwStyle, CRect(10, 10, 330, 230), &m_parent, 1601));
    }
    static CPoint RowPoint(const CListCtrl& list, int nRow)
    {
        CRect rc;
        list.GetItemRect(nRow, &rc, LVIR_LABEL);
        return CRecordingParent::ScreenPoint(list, rc.CenterPoint());
    }
    static CPoint HeaderPoint(const CListCtrl& list, int nColumn)
    {
        CRect rcRow;
        list.GetItemRect(0, &rcRow, LVIR_BOUNDS);
        int x = 0;
        for (int i = 0; i < nColumn; ++i) x += list.GetColumnWidth(i);
        return CRecordingParent::ScreenPoint(list, CPoint(x + list.GetColumnWidth(nColumn) / 2, rcRow.top - 4));
    }
    static std::vector<int> States(const CGameListCtrl& list)
    {
        std::vector<int> states;
        for (int i = 0; i < list.GetItemCount(); ++i) states.push_back(list.GetCheckState(i));
        return states;
    }
    int Beeps() { return m_driver.Backend().GetBeepCount(); }
    // A left click with Shift held.
    void ShiftClick(CPoint ptScreen)
    {
        CHeadlessBackend& backend = m_driver.Backend();
        BackendEvent ev;
        ev.window = backend.GetZOrder().back();
        const CRect rcNative = backend.FindWindow(ev.window)->rc;
        ev.pt = CPoint(ptScreen.x - rcNative.left, ptScreen.y - rcNative.top);
        ev.nModifiers = KEYMOD_SHIFT;
        for (BackendEventType type : {BackendEventType::MouseMove, BackendEventType::MouseDown, BackendEventType::MouseUp}) {
            ev.type = type;
            ev.button = type == BackendEventType::MouseMove ? MouseButton::None : MouseButton::Left;
            backend.InjectEvent(ev);
        }
        m_driver.RunUntilIdle();
    }
    // How many pixels of the client rectangle rc of hWnd are shown in the colour.
    int CountShown(HWND hWnd, const CRect& rc, COLORREF cr)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) n += m_driver.ShownPixel(hWnd, CPoint(x, y)) == Shown(cr);
        return n;
    }

    CUiDriver m_driver;
    CRecordingParent m_parent;
};
