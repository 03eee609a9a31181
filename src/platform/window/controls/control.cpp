/*
 * Maps window handles to the control objects that own their behaviour and supplies what those
 * objects share: reading window state, notifying the parent and painting. Adopt must run before
 * FromHandle can find a control, and Forget ends its life. Style, text and font are not cached
 * here but asked of the window on each call. When painting, CControlPaint opens the DC, CtlColor
 * lets the parent choose colours, and FillWithBrush lays the background.
 */
#include "platform/window/controls/control.h"

#include <unordered_map>

#include "platform/gdi/gdiobject.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

// The map is allocated once and never freed, so it is not torn down among the static destructors
// at program exit.
std::unordered_map<HWND, std::unique_ptr<CControl>>& Controls()
{
    static auto* pControls = new std::unordered_map<HWND, std::unique_ptr<CControl>>;
    return *pControls;
}

} // namespace

LRESULT CControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) { return DefWindowProc(m_hWnd, nMsg, wParam, lParam); }

CControl* CControl::FromHandle(HWND hWnd)
{
    auto it = Controls().find(hWnd);
    return it == Controls().end() ? nullptr : it->second.get();
}

// The map owns the object; adopting a second one for the same handle destroys the first.
void CControl::Adopt(HWND hWnd, std::unique_ptr<CControl> p) { Controls()[hWnd] = std::move(p); }
// Destroys the control, so no member may be used afterwards; ControlWndProc calls it once WndProc
// has returned.
void CControl::Forget(HWND hWnd) { Controls().erase(hWnd); }

DWORD CControl::Style() const { return static_cast<DWORD>(GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
int CControl::CtrlId() const { return GetDlgCtrlID(m_hWnd); }
HWND CControl::Parent() const { return GetParent(m_hWnd); }

CRect CControl::Client() const
{
    CRect rc;
    GetClientRect(m_hWnd, &rc);
    return rc;
}

std::string CControl::Text() const
{
    // The length excludes the terminator: for "OK" n is 2, the buffer holds 3, and the resize
    // drops the extra character.
    const int n = GetWindowTextLength(m_hWnd);
    std::string s(static_cast<size_t>(n) + 1, '\0');
    GetWindowText(m_hWnd, s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    return s;
}

HFONT CControl::Font() const
{
    // Asks the default procedure directly, so a derived WndProc is not entered.
    HFONT hFont = reinterpret_cast<HFONT>(DefWindowProc(m_hWnd, WM_GETFONT, 0, 0));
    return hFont ? hFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

void CControl::NotifyParent(UINT nCode) const
{
    // The ID goes in the low word and the code in the high word: ID 5 with EN_CHANGE (0x0300)
    // gives 0x03000005.
    SendMessage(Parent(), WM_COMMAND, MAKELONG(static_cast<WORD>(CtrlId()), static_cast<WORD>(nCode)),
                reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CControl::SendNotify(NMHDR& hdr, UINT nCode) const
{
    hdr.hwndFrom = m_hWnd;
    hdr.idFrom = static_cast<UINT_PTR>(CtrlId());
    hdr.code = nCode;
    return SendMessage(Parent(), WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

HBRUSH CControl::CtlColor(CDC& dc, UINT nMsg) const
{
    HWND hParent = Parent();
    HBRUSH hbr = hParent ? reinterpret_cast<HBRUSH>(SendMessage(hParent, nMsg, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(m_hWnd)))
                         : nullptr;
    if (!hbr) hbr = reinterpret_cast<HBRUSH>(DefWindowProc(m_hWnd, nMsg, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(m_hWnd)));
    return hbr;
}

void CControl::Redraw() const { InvalidateRect(m_hWnd, nullptr, TRUE); }

CControlPaint::CControlPaint(HWND hWnd, HFONT hFont) : m_hWnd(hWnd)
{
    m_pDC = BeginPaint(hWnd, &m_ps);
    if (!m_pDC) return;
    // Saved before the font goes in, so that the destructor's RestoreDC undoes it and must come
    // before EndPaint.
    m_nSaved = m_pDC->SaveDC();
    m_pDC->SelectObject(static_cast<HGDIOBJ>(hFont));
}

CControlPaint::~CControlPaint()
{
    if (!m_pDC) return;
    m_pDC->RestoreDC(m_nSaved);
    EndPaint(m_hWnd, &m_ps);
}

void FillWithBrush(CDC& dc, const RECT& rc, HBRUSH hbr)
{
    if (!hbr || hbr->IsNull()) return;
    // FillSolidRect changes the background colour as a side effect, hence the save and restore.
    const COLORREF crBk = dc.GetBkColor();
    dc.FillSolidRect(&rc, hbr->GetColor());
    dc.SetBkColor(crBk);
}

void DrawButtonFrame(CDC& dc, CRect rc, bool bPressed)
{
    if (bPressed) {
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
        rc.DeflateRect(1, 1);
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DLIGHT));
        return;
    }
    dc.Draw3dRect(&rc, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    rc.DeflateRect(1, 1);
    dc.Draw3dRect(&rc, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DSHADOW));
}
