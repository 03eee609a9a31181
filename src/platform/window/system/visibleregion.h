// What of a window can be seen, in the coordinates of its top-level window's back store.
#pragma once

#include "platform/gdi/bandedregion.h"

class CWindowRecord;

// The window's client area (or whole window), cut by its shape, its ancestors' client areas,
// siblings above it when it clips siblings (at every level), and its children when it clips them.
// Empty when the window or an ancestor is hidden.
CBandedRegion VisibleRegion(const CWindowRecord* pRec, bool bClientOnly);
// The window's area (its shape when it has a window region) in its own window coordinates.
CBandedRegion WindowShape(const CWindowRecord* pRec);
