/*
 * Describes tools to the tip window, which stores them, in TOOLINFO structures sent with TTM_
 * messages. Adding, deleting and updating build the structure through ToolInfo, so the same window
 * and ID lead to the same stored tool.
 */
#include "platform/window/controls/tooltipctrl.h"

#include "platform/window/system/styles.h"
#include "platform/window/system/windowtree.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                    pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, 0);
}

// Callers check pWnd for null first. With ID 0 the key is the parent window plus the window's own
// handle value, so a window given a new parent after AddTool no longer matches its entry.
TOOLINFO CToolTipCtrl::ToolInfo(CWnd* pWnd, UINT_PTR nIDTool, LPCTSTR lpszText)
{
    TOOLINFO ti{sizeof(TOOLINFO), 0, pWnd->GetSafeHwnd(), nIDTool, RECT{0, 0, 0, 0}, nullptr, const_cast<LPSTR>(lpszText), 0};
    if (nIDTool == 0) {
        ti.hwnd = ::GetParent(pWnd->GetSafeHwnd());
        ti.uFlags = TTF_IDISHWND;
        ti.uId = ValueFromHandle(pWnd->GetSafeHwnd());
    }
    return ti;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (!pWnd) return FALSE;
    TOOLINFO ti = ToolInfo(pWnd, nIDTool, lpszText);
    // Matters for tools with an ID; for ID 0 the control uses the window's own rectangle instead.
    if (lpRectTool) ti.rect = *lpRectTool;
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    if (!pWnd) return;
    TOOLINFO ti = ToolInfo(pWnd, nIDTool, nullptr);
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    if (!pWnd) return;
    TOOLINFO ti = ToolInfo(pWnd, nIDTool, lpszText);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}
