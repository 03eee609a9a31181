// The 16-bit backgrounds of the gallery's visual-object windows, made from the game's pictures.
#pragma once

#include "platform/core/geometry.h"

class CDIB;

// A 16-bit cx x cy image, holding one reference for the caller, showing the game's background
// picture ("back800.vx") from ptFrom on; dark blue where the picture is missing or ends.
CDIB* NewSceneryBackground(int cx, int cy, CPoint ptFrom);
// The same showing a graphic of the packs (a panel) from its top-left corner.
CDIB* NewGraphicBackground(int cx, int cy, int nGraphic);
