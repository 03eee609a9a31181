// CVOWindow: a window that shows a background image with visual objects on top, flicker-free. It
// composes into a back buffer (a DIB section of the background's format) only the world rectangles
// that changed, and copies them to the screen in one block transfer each.
#pragma once

#include <list>

#include "platform/window/framework/view.h"

class CDIB;
class CDIBPal;
class CGameDoc;
class CObList;
class CPalette;
class CVisualObjectList;

// Request types of Dispatch.
constexpr int VOD_RECOMPOSE = 0;
constexpr int VOD_ADDOBJECTS = 1;
constexpr int VOD_REMOVEOBJECTS = 2;
constexpr int VOD_REPLACEOBJECTS = 3;

// Overflowing this many dirty rectangles degrades to one full-view entry.
constexpr int VO_MAXDIRTYRECTS = 64;

class CVOWindow : public CView {
    DECLARE_DYNCREATE(CVOWindow)

public:
    CVOWindow() = default;
    // Frees the back buffer, palette, memory DC and section.
    ~CVOWindow() override;

    virtual BOOL CreateBackBuffer(CDIB* pBackground);
    virtual BOOL SetBackground(CDIB* pBackground);
    virtual CDIB* GetBackground();
    virtual CVisualObjectList* GetObjectList();
    // pRect: client coordinates; null is the whole view.
    virtual void Compose(const RECT* pRect);
    // pDC null: the window's own DC; pRect null: the client area.
    virtual void Present(CDC* pDC, const RECT* pRect);
    virtual void Refresh();
    virtual BOOL CanActivate() { return FALSE; }
    virtual int Dispatch(int nType, int a, int b, int c);
    virtual int OnRecompose() { return 0; }
    // Fills pOut with new objects for AddObjects; makes nothing here.
    virtual int CreateObjects(CObList* pOut, int a, int b, int c);
    virtual int RemoveObjects(int a, int b, int c);
    virtual int AddObjects(int a, int b, int c);
    virtual int ReplaceObjects(int a, int b, int c);
    virtual BOOL FindObjects(CObList* pOut, int a, int b, int c);
    virtual void ViewMoved();
    virtual void GetScrollLimits(POINT* pOut);

    void SetDocument(CGameDoc* pDoc);
    CGameDoc* GetGameDoc() const;
    // Whether the client rectangle moved to the view origin equals the view rectangle.
    BOOL GetViewRect(RECT* pOut) const;
    void SetViewRect(const RECT& rc);
    void SetOrigin(POINT pt);
    // World coordinates.
    void AddDirtyRect(const RECT& rc);
    void ClearDirtyRects() { m_dirtyRects.clear(); }
    void Flush();
    BOOL BeginUpdate();
    BOOL EndUpdate();
    BOOL SelectAndRealizePalette(BOOL bBackground);

    int GetID() const { return m_nID; }
    CDIB* GetBackBuffer() const { return m_pBackBuffer; }
    // Newest first.
    const std::list<CRect>& GetDirtyRects() const { return m_dirtyRects; }
    BOOL IsLocked() const { return m_bLocked; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;
    void OnPaletteChanged(CWnd* pFocusWnd) override;
    BOOL OnQueryNewPalette() override;
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT nMsg) override;
    LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam) override;

    // A view rectangle of this size at the current origin, moved back inside the scroll limits.
    CRect FitViewToLimits(int cx, int cy);
    void DeleteBackBuffer();
    // Selects the palette as background palette and realises it; answers whether entries changed.
    BOOL RealizeOn(CDC* pDC, CPalette** ppOld);
    // Client rectangle shifted to world coordinates by the view origin.
    CRect ToWorld(const RECT& rcClient) const;

    CDIB* m_pBackBuffer = nullptr;
    CDIBPal* m_pPalette = nullptr;
    HBITMAP m_hBackSection = nullptr;
    HDC m_hMemDC = nullptr;
    CRect m_rcView;
    std::list<CRect> m_dirtyRects;
    BOOL m_bLocked = FALSE;
    int m_nLockCount = 0;
    int m_nID = 0;
    BOOL m_bScrolling = FALSE;
};
