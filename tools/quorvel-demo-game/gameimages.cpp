#include "gameimages.h"

#include <algorithm>
#include <cmath>

#include "captionbar.h"
#include "captionbuttons.h"
#include "colour.h"
#include "demopalettes.h"
#include "gamedata/packtable.h"
#include "skinids.h"
#include "skinshapes.h"

namespace {

// Corner radius of the shaped panel and the distance of the groove inside its outline.
constexpr float kShapedRadius = 56.0f;
constexpr int kShapedGroove = 7;

int Shade(float v) { return std::clamp(static_cast<int>(v), 0, 15); }

// A pixel of a textured panel, edge pixels inside its outline: the outline is dark, the ring inside
// it light at the top left and dark elsewhere.
BYTE BevelPixel(int id, int ramp, int edge, int x, int y, int width, int height)
{
    if (edge == 0) return static_cast<BYTE>(SkinIndex(ramp, 2));
    if (edge == 1) return static_cast<BYTE>(SkinIndex(ramp, (x < width / 2 && y < height / 2) ? 13 : 5));
    const float grain = Noise(static_cast<float>(x) * 0.09f, static_cast<float>(y) * 0.35f, id % 7);
    const float light = 10.0f - 4.0f * static_cast<float>(y) / static_cast<float>(height) + 3.0f * grain;
    return static_cast<BYTE>(SkinIndex(ramp, Shade(light)));
}

BYTE PanelPixel(int id, int ramp, int x, int y, int width, int height)
{
    const int edge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
    return BevelPixel(id, ramp, edge, x, y, width, height);
}

// The panel inside a rounded outline, with a groove along it; index 0 outside.
BYTE ShapedPanelPixel(int id, int ramp, int x, int y, int width, int height)
{
    const RoundRect outline{0, 0, static_cast<float>(width), static_cast<float>(height), kShapedRadius};
    const float d = RoundRectDistance(outline, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    if (d > 0) return 0;
    const int edge = static_cast<int>(-d);
    if (edge == kShapedGroove || edge == kShapedGroove + 1)
        return static_cast<BYTE>(SkinIndex(ramp, edge == kShapedGroove ? 4 : 12));
    return BevelPixel(id, ramp, edge, x, y, width, height);
}

BYTE EmblemPixel(int ramp, int x, int y, int width, int height)
{
    const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f;
    const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > 0.48f) return 0;
    if (r > 0.40f) return static_cast<BYTE>(SkinIndex(ramp, 3));
    return static_cast<BYTE>(SkinIndex(ramp, Shade(12.0f - 14.0f * (dx + dy + 0.5f) * 0.5f)));
}

// A panel, the shaped panel or, for images of at most 32 x 32, an emblem.
BYTE PicturePixel(int id, int ramp, int x, int y, int width, int height)
{
    if (id == SHAPED_PANEL_GRAPHIC) return ShapedPanelPixel(id, ramp, x, y, width, height);
    if (width <= 32 && height <= 32 && width > 4) return EmblemPixel(ramp, x, y, width, height);
    return PanelPixel(id, ramp, x, y, width, height);
}

std::vector<BYTE> PaintPicture(int id)
{
    const int width = GetImageWidth(id), height = GetImageHeight(id);
    const int ramp = 1 + id * 5 % SKIN_RAMPS;
    std::vector<BYTE> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] = PicturePixel(id, ramp, x, y, width, height);
    return pixels;
}

}  // namespace

std::vector<BYTE> PaintGameImage(int id)
{
    switch (id) {
    case CAPTION_LEFT_GRAPHIC:
    case CAPTION_JOINT_GRAPHIC:
    case CAPTION_TILE_GRAPHIC:
    case CAPTION_RIGHT_GRAPHIC:
        return PaintCaptionPiece(id);
    case CLOSE_BUTTON_GRAPHIC:
    case HELP_BUTTON_GRAPHIC:
        return PaintCaptionButtons(id);
    default:
        return PaintPicture(id);
    }
}
