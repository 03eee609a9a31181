// Shared pieces of the window tests: a window that logs its messages, and class registration.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/wnd.h"
#include "support/uidriver.h"

// Logs every message it gets (with a name tag) into a shared log, then handles it as CWnd does.
class CLogWnd : public CWnd {
public:
    CLogWnd(std::vector<std::string>& log, std::string strTag) : m_log(log), m_strTag(std::move(strTag)) {}

    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (std::find(m_ignored.begin(), m_ignored.end(), nMsg) == m_ignored.end())
            m_log.push_back(m_strTag + ":" + Name(nMsg));
        return CWnd::WindowProc(nMsg, wParam, lParam);
    }
    void Ignore(std::initializer_list<UINT> msgs) { m_ignored.insert(m_ignored.end(), msgs); }

    static std::string Name(UINT nMsg)
    {
        static const std::pair<UINT, const char*> kNames[] = {
            {WM_NCCREATE, "nccreate"}, {WM_CREATE, "create"}, {WM_SIZE, "size"}, {WM_MOVE, "move"},
            {WM_SHOWWINDOW, "show"}, {WM_DESTROY, "destroy"}, {WM_NCDESTROY, "ncdestroy"}, {WM_CLOSE, "close"},
            {WM_LBUTTONDOWN, "ldown"}, {WM_LBUTTONUP, "lup"}, {WM_LBUTTONDBLCLK, "ldbl"}, {WM_MOUSEMOVE, "mousemove"},
            {WM_SETFOCUS, "setfocus"}, {WM_KILLFOCUS, "killfocus"}, {WM_ACTIVATE, "activate"},
            {WM_ACTIVATEAPP, "activateapp"}, {WM_NCACTIVATE, "ncactivate"}, {WM_MOUSEACTIVATE, "mouseactivate"},
            {WM_CAPTURECHANGED, "capturechanged"}, {WM_CANCELMODE, "cancelmode"}, {WM_TIMER, "timer"},
            {WM_PAINT, "paint"}, {WM_ERASEBKGND, "erase"}, {WM_NCPAINT, "ncpaint"}, {WM_KEYDOWN, "keydown"},
            {WM_KEYUP, "keyup"}, {WM_CHAR, "char"}, {WM_COMMAND, "command"}, {WM_USER, "user"},
        };
        for (const auto& [n, psz] : kNames)
            if (n == nMsg) return psz;
        return "0x" + std::to_string(nMsg);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_strTag;
    std::vector<UINT> m_ignored;
};

// Registers a test class once per process; the procedure is the default one.
inline LPCTSTR TestClass(UINT nStyle)
{
    return AfxRegisterWndClass(nStyle, nullptr, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(6) /* white window */));
}

// Messages of the log that start with a tag, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& strPrefix,
                                     std::initializer_list<std::string> names)
{
    std::vector<std::string> out;
    for (const std::string& s : log)
        for (const std::string& n : names)
            if (s == strPrefix + ":" + n) out.push_back(s);
    return out;
}
