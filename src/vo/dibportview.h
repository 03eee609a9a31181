// CDIBPortView: a small overview window that shows an image with a white frame marking a port;
// dragging the port scrolls a game view to the matching part of its world.
#pragma once

#include <memory>

#include "platform/window/system/wnd.h"

class CDIB;
class CDIBPal;
class CGameView;

// Milliseconds between two port moves while dragging.
constexpr UINT PV_MOVEINTERVAL = 20;

class CDIBPortView : public CWnd {
    DECLARE_DYNAMIC(CDIBPortView)

public:
    CDIBPortView();
    ~CDIBPortView() override;

    // The port covers the view's client area seen through the image: world = image point x nScale
    // (nScale below 1 counts as 1). FALSE when the image has no palette or the window fails.
    BOOL CreatePort(DWORD dwStyle, LPCTSTR lpszTitle, const RECT& rect, CGameView* pGameView, CDIB* pImage,
                    int nScale);

    CRect GetPortRect() const { return m_rcPort; }
    BOOL IsMoving() const { return m_bMouseHeld; }
    // Centres the port on the point within the client area and scrolls the view after it.
    void MovePortTo(CPoint pt);

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    // Capture taken by another window ends the move as the button's release would.
    void OnCaptureChanged(CWnd* pWnd) override;

    // The port as the view's client area shows the world now.
    CRect PortFromView() const;
    void BeginMove();
    void EndMove();
    void ScrollViewToPort();

    CGameView* m_pGameView = nullptr;
    CDIB* m_pImage = nullptr;
    std::unique_ptr<CDIBPal> m_pPalette;
    int m_nStyle = 0;
    int m_nScale = 1;
    BOOL m_bMouseHeld = FALSE;
    BOOL m_bMayMove = FALSE;
    CRect m_rcPort;
};
