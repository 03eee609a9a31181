// PNG and JPEG files of decoded pictures, for the demo game's samples and for tests.
#pragma once

#include <vector>

#include "facedata/decodedpicture.h"
#include "platform/core/types.h"

// An 8-bit picture becomes a paletted PNG of its 256 table colours, a 24-bit one an RGB PNG. With
// alpha, an 8-bit picture's entries get alpha[i] (a transparency chunk) and a 24-bit picture becomes
// RGBA with alpha[x + w × y] for pixel (x, y), y counted from the top.
BOOL WritePicturePng(LPCTSTR pszPath, const DecodedPicture& picture, const std::vector<BYTE>& alpha = {});

// A 24-bit picture as a JPEG of the quality (1 to 100). An orientation other than 1 stores the
// picture turned or mirrored the other way and adds an Exif block with that orientation, as a
// camera does, so that applying the orientation gives the picture back upright.
BOOL WritePictureJpeg(LPCTSTR pszPath, const DecodedPicture& picture, int nQuality, int nOrientation = 1);
