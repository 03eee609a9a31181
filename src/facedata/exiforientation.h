// The orientation tag of a JPEG's Exif block and the pixel mapping that stands the picture upright.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

// The orientation (1 to 8) of an APP1 marker's data ("Exif\0\0" and a TIFF block), read from the
// first image directory; 1 when the data holds none or is malformed.
int GetExifOrientation(const BYTE* pData, size_t nSize);

// Whether the orientation turns the picture by a quarter, swapping width and height.
bool SwapsSides(int nOrientation);

// The stored pixel (column *pX, row *pY, counted from the top) of a w × h stored picture shown at
// upright pixel (x, y).
void GetStoredPixel(int nOrientation, int w, int h, int x, int y, int* pX, int* pY);
