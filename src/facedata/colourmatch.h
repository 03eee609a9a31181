// Mapping of true-colour pixels onto the 256 colours of the face palette.
#pragma once

#include <functional>

#include "facedata/nearestcolour.h"

// The channel tolerance for a w × h picture: one step per 80,000 pixels, at most 23.
int TrueColourTolerance(int w, int h);

// Told after each source row with the number of pixels mapped so far.
using MappedCountSink = std::function<void(long long mapped)>;

// Maps bottom-up 24-bit rows (blue, green, red; stride (3w + 3) & ~3) to face-palette indices in
// 8-bit rows (stride (w + 3) & ~3). Walking pixels in storage order, the first pixel not within
// `tolerance` (in every channel) of an earlier group's first pixel starts a group and takes its
// nearest face colour; every other pixel takes the colour of the earliest group it is within the
// tolerance of. That is the result of marking, at each group's first pixel, every later unmarked
// pixel within the tolerance, without rescanning the image for every group.
void MapTrueColourPixels(const BYTE* src, int w, int h, const FacePaletteColours& palette, int tolerance,
                         BYTE* dst, const MappedCountSink& progress = {});
