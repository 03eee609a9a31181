// CGameListCtrl: the owner-drawn report list of the game's screens: light text on dark rows, the
// selection shown by text colour only, and an optional check mark per row from the check-state
// strip (empty box, tick, cross). In multiple-selection mode rows are checked up to a limit by
// clicks, by dragging over a range, with the space bar and with Ctrl+A; crossed rows never change.
#pragma once

#include "platform/window/controls/listctrl.h"

// Check states of a row (its state image index).
enum {
    CHECK_STATE_NONE = 0,
    CHECK_STATE_EMPTY = 1,
    CHECK_STATE_TICK = 2,
    CHECK_STATE_CROSS = 3, // locked: never checked or unchecked
};

// What ApplyCheck and SetCheck do.
enum {
    CHECK_TOGGLE = 0,
    CHECK_SET = 1,
    CHECK_CLEAR = 2,
};

class CGameListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CGameListCtrl)
public:
    CGameListCtrl();

    // Makes the state image list from bitmap 1806 (16 pixels wide when nMaxChecked > 1 or bForce,
    // else 2) and the selection mode: multiple selection with checks when nMaxChecked > 1 or
    // bForce, else single selection.
    virtual void SetCheckMode(int nMaxChecked, BOOL bForce);

    // Single selection: the selected rows; otherwise the ticked rows.
    int GetCheckedCount() const;
    int GetCheckState(int nRow) const;
    BOOL IsSingleSelection() const;
    // Selects every row, then ApplyCheck(CHECK_SET) / ApplyCheck(CHECK_CLEAR).
    void CheckAll();
    void UncheckAll();
    // Applies nKind to the selected rows in order, keeping the checked count; beeps once when a
    // row is refused (crossed, or the limit reached); then deselects every row.
    void ApplyCheck(int nKind);
    // +1 when the row became ticked, -1 when it became unticked, 0 when it did not change.
    int SetCheck(int nRow, int nCheckedCount, int nKind);
    // Column 0 is widened by the state images' width.
    int InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Report view with fixed owner-drawn rows, whatever the style asks.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    BOOL IsRow(int nRow) const { return nRow >= 0 && nRow < GetItemCount(); }

    COLORREF m_crText;
    COLORREF m_crBack;
    COLORREF m_crChecked;   // checked rows; highlighted rows in single-selection mode
    COLORREF m_crHighlight; // highlighted rows in multiple-selection mode
    COLORREF m_crSpare;
    COLORREF m_crLocked;
    COLORREF m_crEmpty;     // below and beside the rows
    int m_nMaxChecked = 0;
    int m_nStateWidth = 0;
    CRect m_rcClient;
    BOOL m_bFullRow = TRUE;
    int m_nAnchor = -1;     // row where the current mouse action began
    BOOL m_bDragging = FALSE;
    CImageList m_imlState;

private:
    // As SetCheck; bRefused tells a crossed row, the limit or an unknown kind from "already so".
    int ChangeCheck(int nRow, int nCheckedCount, int nKind, BOOL& bRefused);
    // The kind a Shift click or a drag spreads: the anchor row's state.
    int AnchorKind() const;
    // The row a drag reaches: the row under the point, or the first or last row beyond them.
    int DragRow(CPoint point) const;
    void SelectRange(int nFrom, int nTo);
    BOOL HasFocus() const;
    COLORREF RowTextColor(UINT nState) const;
    void DrawSubItems(CDC& dc, int nRow, int xStart, const CRect& rcBounds) const;
    void InvalidateRow(int nRow);
    void RedrawForFocus(CWnd* pOther);
};
