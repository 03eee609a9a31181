/*
 * Computes distances from a point to two shapes, in floating-point pixel coordinates and without
 * any state.
 */
#include "skinshapes.h"

#include <algorithm>
#include <cmath>

float RoundRectDistance(const RoundRect& shape, float x, float y)
{
    const float cx = (shape.left + shape.right) / 2, cy = (shape.top + shape.bottom) / 2;
    // Symmetry folds the four corners into one, and the rectangle is shrunk by the radius, which
    // is taken off again at the end.
    const float qx = std::fabs(x - cx) - ((shape.right - shape.left) / 2 - shape.radius);
    const float qy = std::fabs(y - cy) - ((shape.bottom - shape.top) / 2 - shape.radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - shape.radius;
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    // Clamping makes points beyond an end measure to that end.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}
