// The headers of a BMP file read into one layout, whichever form wrote them: Windows (40 bytes, and
// the V2 to V5 headers that extend it), OS/2 1.x (12 bytes, 3-byte colour entries) and OS/2 2.x
// (16 to 64 bytes); checked against each other and against the file's size.
#pragma once

#include "facedata/decodedpicture.h"

enum class BmpCoding { Plain, Rle8, Rle4 };

struct BmpLayout {
    int nWidth = 0;
    int nHeight = 0;  // rows, whichever their order
    bool bTopDown = false;
    int nBitCount = 0;
    BmpCoding coding = BmpCoding::Plain;
    DWORD masks[4] = {};  // red, green, blue and alpha of 16- and 32-bit pixels; alpha 0: opaque
    size_t nTableOffset = 0;
    int nEntrySize = 4;  // bytes per colour-table entry
    int nColours = 0;    // colour-table entries read; none above 8 bits
    size_t nPixelOffset = 0;
};

// A little-endian number of nBytes bytes.
DWORD ReadBmpNumber(const BYTE* p, int nBytes);

// The bytes of one stored row of plain pixels, padded to a multiple of 4.
size_t BmpRowBytes(int w, int nBitCount);

// Reads and checks the headers of a whole BMP file held in memory: Unrecognised when they are cut
// short, else each refusal with its reason. When accepted, the colour table and, for plain pixels,
// every row lie inside the file; run-length encoded pixels start inside it or at its end.
PictureError ReadBmpLayout(const BYTE* pData, size_t nSize, BmpLayout& layout);
