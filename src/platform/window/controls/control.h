// CControl: the window system's own behaviour of one control window (button, edit, list view, ...).
// The registered class procedure makes the object at WM_NCCREATE, hands it every message and deletes
// it after WM_NCDESTROY; class-library wrappers (CButton, CListCtrl, ...) reach it through messages.
#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "platform/gdi/dc.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/handle.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/styles.h"

class CControl {
public:
    explicit CControl(HWND hWnd) : m_hWnd(hWnd) {}
    virtual ~CControl() = default;
    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;

    // The default is the default window procedure.
    virtual LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // The control behind a window of one of the layer's control classes, or null.
    static CControl* FromHandle(HWND hWnd);

protected:
    HWND m_hWnd;
    DWORD Style() const;
    int CtrlId() const;
    HWND Parent() const;
    CRect Client() const;
    std::string Text() const;
    // The font the control was given (WM_SETFONT), else the default GUI font.
    HFONT Font() const;
    // BN_/EN_/STN_ codes as WM_COMMAND to the parent.
    void NotifyParent(UINT nCode) const;
    // Fills the header (sender, ID, code) and sends WM_NOTIFY to the parent.
    LRESULT SendNotify(NMHDR& hdr, UINT nCode) const;
    // Asks the parent for colours (WM_CTLCOLOR...): the brush it answers, or the default brush.
    HBRUSH CtlColor(CDC& dc, UINT nMsg) const;
    void Redraw() const;

    template <class T> friend LRESULT ControlWndProc(HWND, UINT, WPARAM, LPARAM);
    static void Adopt(HWND hWnd, std::unique_ptr<CControl> p);
    static void Forget(HWND hWnd);
};

template <class T> LRESULT ControlWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == 0x0081 /* WM_NCCREATE */) CControl::Adopt(hWnd, std::make_unique<T>(hWnd));
    CControl* p = CControl::FromHandle(hWnd);
    const LRESULT lResult = p ? p->WndProc(nMsg, wParam, lParam) : 0;
    if (nMsg == 0x0082 /* WM_NCDESTROY */) CControl::Forget(hWnd);
    return lResult;
}

// A paint DC with the control's font selected; empty when there was nothing to paint.
class CControlPaint {
public:
    CControlPaint(HWND hWnd, HFONT hFont);
    ~CControlPaint();
    CControlPaint(const CControlPaint&) = delete;
    CControlPaint& operator=(const CControlPaint&) = delete;
    CDC* operator->() const { return m_pDC; }
    CDC& operator*() const { return *m_pDC; }
    explicit operator bool() const { return m_pDC != nullptr; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_ps{};
    CDC* m_pDC = nullptr;
    int m_nSaved = 0;
};

// Fills with a brush unless it is the null brush (which leaves the parent's pixels); keeps the DC's
// background colour.
void FillWithBrush(CDC& dc, const RECT& rc, HBRUSH hbr);
// The classic raised (bPressed false) or sunken 3-D frame of a push button, two pixels deep.
void DrawButtonFrame(CDC& dc, CRect rc, bool bPressed);
// Starts the window system on a backend with the classes of every control of the layer registered:
// what a program or a test starts before it makes windows.
CDesktop& StartWindowSystem(std::unique_ptr<DisplayBackend> pBackend);
