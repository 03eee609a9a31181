/*
 * Gives a static control its own colours by answering the WM_CTLCOLORSTATIC that comes back to it.
 * The constructor takes the class-wide defaults, and m_brBack always follows m_nBkMode and
 * m_crBack through RebuildBrush. Text changes are caught in WindowProc and go through Relabel.
 */
#include "ui/colorstatic.h"

#include "platform/gdi/dc.h"
#include "platform/window/system/messages.h"
#include "ui/classdefaults.h"

IMPLEMENT_DYNAMIC(CColorStatic, CStatic)

void CColorStatic::SetClassDefaults(const Defaults* pDefaults)
{
    CClassDefaults<Defaults>::Set(pDefaults);
}

CColorStatic::CColorStatic()
{
    const Defaults defaults = CClassDefaults<Defaults>::Get(Defaults{RGB(224, 224, 224), RGB(0, 0, 0), COLOR_STATIC_TRANSPARENT});
    m_crText = defaults.crText;
    m_crBack = defaults.crBack;
    m_nBkMode = defaults.nBkMode;
    RebuildBrush();
}

void CColorStatic::RebuildBrush()
{
    // The old brush must go first, since the object is reused for the new one.
    m_brBack.DeleteObject();
    if (m_nBkMode == COLOR_STATIC_OPAQUE)
        m_brBack.CreateSolidBrush(m_crBack);
    else
        m_brBack.CreateStockObject(NULL_BRUSH);
}

int CColorStatic::SetBkMode(int nMode, BOOL bRedraw)
{
    const int nOld = m_nBkMode;
    m_nBkMode = nMode;
    RebuildBrush();
    if (bRedraw && m_hWnd)
        Invalidate();
    return nOld;
}

BOOL CColorStatic::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (nMsg != WM_CTLCOLORSTATIC)
        return CStatic::OnChildNotify(nMsg, wParam, lParam, pResult);
    CDC* pDC = reinterpret_cast<HDC>(wParam);
    pDC->SetTextColor(m_crText);
    pDC->SetBkColor(m_crBack);
    // Stays TRANSPARENT in both modes: the returned brush alone decides whether the background is
    // filled.
    pDC->SetBkMode(TRANSPARENT);
    *pResult = reinterpret_cast<LRESULT>(static_cast<HBRUSH>(m_brBack));
    return TRUE;
}

LRESULT CColorStatic::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return nMsg == WM_SETTEXT ? Relabel(wParam, lParam) : CStatic::WindowProc(nMsg, wParam, lParam);
}

LRESULT CColorStatic::Relabel(WPARAM wParam, LPARAM lParam)
{
    // Drawing is off while the text changes, so the base class cannot paint the new text over the
    // old.
    SetRedraw(FALSE);
    const LRESULT lResult = CStatic::WindowProc(WM_SETTEXT, wParam, lParam);
    SetRedraw(TRUE);
    CRect rc;
    GetWindowRect(&rc);
    if (CWnd* pParent = GetParent()) {
        // The parent invalidates in its own client coordinates, so the screen rectangle is
        // converted first.
        pParent->ScreenToClient(&rc);
        pParent->InvalidateRect(&rc, TRUE);
    } else {
        Invalidate();
    }
    return lResult;
}
