// CListViewControl: the "SysListView32" control in report view: columns, items with text, data,
// states and state images, selection, sorting, vertical scrolling, drawing (or owner drawing) and the
// notifications to the parent. Shared by its message, input and painting files.
#pragma once

#include <string>
#include <vector>

#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/control.h"
#include "platform/window/controls/imagelist.h"

class CListViewControl : public CControl {
public:
    using CControl::CControl;
    LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Item {
        std::vector<std::string> texts; // by sub-item
        LPARAM lParam = 0;
        UINT nState = 0;
        int iImage = 0;
    };
    struct Column {
        std::string strText;
        int cx = 0;
        int fmt = LVCFMT_LEFT;
    };

    // Model (listviewcontrol.cpp).
    LRESULT HandleListMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    bool ValidItem(int i) const { return i >= 0 && i < ItemCount(); }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int InsertItem(const LVITEM& lvi);
    BOOL SetItem(const LVITEM& lvi);
    BOOL GetItem(LVITEM& lvi) const;
    BOOL DeleteItem(int i);
    BOOL DeleteAllItems();
    int InsertColumn(int i, const LVCOLUMN& lvc);
    // Changes the state bits in nMask and reports LVN_ITEMCHANGED; i = -1 changes every item.
    BOOL SetItemState(int i, UINT nState, UINT nMask);
    int GetNextItem(int iStart, UINT nFlags) const;
    BOOL SortItems(PFNLVCOMPARE pfnCompare, LPARAM lParamSort);
    HIMAGELIST SetImageList(int nType, HIMAGELIST himl);
    HIMAGELIST StateImages() const { return ImageList_IsValid(m_hilState) ? m_hilState : nullptr; }
    HIMAGELIST SmallImages() const { return ImageList_IsValid(m_hilSmall) ? m_hilSmall : nullptr; }

    // Geometry.
    int HeaderHeight() const;
    int RowHeight() const;
    int TotalWidth() const;
    int CountPerPage() const;
    BOOL GetItemRect(int i, RECT& rc, int nCode) const;
    int HitTest(LVHITTESTINFO& info) const;
    int HeaderColumnAt(CPoint pt) const;
    void EnsureVisible(int i);
    void ScrollTo(int nTop);
    void UpdateScrollBar();
    void OnVScroll(UINT nCode);

    // Input (listviewinput.cpp).
    void OnButtonDown(UINT nFlags, CPoint pt, bool bDouble);
    void OnKeyDown(UINT nVk);
    void SelectOnly(int i);
    void SelectRange(int iFrom, int iTo);
    void MoveFocusTo(int i, bool bExtend, bool bKeepSelection);
    void NotifyActivate(UINT nCode, int iItem, CPoint pt);

    // Painting (listviewpaint.cpp).
    void Paint();
    void PaintHeader(CDC& dc);
    void PaintItem(CDC& dc, int i);
    void OwnerDrawItem(CDC& dc, int i);

    std::vector<Item> m_items;
    std::vector<Column> m_columns;
    HIMAGELIST m_hilState = nullptr;
    HIMAGELIST m_hilSmall = nullptr;
    HIMAGELIST m_hilNormal = nullptr;
    int m_nTop = 0;     // first visible item
    int m_nAnchor = -1; // where a shift selection starts
    bool m_bFocus = false;
};
