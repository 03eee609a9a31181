/*
 * Computes a dusk landscape pixel by pixel in full colour and then maps it to 256 colours.
 * PaintScenery samples ScenePixel at pixel centres, and ScenePixel layers sky, sun, ridges and
 * castle from far to near. SceneryPalette is built from the same colour constants, so changing one
 * moves both the picture and the colours it is matched to.
 */
#include "scenery.h"

#include <cmath>

namespace {

const Rgb kSkyTop = {34, 40, 78}, kSkyMid = {112, 100, 138}, kHorizon = {238, 172, 124}, kSun = {255, 236, 200};
const Rgb kRidges[] = {{150, 124, 150}, {104, 86, 118}, {66, 54, 84}, {32, 28, 46}};
constexpr int kRidgeCount = 4;

float Fbm(float x, int seed)
{
    float sum = 0, amplitude = 1, total = 0;
    for (int octave = 0; octave < 5; ++octave) {
        sum += amplitude * Noise(x, static_cast<float>(octave) * 7.0f, seed);
        total += amplitude;
        x *= 2.1f;
        amplitude *= 0.5f;
    }
    // Dividing by the sum of the weights, 1.9375 for five octaves, makes this an average that
    // stays within Noise's own range.
    return sum / total;
}

Rgb Sky(float y)
{
    const float t = y / 420.0f;
    // The two blends meet at y = 210, and the horizon colour is reached at 420; below that the
    // clamp holds it.
    return t < 0.5f ? Mix(kSkyTop, kSkyMid, t * 2) : Mix(kSkyMid, kHorizon, std::min(1.0f, t * 2 - 1));
}

// A castle keep of three tiers standing on the nearest ridge.
bool InCastle(float x, float y)
{
    const float base = 540.0f, cx = 640.0f;
    for (int tier = 0; tier < 3; ++tier) {
        const float top = base - 34.0f * static_cast<float>(tier + 1);
        const float half = 44.0f - 12.0f * static_cast<float>(tier);
        if (y >= top && y < top + 34 && std::fabs(x - cx) < half) return true;
        // The roof of a tier narrows upwards, from 12 pixels beyond the wall to 2 inside it.
        if (y >= top - 10 && y < top && std::fabs(x - cx) < half + 12 - (top - y) * 1.4f) return true;
    }
    return y >= base - 120 && y < base - 102 && std::fabs(x - cx) < 4 + (y - (base - 120)) * 0.5f;
}

Rgb ScenePixel(float x, float y)
{
    Rgb c = Sky(y);
    const float sun = std::hypot(x - 210.0f, y - 330.0f);
    c = Mix(c, kSun, std::exp(-sun * sun / 9000.0f) * 0.8f + (sun < 34 ? 0.9f : 0.0f));
    for (int i = 0; i < kRidgeCount; ++i) {
        const float fi = static_cast<float>(i);
        // Nearer ridges start 70 lower and, being drawn later, cover the farther ones.
        const float ridge = 300.0f + 70.0f * fi + 110.0f * Fbm(x / (260.0f - 40.0f * fi), 20 + i) - 40.0f;
        if (y >= ridge) {
            const float mist = std::exp(-(y - ridge) / (30.0f + 12.0f * fi));
            c = Mix(kRidges[i], kHorizon, 0.25f * (1 - mist) * (3 - fi) / 3 + 0.18f * mist);
        }
        // Drawn after the third ridge and before the last, so the nearest ridge can hide the
        // castle's foot.
        if (i == kRidgeCount - 2 && InCastle(x, y)) c = Mix(kRidges[kRidgeCount - 1], kRidges[kRidgeCount - 2], 0.3f);
    }
    return c;
}

Palette256 SceneryPalette()
{
    Palette256 palette{};
    int next = 0;
    auto ramp = [&](Rgb from, Rgb to, int count) {
        for (int i = 0; i < count; ++i) {
            const Rgb c = Mix(from, to, static_cast<float>(i) / static_cast<float>(count - 1));
            palette[next++] = {static_cast<BYTE>(c.r), static_cast<BYTE>(c.g), static_cast<BYTE>(c.b)};
        }
    };
    // The counts must add up to the palette's size, 48 + 48 + 32 + 4 x 32 = 256, as next is not
    // checked against the end.
    ramp(kSkyTop, kSkyMid, 48);
    ramp(kSkyMid, kHorizon, 48);
    ramp(kHorizon, kSun, 32);
    for (const Rgb& ridge : kRidges) ramp(ridge, kHorizon, 32);
    return palette;
}

}  // namespace

Scenery PaintScenery()
{
    RgbCanvas canvas(SCENERY_WIDTH, SCENERY_HEIGHT);
    for (int y = 0; y < SCENERY_HEIGHT; ++y)
        for (int x = 0; x < SCENERY_WIDTH; ++x)
            canvas.At(x, y) = ScenePixel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    Scenery scenery{SceneryPalette(), {}};
    CColourMatcher matcher(scenery.palette, 0);
    scenery.aIndices = matcher.Map(canvas, 10.0f);
    return scenery;
}
