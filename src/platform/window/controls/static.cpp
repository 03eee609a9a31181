/*
 * Wraps a static window for the class library: Create supplies the window class, and OnChildNotify
 * offers a message to owner-draw reflection before the base class sees it.
 */
#include "platform/window/controls/static.h"

#include "platform/window/controls/ownerdrawreflect.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_STATIC, lpszText, dwStyle, rect, pParentWnd, nID);
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatic::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectOwnerDraw(*this, nMsg, lParam) || CWnd::OnChildNotify(nMsg, wParam, lParam, pResult);
}
