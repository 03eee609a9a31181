// The child windows of the platform gallery, one per thing the window layer does.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/window/system/wnd.h"

// A window that paints itself through DrawContent on a DC clipped to its update region.
class CGalleryPanel : public CWnd {
public:
    explicit CGalleryPanel(const char* pszCaption) : m_pszCaption(pszCaption) {}

protected:
    void OnPaint() override;
    virtual void DrawContent(CDC& dc, const CRect& rcClient) = 0;
    void DrawCaption(CDC& dc, const CRect& rcClient);
    const char* m_pszCaption;
};

// Colour swatches, 3-D rectangles and a focus rectangle.
class CPaintPanel : public CGalleryPanel {
public:
    CPaintPanel() : CGalleryPanel("painting") {}

protected:
    void DrawContent(CDC& dc, const CRect& rcClient) override;
};

// Japanese and Latin text in the program's fonts.
class CTextPanel : public CGalleryPanel {
public:
    CTextPanel() : CGalleryPanel("text") {}

protected:
    void DrawContent(CDC& dc, const CRect& rcClient) override;
};

// A window shaped by a window region (ellipse or rounded rectangle).
class CShapePanel : public CGalleryPanel {
public:
    CShapePanel(COLORREF cr, bool bEllipse) : CGalleryPanel(bEllipse ? "ellipse" : "round"), m_cr(cr), m_bEllipse(bEllipse) {}
    BOOL Shape();

protected:
    void DrawContent(CDC& dc, const CRect& rcClient) override;
    COLORREF m_cr;
    bool m_bEllipse;
};

// A square that follows the mouse while the left button is held: capture.
class CDragPanel : public CGalleryPanel {
public:
    CDragPanel() : CGalleryPanel("capture: drag the square") {}

protected:
    void DrawContent(CDC& dc, const CRect& rcClient) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnCaptureChanged(CWnd* pWnd) override;
    CRect SquareRect() const { return CRect(m_ptSquare, CSize(40, 40)); }

    CPoint m_ptSquare{30, 60};
    CPoint m_ptGrab;
    bool m_bDragging = false;
};

// A bar that grows on every timer tick, and a tick count.
class CTimerPanel : public CGalleryPanel {
public:
    CTimerPanel() : CGalleryPanel("timer") {}

protected:
    int OnCreate(LPCREATESTRUCT lpcs) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void DrawContent(CDC& dc, const CRect& rcClient) override;
    int m_nTicks = 0;
};
