// A tiny button class for dialog tests that do not need the real controls: push buttons and radio
// buttons that keep a check state, answer the dialog codes and report clicks to the parent.
#pragma once

#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowtree.h"

inline constexpr const char* kTestButtonClass = "DlgTestButton";

inline LRESULT TestButtonProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const bool bRadio = (GetWindowLong(hWnd, GWL_STYLE) & 0xF) == 9;
    switch (nMsg) {
    case WM_GETDLGCODE:
        if (bRadio) return DLGC_RADIOBUTTON;
        return (GetWindowLong(hWnd, GWL_STYLE) & 0xF) == 1 ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    case BM_SETCHECK: SetWindowLongPtr(hWnd, GWL_USERDATA, static_cast<LONG_PTR>(wParam)); return 0;
    case BM_GETCHECK: return GetWindowLongPtr(hWnd, GWL_USERDATA);
    case WM_LBUTTONUP:
    case BM_CLICK:
        if (bRadio) SetWindowLongPtr(hWnd, GWL_USERDATA, 1);
        SendMessage(GetParent(hWnd), WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID(hWnd)), BN_CLICKED),
                    reinterpret_cast<LPARAM>(hWnd));
        return 0;
    default: return DefWindowProc(hWnd, nMsg, wParam, lParam);
    }
}

inline void RegisterTestButtonClass()
{
    if (FindWindowClass(kTestButtonClass)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = TestButtonProc;
    wc.lpszClassName = kTestButtonClass;
    RegisterClass(&wc);
}

// Registers a template for the life of a test.
class CScopedTemplate {
public:
    explicit CScopedTemplate(const CDialogTemplate& tmpl) : m_tmpl(tmpl) { RegisterDialogTemplate(&m_tmpl); }
    ~CScopedTemplate() { UnregisterDialogTemplate(m_tmpl.nID); }
    CScopedTemplate(const CScopedTemplate&) = delete;
    CScopedTemplate& operator=(const CScopedTemplate&) = delete;

private:
    CDialogTemplate m_tmpl;
};

// Until the standard controls register "Button", the test button stands in for it.
inline void EnsureButtonClass()
{
    if (FindWindowClass("Button")) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = TestButtonProc;
    wc.lpszClassName = "Button";
    RegisterClass(&wc);
}
