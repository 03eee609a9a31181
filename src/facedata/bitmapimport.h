// Making the picture of face-file mode from a decoded picture: the mapping onto the face palette and
// the whole-number enlargement to at least the large face's size.
#pragma once

#include "facedata/decodedpicture.h"
#include "facedata/faceprogress.h"
#include "facedata/nearestcolour.h"

class CDIB;
class CDIBPal;

// The factor that makes a w × h bitmap at least 160 × 180: max(⌈160 / w⌉, ⌈180 / h⌉), each 1
// when the bitmap is already larger in that direction.
int GetEnlargementFactor(int w, int h);

// Maps a decoded picture's rows onto the face palette: 8-bit through a map of the 256 table
// colours, 24-bit by colour groups within the tolerance of the picture's size (progress 0 to
// ⌊w × h / 6144⌋ for pictures above 61,439 pixels). pDst receives h rows of (w + 3) & ~3 bytes,
// bottom row first: the indices, the padding untouched.
BOOL MapPictureRows(const DecodedPicture& picture, const FacePaletteColours& palette, CFaceProgress* pProgress,
                    BYTE* pDst);

// Repeats every pixel of the h mapped rows f times across and every row f times down into dst
// (bottom-up rows of dstStride bytes).
void EnlargeRows(const BYTE* pRows, int w, int h, int f, BYTE* pDst, int dstStride);

// The face palette's colours as a palette gives them.
FacePaletteColours GetFacePaletteColours(const CDIBPal& palette);

// The picture: a new bottom-up 8-bit image in the face palette, f × w by f × h, with one reference
// for the caller; null when the image cannot be made. The caller reads the file with
// ReadPictureFile (picturefile.h) and shows the wait cursor around both calls.
CDIB* LoadPictureFile(const DecodedPicture& picture, CDIBPal* pPalette, CFaceProgress* pProgress);
