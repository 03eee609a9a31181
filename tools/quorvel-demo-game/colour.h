// Colours, RGB canvases and the mapping of RGB pictures onto a 256-colour palette.
#pragma once

#include <array>
#include <vector>

#include "platform/core/types.h"

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb Mix(const Rgb& a, const Rgb& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(const Rgb& a, float k) { return {a.r * k, a.g * k, a.b * k}; }

struct PaletteColour {
    BYTE r, g, b;
};
using Palette256 = std::array<PaletteColour, 256>;

// A picture of floating-point RGB pixels, top row first, channel values 0 - 255.
struct RgbCanvas {
    int nWidth;
    int nHeight;
    std::vector<Rgb> aPixels;

    RgbCanvas(int width, int height) : nWidth(width), nHeight(height), aPixels(static_cast<size_t>(width * height)) {}
    Rgb& At(int x, int y) { return aPixels[static_cast<size_t>(y * nWidth + x)]; }
    const Rgb& At(int x, int y) const { return aPixels[static_cast<size_t>(y * nWidth + x)]; }
};

// Nearest palette entries (squared RGB distance, lowest index on ties) among entries
// first - 255, remembered per 6-bit colour cell.
class CColourMatcher {
public:
    CColourMatcher(const Palette256& palette, int first);
    BYTE Nearest(int r, int g, int b);
    // The canvas as palette indices, top row first, with ordered dithering of the given strength.
    std::vector<BYTE> Map(const RgbCanvas& canvas, float dither);

private:
    const Palette256& m_palette;
    int m_nFirst;
    std::vector<short> m_aCells;
};

// A deterministic hash of up to three ints, 0 - 2^32-1.
DWORD Hash(int a, int b = 0, int c = 0);
// Smooth value noise in 0 - 1.
float Noise(float x, float y, int seed);
