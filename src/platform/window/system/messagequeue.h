// Sending and posting messages, the message loop and default processing.
#pragma once

#include <functional>

#include "platform/window/system/handle.h"

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// System commands of WM_SYSCOMMAND.
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// Calls the window procedure at once; 0 for a window that does not exist.
LRESULT SendMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Queues the message; FALSE when the window does not exist (a null window posts a thread message).
BOOL PostMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int nExitCode);
LRESULT CallWindowProc(WNDPROC pfn, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// Waits for the next message: posted messages and input first, then WM_PAINT, then WM_TIMER.
// FALSE for WM_QUIT. hWnd filters to that window and its children.
BOOL GetMessage(MSG* pMsg, HWND hWnd, UINT nMin, UINT nMax);
// Like GetMessage without waiting; FALSE when nothing is there.
BOOL PeekMessage(MSG* pMsg, HWND hWnd, UINT nMin, UINT nMax, UINT nRemove);
// Blocks until there is something to do.
BOOL WaitMessage();
// Posts the character messages for a key message (control characters of Enter, Tab, Backspace,
// Escape and Ctrl+letter); printable text arrives as WM_CHAR from the display's text input.
BOOL TranslateMessage(const MSG* pMsg);
LRESULT DispatchMessage(const MSG* pMsg);
DWORD GetMessageTime();

// One turn of the loop: get, translate, dispatch; FALSE on WM_QUIT. fnPreTranslate may consume the
// message (returning TRUE), as the class library's PreTranslateMessage does.
BOOL PumpMessage(const std::function<BOOL(MSG&)>& fnPreTranslate = nullptr);
// The application's loop: while the queue is empty, fnIdle(count) runs until it returns FALSE, then
// the loop waits; returns the quit code.
int RunMessageLoop(const std::function<BOOL(LONG)>& fnIdle = nullptr,
                   const std::function<BOOL(MSG&)>& fnPreTranslate = nullptr);
// Dispatches everything that is ready, paints, presents; returns when nothing is left. FALSE when a
// WM_QUIT was met (it stays posted).
BOOL PumpUntilIdle();

// For the window system's own use.
void RemovePostedMessages(HWND hWnd);
// A filter that may take dispatched mouse messages before their window sees them (the window scroll
// bars do); it answers true for a message it took.
using MouseMessageFilter = bool (*)(const MSG& msg);
void SetMouseMessageFilter(MouseMessageFilter pfn);
