// Pixels of the caption bar pieces.
#pragma once

#include <vector>

#include "platform/core/types.h"

// Graphic 0 - 3 (skinids.h): two rows of 32 pixels, grey (inactive) above the palette's blue
// (active); every piece has the same shades row by row, so that they join seamlessly.
std::vector<BYTE> PaintCaptionPiece(int id);
