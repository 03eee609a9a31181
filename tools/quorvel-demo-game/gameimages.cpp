#include "gameimages.h"

#include <algorithm>
#include <cmath>

#include "colour.h"
#include "demopalettes.h"
#include "gamedata/packtable.h"

namespace {

int Shade(float v) { return std::clamp(static_cast<int>(v), 0, 15); }

BYTE PanelPixel(int id, int ramp, int x, int y, int width, int height)
{
    const int edge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
    if (edge == 0) return static_cast<BYTE>(SkinIndex(ramp, 2));
    if (edge == 1) return static_cast<BYTE>(SkinIndex(ramp, (x < width / 2 && y < height / 2) ? 13 : 5));
    const float grain = Noise(static_cast<float>(x) * 0.09f, static_cast<float>(y) * 0.35f, id % 7);
    const float light = 10.0f - 4.0f * static_cast<float>(y) / static_cast<float>(height) + 3.0f * grain;
    return static_cast<BYTE>(SkinIndex(ramp, Shade(light)));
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

}  // namespace

std::vector<BYTE> PaintGameImage(int id)
{
    const int width = GetImageWidth(id), height = GetImageHeight(id);
    const int ramp = 1 + id * 5 % SKIN_RAMPS;
    const bool emblem = width <= 32 && height <= 32 && width > 4;
    std::vector<BYTE> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] =
                emblem ? EmblemPixel(ramp, x, y, width, height) : PanelPixel(id, ramp, x, y, width, height);
    return pixels;
}
