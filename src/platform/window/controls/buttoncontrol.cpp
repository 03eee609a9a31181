// The "Button" class: push buttons (default or not), owner-drawn buttons and automatic radio buttons.
#include <vector>

#include "platform/backend/keys.h"
#include "platform/window/controls/control.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/ownerdraw.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/windowtree.h"

namespace {

// State and behaviour of one button. Mouse and space key set m_bPushed, and a completed press ends
// in Click, which updates the check and then notifies the parent. The paint methods only read this
// state.
class CButtonControl : public CControl {
public:
    using CControl::CControl;
    LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    DWORD Type() const { return Style() & BS_TYPEMASK; }
    bool IsRadio() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }
    void SetPushed(bool bPushed);
    void Click();
    void MoveInGroup(bool bForward);
    void Paint();
    void PaintPush(CDC& dc, const CRect& rc);
    void PaintRadio(CDC& dc, const CRect& rc);
    void PaintOwnerDrawn(CDC& dc, const CRect& rc);
    UINT DlgCode() const;

    // BM_SETCHECK keeps the low two bits of its argument here, so the value stays within 0 to 3.
    UINT m_nCheck = BST_UNCHECKED;
    bool m_bPushed = false;   // drawn pressed
    bool m_bTracking = false; // the left button went down on the button
    bool m_bFocus = false;
};

// The auto radio buttons of the group the window belongs to: siblings from the group's first
// window (WS_GROUP) up to the next group.
std::vector<HWND> RadioGroup(HWND hWnd)
{
    // Goes back to the nearest window with WS_GROUP, or to the first sibling when none before it
    // has the style.
    HWND hFirst = hWnd;
    while (!(GetWindowLongPtr(hFirst, GWL_STYLE) & WS_GROUP) && GetWindow(hFirst, GW_HWNDPREV)) hFirst = GetWindow(hFirst, GW_HWNDPREV);
    std::vector<HWND> group;
    for (HWND h = hFirst; h; h = GetWindow(h, GW_HWNDNEXT)) {
        const DWORD dwStyle = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
        // The first window's own WS_GROUP opens the group, the next one closes it. For radio
        // buttons A (WS_GROUP), B, C and D (WS_GROUP), a call for C gives A, B, C.
        if (h != hFirst && (dwStyle & WS_GROUP)) break;
        // Siblings of another button type are passed over without ending the group.
        if (CControl::FromHandle(h) && (dwStyle & BS_TYPEMASK) == BS_AUTORADIOBUTTON) group.push_back(h);
    }
    return group;
}

LRESULT CButtonControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_PAINT: Paint(); return 0;
    // PaintPush and PaintRadio fill the whole client area themselves, so a separate erase would
    // only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DlgCode();
    case BM_GETCHECK: return m_nCheck;
    case BM_SETCHECK:
        if (m_nCheck != (wParam & 3)) Redraw();
        m_nCheck = static_cast<UINT>(wParam & 3);
        // Checking one automatic radio button clears the others. The messages go no further:
        // BST_UNCHECKED is zero, so the receivers skip this branch.
        if (m_nCheck && Type() == BS_AUTORADIOBUTTON)
            for (HWND h : RadioGroup(m_hWnd))
                if (h != m_hWnd) SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
        return 0;
    case BM_GETSTATE: return m_nCheck | (m_bPushed ? BST_PUSHED : 0) | (m_bFocus ? BST_FOCUS : 0);
    case BM_SETSTATE: SetPushed(wParam != 0); return 0;
    case BM_SETSTYLE:
        // Button styles live in the low word; the high word holds window styles and must survive.
        // 0x50010000 with wParam 1 becomes 0x50010001.
        SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>((Style() & ~0xFFFFu) | (wParam & 0xFFFF)));
        if (LOWORD(lParam)) Redraw();
        return 0;
    case BM_CLICK: Click(); return 0;
    case WM_SETFOCUS:
        m_bFocus = true;
        Redraw();
        return 0;
    case WM_KILLFOCUS:
        m_bFocus = false;
        // While the button still holds the capture, tracking outlives the loss of focus, and a
        // later move over the button presses it again.
        if (m_bTracking && GetCapture() != m_hWnd) m_bTracking = false;
        SetPushed(false);
        Redraw();
        return 0;
    case WM_ENABLE: Redraw(); return 0;
    case WM_LBUTTONDOWN:
    // The second press of a double click counts as a press of its own, so two quick clicks both
    // reach the parent.
    case WM_LBUTTONDBLCLK:
        SetFocus(m_hWnd);
        // The capture brings moves and the release here even when the pointer has left the button.
        SetCapture(m_hWnd);
        m_bTracking = true;
        SetPushed(true);
        return 0;
    case WM_MOUSEMOVE:
        // The casts keep the sign: 0xFFFB in the low word is x = -5, left of the button. Dragging
        // off lifts the button, dragging back presses it again.
        if (m_bTracking) SetPushed(Client().PtInRect(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))) != 0);
        return 0;
    case WM_LBUTTONUP: {
        // Decided first, because the next lines clear both flags. A release outside the button
        // finds m_bPushed false and makes no click.
        const bool bClick = m_bTracking && m_bPushed;
        m_bTracking = false;
        SetPushed(false);
        if (GetCapture() == m_hWnd) ReleaseCapture();
        if (bClick) Click();
        return 0;
    }
    // Losing the capture abandons the press without a click.
    case WM_CAPTURECHANGED:
        m_bTracking = false;
        SetPushed(false);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) SetPushed(true);
        else if (IsRadio() && (wParam == VK_DOWN || wParam == VK_RIGHT || wParam == VK_UP || wParam == VK_LEFT))
            MoveInGroup(wParam == VK_DOWN || wParam == VK_RIGHT);
        return 0;
    case WM_KEYUP:
        // Space clicks on release. If the focus went away in between, WM_KILLFOCUS has cleared
        // m_bPushed and the key up does nothing.
        if (wParam == VK_SPACE && m_bPushed) {
            SetPushed(false);
            Click();
        }
        return 0;
    case WM_SETTEXT: {
        const LRESULT r = CControl::WndProc(nMsg, wParam, lParam);
        Redraw();
        return r;
    }
    default: return CControl::WndProc(nMsg, wParam, lParam);
    }
}

