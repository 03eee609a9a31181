// The face-colour grouping walk done literally: at each unmarked pixel, search its nearest face
// colour and scan the rest of the image for unmarked pixels within the tolerance. The reference the
// fast mapping is checked and measured against.
#pragma once

#include "facedata/nearestcolour.h"

// Same rows and result as MapTrueColourPixels; returns the number of groups.
long MapTrueColourPixelsByWalk(const BYTE* src, int w, int h, const FacePaletteColours& palette, int t, BYTE* dst);
