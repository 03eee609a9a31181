// PNG pictures through libpng: a paletted picture keeps its indices and palette (the 8-bit path),
// every other becomes 24-bit blue-green-red; transparency is composited over black.
#pragma once

#include "facedata/decodedpicture.h"

// Whether the bytes start with the PNG signature.
bool IsPngSignature(const BYTE* pData, size_t nSize);

// Decodes a whole PNG file held in memory.
PictureError DecodePng(const BYTE* pData, size_t nSize, DecodedPicture& picture);
