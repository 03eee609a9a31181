// The icons of message boxes, drawn by the layer.
#pragma once

#include "platform/core/types.h"

class CDC;

constexpr int kMessageBoxIconSize = 32;

// Draws the icon for the MB_ICON bits at (x, y); nothing for no icon.
void DrawMessageBoxIcon(CDC& dc, int x, int y, UINT nIcon);
