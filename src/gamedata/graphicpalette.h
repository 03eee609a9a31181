// Which of the game's 391 palettes colours a graphic, by graphic ID.
#pragma once

constexpr int GAME_PALETTE_COUNT = 391;
// Palette of every face graphic (IDs 372 - 1863).
constexpr int FACE_PALETTE_NUMBER = 4;

// The fixed selection table: a palette number 0 - 390 for every int. IDs outside 0 - 9325
// (65535 included) use palette 0.
int GetGraphicPaletteNumber(int id);
