// The background picture of the demo game: mountain ridges at dusk.
#pragma once

#include <vector>

#include "colour.h"

constexpr int SCENERY_WIDTH = 800;
constexpr int SCENERY_HEIGHT = 600;

struct Scenery {
    Palette256 palette;
    std::vector<BYTE> aIndices;  // top row first
};

Scenery PaintScenery();
