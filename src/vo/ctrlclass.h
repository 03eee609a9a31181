// The program's own controls: their mouse report codes, and window classes for dialog templates
// whose first message of a window that no control object is creating makes a control that deletes
// itself with its window, hands the window to the common procedure and passes the message on.
#pragma once

#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowtree.h"
#include "platform/window/system/wnd.h"

// Mouse event codes in the high word of the controls' WM_COMMAND reports.
constexpr int VOCN_LBUTTONDOWN = 1;
constexpr int VOCN_LBUTTONUP = 2;
constexpr int VOCN_RBUTTONDOWN = 3;
constexpr int VOCN_LBUTTONDBLCLK = 5;
constexpr int VOCN_MOUSEMOVE = 6;

template <class TCtrl>
class CSelfDeletingCtrl : public TCtrl {
protected:
    void PostNcDestroy() override { delete this; }
};

template <class TCtrl>
LRESULT AttachingCtrlProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (CWnd::FromHandlePermanent(hWnd))
        return DefWindowProc(hWnd, nMsg, wParam, lParam);
    auto* pCtrl = new CSelfDeletingCtrl<TCtrl>;
    pCtrl->Attach(hWnd);
    SetWindowLongPtr(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    return AfxWndProc(hWnd, nMsg, wParam, lParam);
}

// Registers the class once with AttachingCtrlProc<TCtrl> and no cursor of its own (the window
// system shows the standard arrow); whether the class of that name runs this control.
template <class TCtrl>
BOOL RegisterCtrlClass(LPCTSTR lpszClassName, UINT nClassStyle)
{
    if (const WNDCLASS* pClass = FindWindowClass(lpszClassName))
        return pClass->lpfnWndProc == &AttachingCtrlProc<TCtrl>;
    WNDCLASS wc{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = &AttachingCtrlProc<TCtrl>;
    wc.lpszClassName = lpszClassName;
    return RegisterClass(&wc) != 0;
}
