// Distance fields of the shapes the skin graphics are drawn from, and their pixel coverage.
#pragma once

// A rectangle with rounded corners, in pixel coordinates (edges between pixels).
struct RoundRect {
    float left, top, right, bottom, radius;
};

// Signed distance from (x, y) to the outline: negative inside.
float RoundRectDistance(const RoundRect& shape, float x, float y);
// Distance from (x, y) to the segment (ax, ay) - (bx, by).
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by);

// The part (0 - 1) of pixel (x, y) lying within halfWidth of a centre line, from 4 x 4 samples of
// distance(px, py), which gives the distance to the line.
template <class Distance>
float StrokeCoverage(int x, int y, float halfWidth, Distance distance)
{
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            inside += distance(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) < halfWidth;
    return static_cast<float>(inside) / 16.0f;
}
