// Pixels of the caption button strips.
#pragma once

#include <vector>

#include "platform/core/types.h"

// Graphic 4 (a close mark "x") or 2991 (a help mark "?"): one row of four square states, normal,
// pressed (sunk, mark moved down right), unused (as normal) and disabled (grey, the mark engraved),
// each a rounded button on index 0.
std::vector<BYTE> PaintCaptionButtons(int id);
