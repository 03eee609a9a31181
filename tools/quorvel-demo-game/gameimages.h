// Pixels of the demo game's graphics other than faces.
#pragma once

#include <vector>

#include "platform/core/types.h"

// A width x height image (top row first) of a skin palette for the graphic: a bevelled, textured
// panel, or for images of at most 32 x 32 a round emblem on index 0 (transparent in sprites).
std::vector<BYTE> PaintGameImage(int id);
