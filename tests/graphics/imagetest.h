// Helpers for the image tests: raw pixel access by depth and small palettes.
#pragma once

#include <functional>
#include <string>

#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "graphics/sprite.h"

class CFile;

// The pixel as a key compares with it: an index, a 5-5-5 value, or a colour reference at 24 bits.
DWORD RawPixel(const CDIB& dib, int x, int y);
void SetRawPixel(CDIB& dib, int x, int y, DWORD v);
// Colour-table entry i of an image made by these helpers: (8i, 255 - 8i, 4i) truncated to bytes.
COLORREF TestColor(int i);
// A 256-entry palette of TestColor entries, its platform palette kept.
void MakeTestPalette(CDIBPal& palette);
// An owned image of the depth with TestColor colour-table entries, filled with fill.
void MakeImage(CDIB& dib, int nWidth, int nHeight, int nBitCount, COLORREF crFill);
// The bytes a writer puts into a new file.
std::string BytesWrittenBy(const std::function<BOOL(CFile&)>& write);
// Runs a reader on a file of the prefix and the bytes, positioned after the prefix.
BOOL ReadFromBytes(const std::string& bytes, const std::function<BOOL(CFile&)>& read,
                   const std::string& prefix = "");
// The bytes of a BMP file written by Write.
std::string WriteToBytes(CDIB& dib);
// A 4 x |nHeight| sheet split 2 x 2 whose phase n holds index 1 + n.
void MakeQuarteredSheet(CPhasedSprite& sheet, int nHeight);
