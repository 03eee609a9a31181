// Bitmap 1806, the check-state strip of the game lists: three 16 x 20 images side by side (empty
// box, tick, cross) on the transparent colour (255, 0, 255), drawn for the lists' dark rows.
#pragma once

#include "platform/core/types.h"

constexpr UINT IDB_CHECKSTATES = 1806;
constexpr int CHECK_IMAGE_WIDTH = 16;
constexpr int CHECK_IMAGE_HEIGHT = 20;
constexpr COLORREF CHECK_TRANSPARENT = RGB(255, 0, 255);

// The colours of the box outline, the tick and the cross.
constexpr COLORREF CHECK_BOX_COLOR = RGB(200, 200, 192);
constexpr COLORREF CHECK_TICK_COLOR = RGB(248, 224, 128);
constexpr COLORREF CHECK_CROSS_COLOR = RGB(208, 88, 72);

// Registers the strip as bitmap resource 1806 unless it is there already; TRUE when it is there.
BOOL RegisterCheckStateBitmap();
