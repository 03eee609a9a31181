// The tests' own reduction of a picture: each pixel of the result computed by itself as the rounded
// mean of the source pixels of its block, the source read pixel by pixel from the top-left corner.
#pragma once

#include "facedata/decodedpicture.h"

// A 24-bit picture of ⌈w / n⌉ × ⌈h / n⌉; 8-bit pictures through their colour table.
DecodedPicture AreaAverage(const DecodedPicture& picture, int n);

// A w × h picture of scattered pixel values: 24-bit bytes, or 8-bit indices into a table of
// scattered colours. seed tells pictures apart.
DecodedPicture MakeNoisyPicture(int w, int h, int nBitCount, unsigned seed);
