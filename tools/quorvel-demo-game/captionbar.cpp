#include "captionbar.h"

#include <algorithm>
#include <cmath>

#include "demopalettes.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packtable.h"
#include "skinids.h"

namespace {

constexpr int kRowHeight = 32;
constexpr float kActiveHue = 220.0f;
// Columns of the grooves and studs that mark the left end and the joint.
constexpr float kLeftStud = 13.0f;
constexpr int kJointGroove = 46;
constexpr float kJointStud = 55.0f;

// The shade of row y shared by all pieces: dark outlines, a highlight, a glossy upper half, a darker
// lower half with an engraved line, a shadow.
float ProfileShade(int y)
{
    if (y == 0 || y == kRowHeight - 1) return 2;
    if (y == 1) return 14;
    if (y == kRowHeight - 2) return 4;
    if (y == 24) return 5;
    if (y == 25) return 11;
    if (y < 16) return 12.5f - 2.0f * static_cast<float>(y - 2) / 13.0f;
    return 8.5f - 2.5f * static_cast<float>(y - 16) / 13.0f;
}

// A round stud centred at column cx, lit from the top left; below 0 outside it.
float StudShade(float cx, int x, int y)
{
    const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - kRowHeight / 2.0f;
    const float r = std::hypot(dx, dy);
    if (r > 6.0f) return -1;
    if (r > 5.0f) return 2;
    if (std::hypot(dx + 2.0f, dy + 2.0f) < 1.5f) return 15;
    return 9.5f - 0.6f * (dx + dy);
}

// A groove pair: a dark column and a light one to its right.
float GrooveShade(int first, int x, float shade)
{
    if (x == first) return 3;
    if (x == first + 1) return 13;
    return shade;
}

// The left end has a bevel and a stud, the joint a stud between grooves (the one at its right edge
// where the tiles begin), the right end a bevel.
float PieceShade(int id, int x, int y, int width)
{
    const float shade = ProfileShade(y);
    if (y == 0 || y == kRowHeight - 1) return shade;
    switch (id) {
    case CAPTION_LEFT_GRAPHIC: {
        if (x < 2) return x == 0 ? 2 : 13;
        const float stud = StudShade(kLeftStud, x, y);
        return stud >= 0 ? stud : shade;
    }
    case CAPTION_JOINT_GRAPHIC: {
        const float stud = StudShade(kJointStud, x, y);
        return stud >= 0 ? stud : GrooveShade(width - 2, x, GrooveShade(kJointGroove, x, shade));
    }
    case CAPTION_RIGHT_GRAPHIC:
        if (x >= width - 2) return x == width - 1 ? 2 : 4;
        return shade;
    default:
        return shade;
    }
}

}  // namespace

std::vector<BYTE> PaintCaptionPiece(int id)
{
    const int width = GetImageWidth(id), height = GetImageHeight(id);
    const int active = RampNearHue(GetGraphicPaletteNumber(id), kActiveHue);
    std::vector<BYTE> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        const bool isActive = y >= kRowHeight;
        for (int x = 0; x < width; ++x) {
            const float shade = PieceShade(id, x, y % kRowHeight, width) - (isActive ? 0.0f : 1.0f);
            const int level = std::clamp(static_cast<int>(std::lround(shade)), 1, 15);
            pixels[static_cast<size_t>(y * width + x)] = static_cast<BYTE>(SkinIndex(isActive ? active : 0, level));
        }
    }
    return pixels;
}
