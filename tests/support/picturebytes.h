// Pictures for the reading tests: a small picture in its 8-bit and 24-bit forms, and BMP files of
// it written byte by byte in the header forms image tools use.
#pragma once

#include <string>

#include "facedata/decodedpicture.h"

// A w × h picture of twelve colours, as indices with their table (8 bits) or as the same colours
// (24 bits); every colour differs from the others in each channel.
DecodedPicture MakeTestPicture(int w, int h, int nBitCount);

// How a BMP file is laid out. The defaults give the plain form: a 40-byte header, bottom-up rows
// straight after the headers and, for 8 bits, a full table of 256 colours.
struct BmpForm {
    DWORD nInfoSize = 40;
    bool bTopDown = false;
    DWORD nColoursUsed = 0;   // the header field; 8 bits: the table has this many entries (0: 256)
    DWORD nGap = 0;           // bytes between the table and the rows
    DWORD nCompression = 0;
    WORD nBitCount = 0;       // the header field; 0: the picture's
};

std::string BmpBytes(const DecodedPicture& picture, const BmpForm& form = {});
