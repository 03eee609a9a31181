// CGameDlgEx: the base of the program's concrete dialogs. On top of CGameDlg it paints a flat
// background colour, owner-draws the push buttons of two control-ID ranges from a colour set with
// a bevel that follows the button's region, colours static texts, gives three control-ID ranges a
// smaller font, waits with a modal run while the application is minimised (flashing the main
// window's caption), creates modeless dialogs at their saved place, and offers the metrics of
// region-shaped skins, a hover timer and a status strip.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gdi/font.h"
#include "ui/gamedlg.h"
#include "ui/regionpaint.h"
#include "ui/skinimage.h"

// Window style bit of a dialog template: a right click alone cancels a modal run.
constexpr DWORD GDX_RBUTTONCANCEL = 0x100;
// Hover timer period and the status strip's distance from the content bottom and its height.
constexpr UINT GDX_HOVERPERIOD = 100;
constexpr int GDX_STATUSBAND = 36;
constexpr int GDX_STATUSHEIGHT = 16;

// Completes a button colour set from its face colour: shadows at 1/2, disabled text at 3/5 and the
// lights at 3/2 of each channel (at most 255), rounded down.
void DeriveButtonColors(COLORREF* pColors);

// The flat colours a dialog is drawn in; the other button colours are derived from the face.
struct CDialogColors {
    COLORREF crBackground;
    COLORREF crStaticText;
    COLORREF crButtonFace;
    COLORREF crButtonText;
};

class CGameDlgEx : public CGameDlg {
    DECLARE_DYNAMIC(CGameDlgEx)

public:
    CGameDlgEx(int nBackgroundId, int nTitleId, DWORD dwSkinStyle, UINT nTemplateId, CWnd* pParentWnd);

    // Waits while the application is minimised, then runs the dialog modally.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // Creates the dialog as a modeless window at pRect, or (null) at the saved place of its class
    // pulled onto the screen.
    virtual BOOL CreateModeless(CWnd* pParentWnd, const RECT* pRect);
    // Called with TRUE before and FALSE after a modal run.
    virtual BOOL OnModalState(BOOL) { return TRUE; }
    // A tool-tip string "prompt\ntip" for a control; FALSE when the control has none.
    virtual BOOL GetToolTipString(int, CString&) { return FALSE; }
    // The status strip of GDS_HOVERSTATUS dialogs, in client coordinates.
    virtual void GetStatusRect(RECT* pRect);
    // The control under the cursor of an active GDS_HOVERSTATUS dialog, every hover period (the
    // template number when the cursor is over no control).
    virtual void OnHover(int) {}

    BOOL DrawBackground(CDC* pDC) override;
    const ControlLayoutEntry* GetLayoutTable() override;
    BOOL GetCaptionButtonRects(RECT* pClose, RECT* pHelp) override;
    BOOL GetToolTipText(int nID, CString& strText) override;
    BOOL GetContentRect(RECT* pRect, DWORD dwStyle) override;
    BOOL DrawCaptionBar(CDC* pDC) override;
    int GetCaptionButtonShape(int) override { return 1; }

    // Flashes the main window's caption while it is minimised, running the application's messages.
    void FlashWhileMinimized();
    // Splits "prompt\ntip" at the first newline; without one the whole string is the prompt.
    static void SplitToolTipString(const CString& strSource, CString& strText, CString& strPrompt);

    // The window placement of this dialog's class in the application profile, section "Window".
    BOOL SaveWindowPos(POINT pt);
    BOOL SaveWindowSize(SIZE size);
    CPoint LoadWindowPos() const;
    CSize LoadWindowSize() const;

    const COLORREF* GetButtonColors() const { return m_aButtonColor; }
    void SetColors(const CDialogColors& colors);
    CFont& GetControlFont() { return m_fontControls; }

protected:
    void OnDestroy() override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

    // Graphic IDs of the shaped caption's fill (0) and right (1) pieces; none here.
    virtual int GetShapedCaptionPiece(int) { return NO_GRAPHIC; }

    void ApplyControlFont();
    void DrawButton(const DRAWITEMSTRUCT& dis);
    CRect GetSavedPlacement() const;
    void DrawPlainCaption(CDC* pDC);
    void DrawShapedCaption(CDC* pDC);
    void StartHoverTimer();
    void ReportHover();
    static void HoverTimerProc(HWND hWnd, UINT nMsg, UINT_PTR nIDEvent, DWORD dwTime);

    UINT m_nTemplateId;
    UINT m_nTimerId = 0;
    COLORREF m_crBackground = 0;
    COLORREF m_crStaticText = 0;
    COLORREF m_aButtonColor[BC_COUNT] = {};
    CFont m_fontControls;
};
