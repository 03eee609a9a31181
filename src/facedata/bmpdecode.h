// Uncompressed 8-bit and 24-bit Windows bitmaps read by their own headers: any information header
// of 40 bytes or more (BITMAPINFOHEADER, V4, V5), the colour table after it with its colours-used
// count, the rows at the file header's pixel offset, bottom-up or top-down.
#pragma once

#include "facedata/decodedpicture.h"

// Whether the bytes start as a BMP file does ("BM").
bool IsBmpSignature(const BYTE* pData, size_t nSize);

// Decodes a whole BMP file held in memory. Refused: compression other than none, bit counts other
// than 8 and 24, and sizes, table or rows that do not fit the file.
PictureError DecodeBmp(const BYTE* pData, size_t nSize, DecodedPicture& picture);
