// CGameDlg: the skinned dialog base. Its client area is painted from a graphic of the game's packs
// (or, in derived dialogs, a flat colour), with an optional caption band of graphic pieces, a border
// of coloured rings, dragging by any point of the client area, two caption image buttons with tool
// tips, a dialog font of its own and palette handling.
#pragma once

#include "platform/gdi/font.h"
#include "platform/gdi/rgn.h"
#include "platform/window/controls/tooltipctrl.h"
#include "platform/window/dialogs/dialog.h"
#include "ui/dibbutton.h"

// Skin style bits.
constexpr DWORD GDS_CAPTION = 0x1;          // a 32-pixel caption band above the background
constexpr DWORD GDS_CAPTIONBUTTONS = 0x2;   // close and help buttons in the caption band
constexpr DWORD GDS_FIXEDPLACE = 0x4;       // placed at the placement rectangle, background tiled
constexpr DWORD GDS_TILEBACKGROUND = 0x8;   // background tiled to the client size
constexpr DWORD GDS_DRAWCAPTION = 0x10;     // caption bar drawn without the band's extra height
constexpr DWORD GDS_SHAPED = 0x1000;        // window shaped to the background's opaque pixels
constexpr DWORD GDS_NODRAG = 0x2000;        // presses on the client area are swallowed
constexpr DWORD GDS_HOVERSTATUS = 0x10000;  // hover timer and status band (extended dialogs)

// Height of the caption band.
constexpr int GD_CAPTIONHEIGHT = 32;
// Control IDs of the caption buttons.
constexpr UINT GD_IDCLOSE = 8;
constexpr UINT GD_IDHELP = 9;

// One control's place relative to the content area; a table ends with nID -1.
struct ControlLayoutEntry {
    int nID;
    int x;
    int y;
    int cx;
    int cy;
};

class CGameDlg : public CDialog {
    DECLARE_DYNAMIC(CGameDlg)

public:
    CGameDlg(int nBackgroundId, int nTitleId, DWORD dwSkinStyle, UINT nIDTemplate, CWnd* pParentWnd);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual BOOL DrawBackground(CDC* pDC);
    virtual const ControlLayoutEntry* GetLayoutTable() = 0;
    virtual BOOL UsesToolTips() { return TRUE; }
    virtual BOOL GetCaptionButtonRects(RECT* pClose, RECT* pHelp);
    virtual BOOL LayoutControls();
    virtual BOOL CreateToolTips(CToolTipCtrl& toolTip);
    virtual BOOL GetToolTipText(int nID, CString& strText);
    virtual BOOL GetContentRect(RECT* pRect, DWORD dwStyle);
    virtual BOOL DrawCaptionBar(CDC* pDC);
    virtual int GetCaptionButtonGraphic(int nIndex);
    virtual int GetCaptionButtonShape(int nIndex);
    virtual const COLORREF* GetFrameColors();

    void SetBackground(int nId, BOOL bApply);
    void SetPlacementRect(const RECT& rc) { m_rcPlacement = rc; }
    void GetCaptionPieces(int& nLeft, int& nJoint, int& nTile, int& nRight) const;
    BOOL PaintFrame(CDC* pDC, const RECT& rcWindow);

    DWORD GetSkinStyle() const { return m_dwSkinStyle; }
    BOOL IsDragging() const { return m_nDragCount > 0; }
    CToolTipCtrl& GetToolTip() { return m_toolTip; }

protected:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnPaint() override;
    void OnNcPaint() override;
    void OnDestroy() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnCancelMode() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* pFocusWnd) override;

    // The dialog font: the template font at 16 pixels, normal weight, in the application's face.
    void CreateDialogFont();
    // Creates into font the dialog's current font at a character height of nHeight pixels, normal
    // weight, in the application's face; FALSE when the current font cannot be described.
    BOOL CreateAppFont(CFont& font, int nHeight);
    void CreateCaptionButtons();
    BOOL CreateCaptionButton(CDIBButton& button, UINT nID, int nIndex, LPCTSTR lpszText);
    // Draws one row of a two-row caption graphic at (x, y); its width, or 0 when it has none.
    int DrawCaptionPiece(CDC* pDC, int nId, int nRow, int x, int y);
    void BeginDrag(CPoint point);
    void EndDrag();
    BOOL OnNeedToolTipText(NMHDR* pHeader);

    CDIBButton m_btnClose;
    CDIBButton m_btnHelp;
    int m_nBackgroundId;
    int m_nTitleId;
    DWORD m_dwSkinStyle;
    CRgn m_rgnWindow;
    CToolTipCtrl m_toolTip;
    CFont m_font;
    BOOL m_bModal = FALSE;
    int m_nDragCount = 0;
    CPoint m_ptDragStart;
    CRect m_rcPlacement;
    int m_aCaptionPieceId[4] = {0, 1, 2, 3};
};
