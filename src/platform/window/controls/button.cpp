/*
 * Creates the control by its window class name and offers reflected notifications to
 * ReflectOwnerDraw first; what that does not handle goes on to the CWnd base class.
 */
#include "platform/window/controls/button.h"

#include "platform/window/controls/ownerdrawreflect.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_BUTTON, lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectOwnerDraw(*this, nMsg, lParam) || CWnd::OnChildNotify(nMsg, wParam, lParam, pResult);
}
