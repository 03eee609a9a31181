/*
 * Computes the game's palettes from colour ramps and finds ramps by hue. MakeGamePalettes builds
 * the face palette from fixed ramps and the others from hues that RampHue derives from the palette
 * number. RampNearHue uses the same function, so painters that ask for a hue get the ramp that
 * MakeSkinPalette really filled; a change to RampHue moves both together.
 */
#include "demopalettes.h"

#include <algorithm>
#include <cmath>

#include "gamedata/graphicpalette.h"

namespace {

PaletteColour ToColour(const Rgb& c)
{
    auto channel = [](float v) { return static_cast<BYTE>(std::clamp(static_cast<int>(std::lround(v)), 0, 255)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// count colours from dark through mid to light.
void PutRamp(Palette256& palette, int start, int count, Rgb dark, Rgb mid, Rgb light)
{
    // Needs a count of at least 2, or the division is by zero. With 15 colours entry 7 is exactly
    // mid; with 16 mid falls between entries 7 and 8.
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        palette[start + i] = ToColour(t < 0.5f ? Mix(dark, mid, t * 2) : Mix(mid, light, t * 2 - 1));
    }
}

struct RampSpec {
    Rgb dark, mid, light;
};

// Skin, hair, cloth, metal and background ramps of the face palette.
const RampSpec kFaceRamps[] = {
    {{92, 56, 44}, {226, 172, 140}, {255, 236, 220}},  // pale skin
    {{80, 44, 28}, {212, 146, 100}, {252, 218, 180}},  // warm skin
    {{60, 34, 20}, {178, 116, 72}, {238, 194, 146}},   // tanned skin
    {{34, 20, 14}, {122, 78, 50}, {204, 154, 114}},    // dark skin
    {{8, 7, 8}, {62, 42, 30}, {150, 112, 80}},         // black and brown hair
    {{36, 18, 8}, {148, 82, 34}, {242, 204, 126}},     // auburn and fair hair
    {{34, 34, 38}, {128, 126, 124}, {238, 236, 230}},  // grey hair
    {{38, 6, 8}, {168, 30, 36}, {252, 156, 134}},      // red cloth
    {{10, 14, 40}, {40, 72, 150}, {172, 202, 250}},    // blue cloth
    {{8, 28, 14}, {48, 110, 62}, {182, 230, 170}},     // green cloth
    {{26, 10, 36}, {108, 50, 128}, {222, 182, 240}},   // purple cloth
    {{42, 26, 4}, {190, 150, 50}, {255, 242, 182}},    // gold and brass
    {{20, 24, 30}, {108, 118, 134}, {236, 240, 250}},  // steel
    {{12, 38, 48}, {66, 128, 148}, {202, 232, 236}},   // sky and teal
    {{48, 32, 16}, {168, 128, 78}, {242, 222, 182}},   // ochre and parchment
};

// Seven colours, which fill the face palette's last entries, 249 to 255.
const PaletteColour kFaceAccents[] = {
    {240, 236, 225}, {60, 110, 170}, {170, 70, 70}, {222, 122, 112}, {200, 30, 30}, {60, 160, 120}, {4, 4, 4},
};

// Label and dialog colours of palette 0, inside the entries that nearest-colour searches use.
const PaletteColour kLabelColours[] = {
    {232, 232, 224}, {248, 208, 80},  {17, 16, 14},   {112, 136, 112}, {136, 112, 88}, {248, 248, 232},
    {152, 152, 112}, {96, 120, 144}, {248, 248, 240},
};
// The nine labels take entries 236 to 244, replacing the light end of ramp 14 and the dark start
// of ramp 15.
constexpr int kLabelStart = 236;

// HSV to RGB in 0 - 255; degrees must not be negative, because fmod keeps the sign. Hue 120,
// saturation 0.55 and value 0.58 give c = 0.319 and m = 0.261, so about (67, 148, 67).
Rgb Hue(float degrees, float saturation, float value)
{
    const float h = std::fmod(degrees, 360.0f) / 60.0f;
    const float c = value * saturation, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = value - c;
    Rgb rgb;
    if (h < 1) rgb = {c, x, 0};
    else if (h < 2) rgb = {x, c, 0};
    else if (h < 3) rgb = {0, c, x};
    else if (h < 4) rgb = {0, x, c};
    else if (h < 5) rgb = {x, 0, c};
    else rgb = {c, 0, x};
    return Scale({rgb.r + m, rgb.g + m, rgb.b + m}, 255.0f);
}

}  // namespace

Palette256 MakeFacePalette()
{
    Palette256 palette{};
    // Greys from 16 to 248. Entry 0 is left black by the initialisation and is skipped by the face
    // matcher.
    for (int i = 1; i <= 22; ++i) {
        const BYTE v = static_cast<BYTE>(16 + (i - 1) * 232 / 21);
        palette[i] = {v, v, v};
    }
    palette[23] = {255, 255, 255};
    int next = 24;
    for (const RampSpec& ramp : kFaceRamps) {
        PutRamp(palette, next, 15, ramp.dark, ramp.mid, ramp.light);
        // Fifteen ramps of 15 from entry 24 end at 248. Adding a ramp or an accent would run past
        // the array's 256 entries.
        next += 15;
    }
    for (const PaletteColour& accent : kFaceAccents) palette[next++] = accent;
    return palette;
}

Palette256 MakeSkinPalette(int number)
{
    Palette256 palette{};
    PutRamp(palette, 0, 16, {0, 0, 0}, {120, 120, 124}, {250, 250, 246});
    for (int ramp = 1; ramp < 16; ++ramp) {
        const float hue = RampHue(number, ramp);
        // Neighbouring ramps are only 24 degrees apart, and alternating saturation helps to tell
        // them apart.
        const float saturation = ramp % 2 ? 0.55f : 0.35f;
        PutRamp(palette, 16 * ramp, 16, Hue(hue, saturation, 0.12f), Hue(hue, saturation, 0.58f),
                Hue(hue, saturation * 0.3f, 0.97f));
    }
    // Must follow the ramps, which would otherwise overwrite the labels.
    if (number == 0)
        std::copy(std::begin(kLabelColours), std::end(kLabelColours), palette.begin() + kLabelStart);
    return palette;
}

// Palette 3, ramp 2 gives 111 + 48 = 159 degrees. Ramp 15 comes full circle to the palette's base
// hue.
float RampHue(int number, int ramp)
{
    return std::fmod(static_cast<float>(number * 37 % 360) + static_cast<float>(ramp) * 360.0f / 15.0f, 360.0f);
}

// Starts at ramp 1, so the grey ramp 0 is never returned; the first of equal gaps wins.
int RampNearHue(int number, float hue)
{
    int best = 1;
    float bestGap = 360.0f;
    for (int ramp = 1; ramp <= SKIN_RAMPS; ++ramp) {
        // The remainder lies in -180 to 180, so hues 350 and 10 are 20 degrees apart, not 340.
        const float gap = std::fabs(std::remainder(RampHue(number, ramp) - hue, 360.0f));
        if (gap < bestGap) best = ramp, bestGap = gap;
    }
    return best;
}

// A palette's position in the list is its number; GenerateDemoGame relies on this to pick the face
// palette.
std::vector<Palette256> MakeGamePalettes()
{
    std::vector<Palette256> palettes;
    for (int i = 0; i < GAME_PALETTE_COUNT; ++i)
        palettes.push_back(i == FACE_PALETTE_NUMBER ? MakeFacePalette() : MakeSkinPalette(i));
    return palettes;
}
