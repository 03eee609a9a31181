// Windows and OS/2 bitmaps read by their own headers (bmplayout.h): 1, 2, 4 and 8 bits with their
// colour table, plain or run-length encoded (RLE8, RLE4); 16 and 32 bits through their masks; 24
// bits; rows bottom-up or top-down.
#pragma once

#include <memory>

#include "facedata/decodedpicture.h"

// Whether the bytes start as a BMP file does ("BM").
bool IsBmpSignature(const BYTE* pData, size_t nSize);

// Decodes a whole BMP file held in memory: up to 8 bits as 8-bit indices with the file's colours,
// more as 24-bit pixels. A refused file leaves the picture as it was, with the reason. When pFile holds
// the bytes, rows of 8 or 24 bits stored bottom-up are shared, not copied.
PictureError DecodeBmp(const BYTE* pData, size_t nSize, DecodedPicture& picture, const std::shared_ptr<BYTE>& pFile = {});
