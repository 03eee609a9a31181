// A client connection to the X server that the desktop tests run the editor on: screen grabs, the
// editor's windows and what the window manager was told about them.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "desktop/rgbimage.h"

struct _XDisplay;

using XWindowId = unsigned long;

struct CXWindow {
    XWindowId id = 0;
    CRect rcClient;  // on the screen
    bool bViewable = false;
};

class CXSession {
public:
    explicit CXSession(const std::string& strDisplay);
    ~CXSession();
    CXSession(const CXSession&) = delete;
    CXSession& operator=(const CXSession&) = delete;

    bool IsOpen() const { return m_pDisplay != nullptr; }
    // The whole screen as the X server holds it (without the pointer).
    CRgbImage GrabScreen() const;
    // The process's top-level windows (by _NET_WM_PID), shown or not, bottom to top.
    std::vector<CXWindow> ProgramWindows(pid_t pid) const;
    // Whether a window manager has announced itself on the root window.
    bool HasWindowManager() const;
    // The minimum and maximum size of WM_NORMAL_HINTS; false when the window gives none.
    bool GetSizeLimits(XWindowId id, CSize& min, CSize& max) const;
    // The names of the window manager's _NET_WM_ALLOWED_ACTIONS for the window.
    std::vector<std::string> GetAllowedActions(XWindowId id) const;
    // WM_TRANSIENT_FOR, 0 when the window has none.
    XWindowId GetTransientFor(XWindowId id) const;
    // Asks the window manager to close the window, as its close button does (_NET_CLOSE_WINDOW).
    void RequestClose(XWindowId id) const;

private:
    void CollectWindows(XWindowId parent, pid_t pid, std::vector<CXWindow>& windows) const;
    unsigned long ReadCardinal(XWindowId id, const char* pszProperty, unsigned long nDefault) const;

    _XDisplay* m_pDisplay = nullptr;
};
