// Plain (uncompressed) BMP pixels into a decoded picture: 8-bit and 24-bit rows as they are stored;
// 1, 2 and 4 bits unpacked to 8-bit indices; 16 and 32 bits through their masks to 24 bits.
#pragma once

#include "facedata/bmplayout.h"

// Fills the picture's size, bit count and rows from the rows of an accepted layout.
void ReadBmpRows(const BYTE* pData, const BmpLayout& layout, DecodedPicture& picture);
