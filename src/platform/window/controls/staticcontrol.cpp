// The "Static" class: text aligned left, centred or right, coloured by the parent's
// WM_CTLCOLORSTATIC answer, optionally owner-drawn and reporting clicks (SS_NOTIFY).
#include "platform/window/controls/control.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/ownerdraw.h"
#include "platform/window/system/windowtree.h"

namespace {

// Holds no data of its own: Paint reads style, text and font through CControl on each call, so a
// change shows once a repaint is asked for.
class CStaticControl : public CControl {
public:
    using CControl::CControl;
    LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
};

UINT TextFormat(DWORD dwStyle)
{
    const DWORD dwAlign = dwStyle & SS_ALIGNMASK;
    UINT nFormat = DT_NOPREFIX | DT_WORDBREAK | (dwAlign == SS_CENTER ? DT_CENTER : dwAlign == SS_RIGHT ? DT_RIGHT : DT_LEFT);
    // DT_VCENTER works only with DT_SINGLELINE, so this style gives up word wrapping: SS_RIGHT
    // with SS_CENTERIMAGE gives one right-aligned line at mid-height, while SS_RIGHT alone wraps
    // from the top.
    if (dwStyle & SS_CENTERIMAGE) nFormat |= DT_VCENTER | DT_SINGLELINE;
    return nFormat;
}

LRESULT CStaticControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_PAINT: Paint(); return 0;
    // Claims the erase without drawing: Paint fills the background of a text static, and an
    // owner-drawn one leaves it to the parent.
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETTEXT: {
        const LRESULT r = CControl::WndProc(nMsg, wParam, lParam);
        // Comes after the base class has handled the text, so that the repaint shows the new one.
        Redraw();
        return r;
    }
    case WM_ENABLE: Redraw(); return 0;
    case WM_LBUTTONDOWN:
        if (Style() & SS_NOTIFY) NotifyParent(STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (Style() & SS_NOTIFY) NotifyParent(STN_DBLCLK);
        return 0;
    default: return CControl::WndProc(nMsg, wParam, lParam);
    }
}

void CStaticControl::Paint()
{
    CControlPaint dc(m_hWnd, Font());
    if (!dc) return;
    const CRect rc = Client();
    if ((Style() & SS_TYPEMASK) == SS_OWNERDRAW) {
        DRAWITEMSTRUCT dis{ODT_STATIC, static_cast<UINT>(CtrlId()), 0, ODA_DRAWENTIRE,
                           IsWindowEnabled(m_hWnd) ? 0u : ODS_DISABLED, m_hWnd, &*dc, rc, 0};
        SendMessage(Parent(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    // Must come before DrawText: the parent may set the text colour and background mode in this DC
    // while it answers.
    FillWithBrush(*dc, rc, CtlColor(*dc, WM_CTLCOLORSTATIC));
    CRect rcText = rc;
    const std::string strText = Text();
    dc->DrawText(strText.c_str(), -1, &rcText, TextFormat(Style()));
}

} // namespace

LRESULT StaticWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<CStaticControl>(hWnd, nMsg, wParam, lParam);
}
