// Where the gallery puts a window next to one already placed, a gap apart.
#pragma once

#include "platform/core/geometry.h"

class CWnd;

// The top-left corner of a window below wnd, left-aligned with it.
CPoint BelowWindow(const CWnd& wnd);
// The top-left corner of a window right of wnd, top-aligned with it.
CPoint BesideWindow(const CWnd& wnd);
