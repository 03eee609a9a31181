// CUiDriver: runs the window system on the headless backend for a test and drives it like a user:
// clicks and double clicks at points or on controls, typed text and keys, time, idle, screenshots.
#pragma once

#include <string>

#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/system/handle.h"

class CUiDriver {
public:
    // Starts the window system on a fresh headless screen; the destructor stops it.
    explicit CUiDriver(int cxScreen = 1280, int cyScreen = 800);
    ~CUiDriver();
    CUiDriver(const CUiDriver&) = delete;
    CUiDriver& operator=(const CUiDriver&) = delete;

    CHeadlessBackend& Backend() { return *m_pBackend; }

    // Pointer input at a screen point, followed by running until idle.
    void MoveMouse(POINT ptScreen);
    void Click(POINT ptScreen, MouseButton button = MouseButton::Left);
    void DoubleClick(POINT ptScreen);
    void ButtonDown(POINT ptScreen, MouseButton button = MouseButton::Left);
    void ButtonUp(POINT ptScreen, MouseButton button = MouseButton::Left);
    // A click queued for the program's next turn, without running anything (for modal loops).
    void QueueClick(POINT ptScreen, MouseButton button = MouseButton::Left);
    // At the centre of a window, or of the child with this control ID; FALSE when there is none.
    BOOL ClickWindow(HWND hWnd);
    BOOL ClickControl(HWND hParent, int nID);
    BOOL DoubleClickControl(HWND hParent, int nID);
    // nModifiers: KEYMOD_ bits held during the key.
    void PressKey(UINT nVirtualKey, UINT nModifiers = 0);
    // UTF-8 text as the display's text input delivers it.
    void TypeText(const std::string& strText);

    // Dispatches, paints and presents until nothing is left; FALSE when the program posted quit.
    BOOL RunUntilIdle();
    // Moves the test clock on (timers fall due) and runs until idle after each step of at most nStep ms.
    void AdvanceTime(DWORD dwMs, DWORD dwStep = 10);
    BOOL Screenshot(const std::string& strPath) const;
    // A pixel (0x00RRGGBB) of what the backend shows of a window, at a client point.
    DWORD ShownPixel(HWND hWnd, POINT ptClient) const;

private:
    void InjectMouse(BackendEventType type, POINT ptScreen, MouseButton button);
    CHeadlessBackend* m_pBackend = nullptr;
};
