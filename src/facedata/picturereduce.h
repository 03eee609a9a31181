// Shrinking a decoded picture by a whole factor before it is mapped onto the face palette, so that a
// large photo's face fits the 160 x 180 crop frame.
#pragma once

#include "facedata/decodedpicture.h"
#include "facedata/faceprogress.h"

class CDIB;
class CDIBPal;

// The picture reduced by n into a 24-bit picture of ⌈w / n⌉ × ⌈h / n⌉: each n × n block of pixels,
// counted from the top-left corner, becomes one pixel whose every channel is the rounded mean
// (sum + count / 2) / count over the block's pixels; blocks at the right and bottom edges average
// the pixels they have. 8-bit pictures are averaged through their colour table. FALSE (and reduced
// untouched) for n < 1 or a picture whose rows do not match its size.
BOOL ReducePicture(const DecodedPicture& picture, int n, DecodedPicture& reduced);

// The picture of face-file mode (LoadPictureFile) made from the picture reduced by n; at n = 1 from
// the picture itself. Null when n is not an allowed reduction of the picture (GetMaxReduction) or
// the picture cannot be made.
CDIB* LoadReducedPicture(const DecodedPicture& picture, int n, CDIBPal* pPalette, CFaceProgress* pProgress);
