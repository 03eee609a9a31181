// Plain (uncompressed) BMP pixels into a decoded picture: 8-bit and 24-bit rows as they are stored;
// 1, 2 and 4 bits unpacked to 8-bit indices; 16 and 32 bits through their masks to 24 bits.
#pragma once

#include <memory>

#include "facedata/bmplayout.h"

// Fills the picture's size, bit count and rows from the rows of an accepted layout. Rows of 8 or 24
// bits stored bottom-up are already the picture's: when pFile holds pData, they are shared.
void ReadBmpRows(const BYTE* pData, const BmpLayout& layout, DecodedPicture& picture, const std::shared_ptr<BYTE>& pFile);
