// Deterministic photo-like 24-bit pictures and face-like palettes for mapping tests and benchmarks.
#pragma once

#include <vector>

#include "facedata/colourmatch.h"
#include "facedata/decodedpicture.h"

class CDIBPal;

// Bottom-up 24-bit rows (stride (3w + 3) & ~3): a textured portrait-like scene with per-pixel noise,
// so neighbouring pixels are near but rarely equal, like a scanned photograph.
std::vector<BYTE> MakePhotoPicture(int w, int h, unsigned seed);

// Rows of the same form, every channel of every pixel random: nearly every pixel starts a colour
// group of its own, the mapping's worst case.
std::vector<BYTE> MakeNoisePicture(int w, int h, unsigned seed);

// 256 colours spread over skin, hair and background tones, with a few exact duplicates so that
// ties between equal entries occur.
FacePaletteColours MakeFaceLikePalette(unsigned seed);
// A face palette made of MakeFaceLikePalette's colours.
BOOL CreateFaceLikePalette(CDIBPal& palette, unsigned seed);

// MakePhotoPicture's rows as a decoded 24-bit picture.
DecodedPicture MakePhoto(int w, int h, unsigned seed);
// MakePhoto of w × h with every pixel repeated f times across and down: an (f · w) × (f · h) photo,
// phone-sized, made in the time of the small one.
DecodedPicture MakeBlownUpPhoto(int w, int h, int f, unsigned seed);
