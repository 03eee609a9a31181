// Which of the game's 391 palettes colours a graphic, by graphic ID, and the list of those palettes.
#pragma once

#include "platform/core/types.h"

class CDIBPal;
class CPalettePackStore;

constexpr int GAME_PALETTE_COUNT = 391;
// Palette of every face graphic (IDs 372 - 1863).
constexpr int FACE_PALETTE_NUMBER = 4;

// The fixed selection table: a palette number 0 - 390 for every int. IDs outside 0 - 9325
// (65535 included) use palette 0.
int GetGraphicPaletteNumber(int id);

// The palette object the selection table gives for the graphic ID; empty until BuildGamePalettes.
CDIBPal* GetGraphicPalette(int id);
// Palette 0.
CDIBPal* GetDefaultPalette();
// Builds palette k of the list from entry k of the loaded palette pack, for k = 0 - 390: its 256
// colours with their flags as a platform palette, turned into the CDIBPal. 0 when any fails.
BOOL BuildGamePalettes(const CPalettePackStore& store);
