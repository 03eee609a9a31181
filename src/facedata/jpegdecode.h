// JPEG pictures through libjpeg(-turbo): 24-bit blue-green-red (CMYK and YCCK files by their inks),
// turned upright by the orientation of their Exif block, so that phone photos stand as they were taken.
#pragma once

#include "facedata/decodedpicture.h"

// Whether the bytes start with a JPEG start-of-image marker.
bool IsJpegSignature(const BYTE* pData, size_t nSize);

// Decodes a whole JPEG file held in memory.
PictureError DecodeJpeg(const BYTE* pData, size_t nSize, DecodedPicture& picture);
