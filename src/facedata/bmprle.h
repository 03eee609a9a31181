// Run-length encoded BMP pixels (RLE8, RLE4) into 8-bit indices. Pixels a delta or an end of line
// passes over, and those after the end of the picture, are index 0.
#pragma once

#include "facedata/bmplayout.h"

// Decodes the codes from the layout's pixel offset to the end of the file into the picture's rows
// (bottom row first, as the codes are). Damaged: a run, copy or delta that leaves its row or the
// picture, or codes that end before the end of the picture does.
PictureError DecodeBmpRuns(const BYTE* pData, size_t nSize, const BmpLayout& layout, DecodedPicture& picture);
