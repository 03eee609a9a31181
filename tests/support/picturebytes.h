// Pictures for the reading tests: a small picture in its 8-bit and 24-bit forms, and BMP files of
// it written byte by byte in the header forms image tools use.
#pragma once

#include <string>
#include <vector>

#include "facedata/decodedpicture.h"
#include "facedata/faceprogress.h"
#include "facedata/nearestcolour.h"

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

// MapPictureRows into rows sized for the picture (padding 0); empty rows when it fails.
std::vector<BYTE> MapToFaceRows(const DecodedPicture& picture, const FacePaletteColours& palette,
                                CFaceProgress* pProgress = nullptr);

// The header fields of BmpFile.
struct BmpFields {
    DWORD nInfoSize = 40;  // 12: the OS/2 1.x header of 16-bit fields; below 40: cut after the bit count
    LONG nWidth = 0;
    LONG nHeight = 0;
    WORD nBitCount = 8;
    DWORD nCompression = 0;
    DWORD nColoursUsed = 0;
    std::vector<DWORD> masks = {};  // after the header's first 40 bytes: inside a longer header, else after it
};

// A BMP file of the fields, then the table bytes, then the pixel bytes, which the pixel offset
// points at.
std::string BmpFile(const BmpFields& fields, const std::string& table, const std::string& pixels);