// Dialog keyboard handling uses these codes to move the default-button role and to recognise radio
// buttons. An owner-drawn button answers as a push button that is not the default.
UINT CButtonControl::DlgCode() const
{
    switch (Type()) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    default: return DLGC_BUTTON;
    }
}

void CButtonControl::SetPushed(bool bPushed)
{
    // Mouse moves repeat the same state many times; only a change causes a redraw.
    if (m_bPushed == bPushed) return;
    m_bPushed = bPushed;
    Redraw();
}

void CButtonControl::Click()
{
    // The check changes before BN_CLICKED, so the parent's handler reads the new state. A plain
    // BS_RADIOBUTTON keeps its check: setting it is left to the parent.
    if (Type() == BS_AUTORADIOBUTTON) SendMessage(m_hWnd, BM_SETCHECK, BST_CHECKED, 0);
    else if (Type() == BS_AUTOCHECKBOX) SendMessage(m_hWnd, BM_SETCHECK, m_nCheck ? BST_UNCHECKED : BST_CHECKED, 0);
    NotifyParent(BN_CLICKED); // the parent may destroy the button: nothing of it is used afterwards
}

// Arrow keys move the focus (and the check) to the next enabled radio button of the group.
void CButtonControl::MoveInGroup(bool bForward)
{
    const std::vector<HWND> group = RadioGroup(m_hWnd);
    const size_t n = group.size();
    size_t i = 0;
    while (i < n && group[i] != m_hWnd) ++i;
    // A plain BS_RADIOBUTTON is not in the collected group, so arrow keys do nothing on it.
    if (i == n) return;
    for (size_t step = 1; step < n; ++step) {
        // Wraps round at both ends; going back adds n - step, as an unsigned index cannot go below
        // zero. With n = 4 and i = 0, backward visits 3, 2, 1.
        HWND h = group[(i + (bForward ? step : n - step)) % n];
        if (!IsWindowEnabled(h) || !IsWindowVisible(h)) continue;
        SetFocus(h);
        // The neighbour runs its own Click, which checks it, clears the rest of the group and
        // notifies the parent.
        SendMessage(h, BM_CLICK, 0, 0);
        return;
    }
}

void CButtonControl::Paint()
{
    CControlPaint dc(m_hWnd, Font());
    if (!dc) return;
    const CRect rc = Client();
    if (Type() == BS_OWNERDRAW) PaintOwnerDrawn(*dc, rc);
    else if (IsRadio()) PaintRadio(*dc, rc);
    else PaintPush(*dc, rc);
}

