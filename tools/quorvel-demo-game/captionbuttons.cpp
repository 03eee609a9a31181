#include "captionbuttons.h"

#include <algorithm>
#include <cmath>

#include "demopalettes.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packtable.h"
#include "skinids.h"
#include "skinshapes.h"

namespace {

constexpr float kCloseHue = 5.0f;
constexpr float kHelpHue = 45.0f;
// Half the width of a mark's strokes, in units of the button's size.
constexpr float kStroke = 0.055f;
constexpr float kPi = 3.14159265f;

// A state's colours: ramp, face shades from top to bottom, the inner ring's top-left and
// bottom-right shades, the mark's shade and that of its copy one pixel down right (0: none).
struct ButtonLook {
    int ramp;
    float top, bottom;
    int lightEdge, darkEdge;
    int mark, shadow;
    float shift;
};

// Distances of a mark, in units of the button's size from its centre.
using MarkDistance = float (*)(float u, float v);

float CrossDistance(float u, float v)
{
    const float d = 0.2f;
    return std::min(SegmentDistance(u, v, -d, -d, d, d), SegmentDistance(u, v, -d, d, d, -d));
}

// A hook from the left over the top down to the right, a stem down to the middle, and a dot.
float QuestionDistance(float u, float v)
{
    const float cy = -0.12f, r = 0.15f, end = -50.0f * kPi / 180.0f;
    const float angle = std::atan2(cy - v, u);
    const float ex = r * std::cos(end), ey = cy - r * std::sin(end);
    const float hook = angle >= end ? std::fabs(std::hypot(u, v - cy) - r)
                                    : std::min(std::hypot(u + r, v - cy), std::hypot(u - ex, v - ey));
    const float stem = SegmentDistance(u, v, ex, ey, 0.0f, 0.1f);
    const float dot = std::hypot(u, v - 0.26f) - 0.025f;
    return std::min({hook, stem, dot});
}

ButtonLook StateLook(int state, int ramp)
{
    switch (state) {
    case 1: return {ramp, 4, 7, 2, 9, 14, 1, 1};
    case 3: return {0, 10, 8, 13, 6, 6, 13, 0};
    default: return {ramp, 10, 5, 13, 3, 15, 1, 0};
    }
}

// The mark's coverage of pixel (x, y) of a state size pixels wide, its centre moved by shift.
float MarkCoverage(MarkDistance mark, int size, float shift, int x, int y)
{
    const float s = static_cast<float>(size), centre = s / 2.0f + shift;
    return StrokeCoverage(x, y, kStroke, [&](float px, float py) { return mark((px - centre) / s, (py - centre) / s); });
}

float FaceShade(const ButtonLook& look, const RoundRect& body, MarkDistance mark, int size, int x, int y)
{
    const float py = static_cast<float>(y) + 0.5f;
    float shade = look.top + (look.bottom - look.top) * (py - body.top) / (body.bottom - body.top);
    if (look.shadow) shade += (look.shadow - shade) * MarkCoverage(mark, size, look.shift + 1.0f, x, y);
    return shade + (look.mark - shade) * MarkCoverage(mark, size, look.shift, x, y);
}

BYTE ButtonPixel(const ButtonLook& look, MarkDistance mark, int size, int x, int y)
{
    const float inset = static_cast<float>(size / 16), s = static_cast<float>(size);
    const RoundRect body{inset, inset, s - inset, s - inset, s / 5.0f};
    const float d = RoundRectDistance(body, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    if (d > 0) return 0;
    float shade = 2;
    if (d <= -2.0f) shade = FaceShade(look, body, mark, size, x, y);
    else if (d <= -1.0f) shade = static_cast<float>(x + y + 1 < size ? look.lightEdge : look.darkEdge);
    return static_cast<BYTE>(SkinIndex(look.ramp, std::clamp(static_cast<int>(std::lround(shade)), 1, 15)));
}

}  // namespace

std::vector<BYTE> PaintCaptionButtons(int id)
{
    const int width = GetImageWidth(id), size = GetImageHeight(id);
    const bool close = id == CLOSE_BUTTON_GRAPHIC;
    const int ramp = RampNearHue(GetGraphicPaletteNumber(id), close ? kCloseHue : kHelpHue);
    const MarkDistance mark = close ? CrossDistance : QuestionDistance;
    std::vector<BYTE> pixels(static_cast<size_t>(width * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] = ButtonPixel(StateLook(x / size, ramp), mark, size, x % size, y);
    return pixels;
}
