/*
 * Makes pictures and palettes from a seeded generator, so the same seed and size give the same
 * bytes again. For a photo, each pixel's position is scaled to the unit square, SceneColour picks
 * the colour of the region there, and noise is added to each channel. The draws come in a fixed
 * order: phases, lights, then pixel noise. Adding or moving one changes whatever is drawn after
 * it.
 */
#include "support/photopicture.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "facedata/faceimage.h"

namespace {

struct Colour {
    double r, g, b;
};

// Gives a at t = 0 and b at t = 1. t is not clamped: the cloth mix can come near 1.2, where red is
// 150 - 120 * 1.2 = 6, still within a byte.
Colour Mix(const Colour& a, const Colour& b, double t)
{
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Out-of-focus lights behind the sitter: soft discs of many hues and brightnesses.
struct Bokeh {
    double u, v, radius;
    Colour colour;
};

std::vector<Bokeh> MakeBokeh(std::mt19937& rng)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Bokeh> lights;
    for (int i = 0; i < 160; ++i) {
        const double hue = unit(rng) * 6, sat = 0.3 + 0.7 * unit(rng), val = 60 + 195 * unit(rng);
        // Converts hue, saturation and value to RGB: the whole part of hue picks one of six
        // sectors, f is the position inside it. Hue 1.5 with sat 1 and val 200 gives p = 0 and q =
        // 100, so sector 1 yields (100, 200, 0).
        const double f = hue - std::floor(hue);
        const double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
        const Colour rgb[6] = {{val, t, p}, {q, val, p}, {p, val, t}, {p, q, val}, {t, p, val}, {val, p, q}};
        // The braces evaluate from left to right, which fixes the order of the three draws. The %
        // 6 keeps the index inside the table should hue round up to 6.
        lights.push_back(Bokeh{unit(rng), unit(rng), 0.03 + 0.09 * unit(rng), rgb[static_cast<int>(hue) % 6]});
    }
    return lights;
}

// A portrait-like photograph: a sitter with shaded skin, hair and clothing in front of a busy, colourful
// background; every region with smooth texture, plus sensor noise.
Colour SceneColour(double u, double v, double texture, const std::vector<Bokeh>& lights)
{
    const Colour cloth{150, 30, 40}, skin{235, 190, 150}, shade{150, 95, 70}, hair{45, 30, 25};
    // Both are distances scaled to an ellipse: below 1 is inside. v grows downwards. The ellipses
    // overlap, so the order of the tests below matters: cloth covers the face, and the face covers
    // the hair, which shows only around it.
    const double face = std::hypot((u - 0.5) / 0.22, (v - 0.42) / 0.3);
    const double hairLine = std::hypot((u - 0.5) / 0.26, (v - 0.36) / 0.3);
    if (v > 0.78) return Mix(cloth, Colour{30, 40, 120}, u * 0.8 + texture * 0.4);
    // Darkens towards the edge and to the right. The sum can fall just below 0 left of the centre
    // and exceed 1 at the right edge, hence the clamp.
    if (face < 1.0) return Mix(skin, shade, std::clamp(face * face * 0.8 + (u - 0.5) * 0.6 + texture * 0.2, 0.0, 1.0));
    if (hairLine < 1.0 && v < 0.5) return Mix(hair, Colour{110, 70, 40}, texture);
    Colour c = Mix(Colour{20, 30, 50}, Colour{90, 80, 60}, v);
    for (const Bokeh& light : lights) {
        const double d = std::hypot(u - light.u, v - light.v) / light.radius;
        // The weight falls to 0 at the rim, so a disc has no hard edge; later lights lie over
        // earlier ones.
        if (d < 1.0) c = Mix(c, light.colour, 0.85 * (1 - d * d));
    }
    return Mix(c, Colour{128, 128, 128}, texture * 0.15);
}

}  // namespace

