// The two bitmaps laid over the picture in face-file mode, 160 × 180 in face-palette indices with
// index 0 as the transparent key (green in their colour tables): the guide frame (1810) and the
// decoration (1807).
#pragma once

#include <vector>

#include "facedata/nearestcolour.h"

constexpr UINT IDB_DECORATION = 1807;
constexpr UINT IDB_GUIDE_FRAME = 1810;

// The guide frame's pixels, bottom row first: a two-pixel outline of the whole area (outer line
// index 22, inner line index 1) and the same outline around the small face's region (32, 30) -
// (127, 149).
std::vector<BYTE> MakeGuideFramePixels();
// The decoration's pixels, bottom row first: a gilt frame with beaded bands, corner rosettes and
// jewels at the middle of each side, in the face-palette entries nearest to its colours (never
// index 0); the middle is index 0.
std::vector<BYTE> MakeDecorationPixels(const FacePaletteColours& palette);

// A packed bitmap (40-byte header, 256 colours: the face palette with entry 0 green, rows) of
// 160 × 180 pixels.
std::vector<BYTE> MakeFaceBitmap(const std::vector<BYTE>& pixels, const FacePaletteColours& palette);

// Registers both bitmaps as resources 1810 and 1807 with the face palette's colours (once the
// palettes are loaded); TRUE when both are there afterwards.
BOOL RegisterFaceBitmaps(const FacePaletteColours& palette);
