// Windows BMP files written byte by byte (bottom-up rows padded to four bytes).
#pragma once

#include <vector>

#include "colour.h"

// An 8-bit BMP from palette indices given top row first.
BOOL WriteBmp8(LPCTSTR path, int width, int height, const std::vector<BYTE>& indices, const Palette256& palette);
// A 24-bit BMP of the canvas.
BOOL WriteBmp24(LPCTSTR path, const RgbCanvas& canvas);
