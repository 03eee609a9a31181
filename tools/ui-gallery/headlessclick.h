// A left click as the user gives it, through the headless backend's input.
#pragma once

#include "platform/core/geometry.h"

class CHeadlessBackend;
class CWnd;

// Moves the pointer to ptClient of wnd, presses and releases the left button there and runs the
// messages.
void ClickInWindow(CHeadlessBackend& backend, const CWnd& wnd, CPoint ptClient);
