// The 391 palettes of the demo game's "P_MAIN.VX".
#pragma once

#include <vector>

#include "colour.h"

// Palette 4: greys (entry 1 is (16, 16, 16), entry 22 (248, 248, 248)), then ramps of skin,
// hair, cloth, metal and background colours.
Palette256 MakeFacePalette();
// Any other palette: black, then sixteen ramps of sixteen shades; ramp 0 is grey, the others
// turn round the colour wheel, starting at a hue that depends on the palette number.
// Palette 0 also holds the label and dialog colours exactly.
Palette256 MakeSkinPalette(int number);
std::vector<Palette256> MakeGamePalettes();

// Entries of skin palettes that the image painters use: ramp r (0, grey, or 1 - 13), shade 0 - 15.
// Entry 0 (grey shade 0) is the sprites' key colour.
constexpr int SKIN_RAMPS = 13;
inline int SkinIndex(int ramp, int shade) { return 16 * ramp + shade; }
// The hue (0 - 360 degrees) of ramp 1 - 15 of skin palette number.
float RampHue(int number, int ramp);
// The ramp 1 - 13 of skin palette number whose hue lies nearest to hue.
int RampNearHue(int number, float hue);
