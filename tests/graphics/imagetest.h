// Helpers for the image tests: raw pixel access by depth and small palettes.
#pragma once

#include <string>

#include "graphics/dib.h"
#include "graphics/dibpal.h"

// The pixel as a key compares with it: an index, a 5-5-5 value, or a colour reference at 24 bits.
DWORD RawPixel(const CDIB& dib, int x, int y);
void SetRawPixel(CDIB& dib, int x, int y, DWORD v);
// Colour-table entry i of an image made by these helpers: (8i, 255 - 8i, 4i) truncated to bytes.
COLORREF TestColor(int i);
// A 256-entry palette of TestColor entries, its platform palette kept.
void MakeTestPalette(CDIBPal& palette);
// An owned image of the depth with TestColor colour-table entries, filled with fill.
void MakeImage(CDIB& dib, int nWidth, int nHeight, int nBitCount, COLORREF crFill);
// The bytes of a file written by Write.
std::string WriteToBytes(CDIB& dib);
