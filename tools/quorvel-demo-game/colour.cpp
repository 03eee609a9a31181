/*
 * Turns floating-point pictures into palette indices and supplies repeatable pseudo-random values.
 * Map shifts a pixel by a dither offset and hands it to Nearest, which searches the palette once
 * per colour cell and remembers the answer. The matcher keeps a reference to the palette, so the
 * palette must outlive it and stay unchanged. Noise blends Hash values taken at whole-number grid
 * corners.
 */
#include "colour.h"

#include <algorithm>
#include <cmath>

// One cell for every 6-bit r, g, b triple; -1 marks a cell not searched yet, which is why cells
// are short and not BYTE.
CColourMatcher::CColourMatcher(const Palette256& palette, int first)
    : m_palette(palette), m_nFirst(first), m_aCells(64 * 64 * 64, -1)
{
}

BYTE CColourMatcher::Nearest(int r, int g, int b)
{
    r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
    short& cell = m_aCells[static_cast<size_t>(((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2))];
    if (cell >= 0) return static_cast<BYTE>(cell);
    // Searches from the cell's centre, so the result does not depend on which of its colours came
    // first: 201 lies in 200 - 203 and is searched as 202.
    const int cr = (r & ~3) + 2, cg = (g & ~3) + 2, cb = (b & ~3) + 2;
    int best = m_nFirst, bestDistance = 1 << 30;
    for (int i = m_nFirst; i < 256; ++i) {
        const int dr = cr - m_palette[i].r, dg = cg - m_palette[i].g, db = cb - m_palette[i].b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    cell = static_cast<short>(best);
    return static_cast<BYTE>(best);
}

std::vector<BYTE> CColourMatcher::Map(const RgbCanvas& canvas, float dither)
{
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<BYTE> indices(canvas.aPixels.size());
    for (int y = 0; y < canvas.nHeight; ++y) {
        for (int x = 0; x < canvas.nWidth; ++x) {
            // Maps 0 - 15 to -0.5 - 0.5 times the strength; a dither of 6 shifts all three
            // channels by -3 to 3.
            const float offset = (static_cast<float>(kBayer[y & 3][x & 3]) / 15.0f - 0.5f) * dither;
            const Rgb& c = canvas.At(x, y);
            indices[static_cast<size_t>(y * canvas.nWidth + x)] =
                Nearest(static_cast<int>(std::lround(c.r + offset)), static_cast<int>(std::lround(c.g + offset)),
                        static_cast<int>(std::lround(c.b + offset)));
        }
    }
    return indices;
}

DWORD Hash(int a, int b, int c)
{
    unsigned long long x = static_cast<unsigned long long>(static_cast<DWORD>(a)) * 0x9E3779B97F4A7C15ull;
    x ^= static_cast<unsigned long long>(static_cast<DWORD>(b)) * 0xC2B2AE3D27D4EB4Full;
    x ^= static_cast<unsigned long long>(static_cast<DWORD>(c)) * 0x165667B19E3779F9ull;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<DWORD>(x >> 16);
}

float Noise(float x, float y, int seed)
{
    // Floor, not truncation, keeps tx and ty in 0 - 1 for negative coordinates too.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    auto corner = [seed](int cx, int cy) { return static_cast<float>(Hash(cx, cy, seed) & 0xFFFF) / 65535.0f; };
    const float tx = x - fx, ty = y - fy;
    // Eases the blend so that its slope is zero at the grid lines, which hides the cell edges;
    // 0.25 becomes about 0.16.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * sx;
    const float bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}
