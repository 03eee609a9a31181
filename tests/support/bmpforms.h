// Small BMP files in every form the decoder reads besides the plain 8-bit and 24-bit ones, written
// byte by byte, each with the picture it must read as: 8-bit indices with their table for the
// paletted forms, 24-bit pixels for the others.
#pragma once

#include <string>
#include <vector>

#include "facedata/decodedpicture.h"

// The bytes of hexadecimal pairs; spaces between them are ignored ("00 7C FF").
std::string HexBytes(const std::string& hex);

// The fixtures' colour table: six colours, four bytes each (blue, green, red, 0).
std::string FixtureTable(int nEntries, int nEntrySize = 4);

struct BmpFormFixture {
    std::string name;  // letters, digits and dashes: also a file name
    std::string bytes;
    DecodedPicture picture;
};

std::vector<BmpFormFixture> MakeBmpFormFixtures();