std::vector<BYTE> MakePhotoPicture(int w, int h, unsigned seed)
{
    // Rounds the row up to a multiple of four bytes: 5 pixels take 15 bytes and get a stride of
    // 16.
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    std::vector<BYTE> rows(stride * static_cast<size_t>(h), 0);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-7, 7);
    std::uniform_real_distribution<double> phase(0.0, 6.28);
    const double p1 = phase(rng), p2 = phase(rng), p3 = phase(rng);
    const std::vector<Bokeh> lights = MakeBokeh(rng);
    for (int y = 0; y < h; ++y) {
        // The half samples pixel centres: with h = 4, row 0 has v = 0.875, which is cloth.
        const double v = 1.0 - (y + 0.5) / h;  // rows are stored bottom-up
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w;
            const double texture = 0.5 + 0.25 * std::sin(u * 23 + p1) * std::cos(v * 17 + p2) +
                                   0.25 * std::sin((u + v) * 61 + p3);
            const Colour c = SceneColour(u, v, texture, lights);
            BYTE* p = &rows[stride * static_cast<size_t>(y) + 3 * static_cast<size_t>(x)];
            // Added and clamped as int, because 250 + 7 would wrap to 1 in a BYTE.
            p[0] = static_cast<BYTE>(std::clamp(static_cast<int>(c.b) + noise(rng), 0, 255));
            p[1] = static_cast<BYTE>(std::clamp(static_cast<int>(c.g) + noise(rng), 0, 255));
            p[2] = static_cast<BYTE>(std::clamp(static_cast<int>(c.r) + noise(rng), 0, 255));
        }
    }
    return rows;
}

std::vector<BYTE> MakeNoisePicture(int w, int h, unsigned seed)
{
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    std::vector<BYTE> rows(stride * static_cast<size_t>(h), 0);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    // The inner loop stops at 3 * w, so the padding stays 0.
    for (int y = 0; y < h; ++y)
        for (size_t i = 0; i < 3 * static_cast<size_t>(w); ++i)
            rows[stride * static_cast<size_t>(y) + i] = static_cast<BYTE>(channel(rng));
    return rows;
}

FacePaletteColours MakeFaceLikePalette(unsigned seed)
{
    FacePaletteColours palette{};
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int i = 0; i < 256; ++i) {
        // Hits 5, 22, 39 and so on up to 243, never 0, so entry i - 1 exists and is not a copy
        // itself.
        if (i % 17 == 5) {
            palette[i] = palette[i - 1];  // duplicates: the lower index must win
            continue;
        }
        palette[i] = RGB(channel(rng), channel(rng), channel(rng));
    }
    return palette;
}

DecodedPicture MakePhoto(int w, int h, unsigned seed)
{
    DecodedPicture photo;
    photo.nWidth = w;
    photo.nHeight = h;
    photo.nBitCount = 24;
    photo.rows = MakePhotoPicture(w, h, seed);
    return photo;
}

DecodedPicture MakeBlownUpPhoto(int w, int h, int f, unsigned seed)
{
    const DecodedPicture small = MakePhoto(w, h, seed);
    DecodedPicture photo;
    const size_t nStride = ResetPictureRows(photo, 24, f * w, f * h), nSmallStride = PictureStride(w, 24);
    // Integer division maps each block of f by f pixels to one source pixel: with f = 3, columns 3
    // to 5 read column 1.
    for (int y = 0; y < photo.nHeight; ++y)
        for (int x = 0; x < photo.nWidth; ++x)
            for (int c = 0; c < 3; ++c)
                photo.rows[nStride * static_cast<size_t>(y) + 3 * static_cast<size_t>(x) + c] =
                    small.rows[nSmallStride * static_cast<size_t>(y / f) + 3 * static_cast<size_t>(x / f) + c];
    return photo;
}

BOOL CreateFaceLikePalette(CDIBPal& palette, unsigned seed)
{
    const FacePaletteColours colours = MakeFaceLikePalette(seed);
    BYTE entries[1024] = {};
    for (int i = 0; i < 256; ++i) {
        // Red comes first here, unlike the pixel rows above, which start with blue.
        entries[4 * i] = GetRValue(colours[i]);
        entries[4 * i + 1] = GetGValue(colours[i]);
        entries[4 * i + 2] = GetBValue(colours[i]);
    }
    return CreateFacePalette(palette, entries);
}
