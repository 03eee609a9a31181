// CDesktop: the state of the window system for the running program: the display backend, every
// window behind its handle, the top-level window order, focus, capture, activation, the posted
// message queue, timers and the mouse state. The free window functions work on it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backend/displaybackend.h"
#include "platform/window/system/handle.h"
#include "platform/window/system/windowrecord.h"

struct CTimer {
    HWND hWnd;
    UINT_PTR nID;
    UINT nElapse;
    TIMERPROC pfnCallback;
    DWORD dwDue;
};

struct CMouseState {
    UINT nButtons = 0;          // MK_LBUTTON | MK_RBUTTON | MK_MBUTTON
    CPoint ptScreen;
    HWND hLastDown = nullptr;   // for double clicks
    UINT nLastDownMsg = 0;
    DWORD dwLastDownTime = 0;
    CPoint ptLastDown;
    bool bLastWasDouble = false;
};

class CDesktop {
public:
    // Starts the window system on a backend; the previous one, if any, is stopped first.
    static CDesktop& Start(std::unique_ptr<DisplayBackend> pBackend);
    // Destroys every window and the backend.
    static void Stop();
    // Null while the window system is not started.
    static CDesktop* Get();

    explicit CDesktop(std::unique_ptr<DisplayBackend> pBackend) : m_pBackend(std::move(pBackend)) {}
    DisplayBackend& GetBackend() { return *m_pBackend; }

    CWindowRecord* Lookup(HWND hWnd) const;
    CWindowRecord* NewRecord();
    void FreeRecord(CWindowRecord* pRec);
    CWindowRecord* FindByNative(NativeWindowId id) const;
    // Every window that has not been freed, in no particular order.
    std::vector<CWindowRecord*> GetAllRecords() const;

    std::vector<CWindowRecord*> m_topLevels; // topmost first
    HWND m_hFocus = nullptr;
    HWND m_hCapture = nullptr;
    HWND m_hActive = nullptr;
    bool m_bAppActive = false;
    std::deque<MSG> m_queue;
    std::vector<CTimer> m_timers;
    UINT_PTR m_nNextTimerID = 0x7F00;
    CMouseState m_mouse;
    UINT m_nKeyMods = 0;        // KEYMOD_ bits last reported
    bool m_bQuitPosted = false;
    int m_nQuitCode = 0;
    int m_nDefaultPos = 0;      // cascade of default placements

private:
    std::unique_ptr<DisplayBackend> m_pBackend;
    std::unordered_map<UINT_PTR, std::unique_ptr<CWindowRecord>> m_records;
    UINT_PTR m_nNextHandle = 0x10000;
};

// The record of a live window, or null; the desktop must be started.
CWindowRecord* LookupWindow(HWND hWnd);
