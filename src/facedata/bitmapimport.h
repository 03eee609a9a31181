// Making the picture of face-file mode from a Windows bitmap: the accepted files, the mapping onto
// the face palette and the whole-number enlargement to at least the large face's size.
#pragma once

#include <vector>

#include "facedata/faceprogress.h"
#include "facedata/nearestcolour.h"
#include "platform/core/file.h"
#include "platform/gdi/gditypes.h"

class CDIB;
class CDIBPal;

// Reads the 14-byte file header and the 40-byte information header from the file's current
// position and leaves the file after them. Accepted: type "BM", both headers complete, 8 or 24
// bits, a positive (bottom-up) size, no compression, the pixel rows directly after the headers and
// an 8-bit colour table of 256 entries, and the file long enough to hold every row.
BOOL CheckBitmapHeader(CFile& file, BITMAPINFOHEADER& info);

// The factor that makes a w × h bitmap at least 160 × 180: max(⌈160 / w⌉, ⌈180 / h⌉), each 1
// when the bitmap is already larger in that direction.
int GetEnlargementFactor(int w, int h);

// Reads the rows that follow the headers (an 8-bit colour table first) and maps them onto the face
// palette: 8-bit through a map of the 256 table colours, 24-bit by colour groups within the
// tolerance of the picture's size (progress 0 to ⌊w × h / 6144⌋ for pictures above 61,439 pixels).
// rows receives h rows of (w + 3) & ~3 indices, bottom row first.
BOOL ReadMappedRows(CFile& file, const BITMAPINFOHEADER& info, const FacePaletteColours& palette,
                    CFaceProgress* pProgress, std::vector<BYTE>& rows);

// Repeats every pixel of the h mapped rows f times across and every row f times down into dst
// (bottom-up rows of dstStride bytes).
void EnlargeRows(const BYTE* pRows, int w, int h, int f, BYTE* pDst, int dstStride);

// The face palette's colours as a palette gives them.
FacePaletteColours GetFacePaletteColours(const CDIBPal& palette);

// The picture: a new bottom-up 8-bit image in the face palette, f × w by f × h, with one reference
// for the caller; null when the rows cannot be read or the image cannot be made. The caller shows
// the wait cursor around the call.
CDIB* LoadPictureFile(CFile& file, const BITMAPINFOHEADER& info, CDIBPal* pPalette, CFaceProgress* pProgress);
