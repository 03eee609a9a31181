// Pixels of the demo game's graphics other than faces.
#pragma once

#include <vector>

#include "platform/core/types.h"

// A width x height image (top row first) of a skin palette for the graphic: the caption bar pieces
// and caption button strips of the skinned dialogs (skinids.h), a panel with a rounded outline on
// index 0 (transparent in sprites) for shaped dialogs, round emblems on index 0 for images of at
// most 32 x 32, and bevelled, textured panels for the others.
std::vector<BYTE> PaintGameImage(int id);