void CButtonControl::PaintOwnerDrawn(CDC& dc, const CRect& rc)
{
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(CtrlId());
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (m_bPushed ? ODS_SELECTED : 0) | (m_bFocus ? ODS_FOCUS : 0) | (IsWindowEnabled(m_hWnd) ? 0 : ODS_DISABLED);
    dis.hwndItem = m_hWnd;
    // The handle field carries the address of the CDC object itself.
    dis.hDC = &dc;
    dis.rcItem = rc;
    // SendMessage returns only when the parent has finished drawing, so the pointers to the local
    // dis and to dc stay valid for it.
    SendMessage(Parent(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void CButtonControl::PaintPush(CDC& dc, const CRect& rc)
{
    CtlColor(dc, WM_CTLCOLORBTN);
    dc.FillSolidRect(&rc, GetSysColor(COLOR_3DFACE));
    CRect rcFrame = rc;
    const bool bDefault = Type() == BS_DEFPUSHBUTTON;
    if (bDefault) {
        dc.Draw3dRect(&rcFrame, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        rcFrame.DeflateRect(1, 1);
    }
    DrawButtonFrame(dc, rcFrame, m_bPushed);
    CRect rcText = rcFrame;
    if (m_bPushed) rcText.OffsetRect(1, 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(IsWindowEnabled(m_hWnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const std::string strText = Text();
    const bool bOneLine = strText.find('\n') == std::string::npos;
    // DT_CALCRECT only measures, and does so in a copy. Half the spare height then moves the top:
    // text 12 high in a frame 20 high starts 4 lower.
    CRect rcCalc = rcText;
    dc.DrawText(strText.c_str(), -1, &rcCalc, DT_CENTER | DT_NOPREFIX | DT_CALCRECT | (bOneLine ? DT_SINGLELINE : 0));
    rcText.top += (rcText.Height() - rcCalc.Height()) / 2;
    dc.DrawText(strText.c_str(), -1, &rcText, DT_CENTER | DT_NOPREFIX | (bOneLine ? DT_SINGLELINE : 0));
    if (m_bFocus) {
        CRect rcFocus = rcFrame;
        rcFocus.DeflateRect(3, 3);
        dc.DrawFocusRect(&rcFocus);
    }
}

void CButtonControl::PaintRadio(CDC& dc, const CRect& rc)
{
    HBRUSH hbr = CtlColor(dc, WM_CTLCOLORSTATIC);
    FillWithBrush(dc, rc, hbr);
    const int nBox = 12;
    // Centred vertically: in a client area 20 high the circle of 12 starts at 4.
    const CRect rcCircle(rc.left, rc.top + (rc.Height() - nBox) / 2, rc.left + nBox, rc.top + (rc.Height() - nBox) / 2 + nBox);
    CRgn rgnOuter, rgnInner;
    rgnOuter.CreateEllipticRgn(rcCircle.left, rcCircle.top, rcCircle.right, rcCircle.bottom);
    // One pixel smaller on each side, so a ring of the frame colour remains around the fill.
    rgnInner.CreateEllipticRgn(rcCircle.left + 1, rcCircle.top + 1, rcCircle.right - 1, rcCircle.bottom - 1);
    CBrush brFrame(GetSysColor(COLOR_3DSHADOW)), brFill(GetSysColor(IsWindowEnabled(m_hWnd) ? COLOR_WINDOW : COLOR_3DFACE));
    dc.FillRgn(&rgnOuter, &brFrame);
    dc.FillRgn(&rgnInner, &brFill);
    if (m_nCheck) {
        CRgn rgnDot;
        rgnDot.CreateEllipticRgn(rcCircle.left + 4, rcCircle.top + 4, rcCircle.right - 4, rcCircle.bottom - 4);
        CBrush brDot(GetSysColor(COLOR_WINDOWTEXT));
        dc.FillRgn(&rgnDot, &brDot);
    }
    CRect rcText(rcCircle.right + 4, rc.top, rc.right, rc.bottom);
    // Enabled text keeps the colour the device context has after CtlColor, which lets the parent
    // choose it.
    if (!IsWindowEnabled(m_hWnd)) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    const std::string strText = Text();
    dc.DrawText(strText.c_str(), -1, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (m_bFocus) {
        CRect rcFocus = rcText;
        // Measured so that the focus rectangle fits the text instead of reaching the right edge.
        // The measured rectangle begins at the top, hence the shift to the centre.
        dc.DrawText(strText.c_str(), -1, &rcFocus, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        rcFocus.OffsetRect(0, (rcText.Height() - rcFocus.Height()) / 2);
        rcFocus.InflateRect(1, 1);
        dc.DrawFocusRect(&rcFocus);
    }
}

} // namespace

LRESULT ButtonWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<CButtonControl>(hWnd, nMsg, wParam, lParam);
}
