// Cutting the faces out of the picture at the crop position, and laying the decoration over a
// large face. Pictures and faces are 8-bit rows in the face palette, bottom row first.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/types.h"

class CDIB;
class CDIBPal;

// The region the small face is sampled from, relative to the crop position, and its size.
constexpr int SMALL_REGION_LEFT = 32;
constexpr int SMALL_REGION_TOP = 30;
constexpr int SMALL_REGION_WIDTH = 96;
constexpr int SMALL_REGION_HEIGHT = 120;

// Keeps the 160 × 180 crop (top-left corner, y from the top) inside a W × H picture: a negative
// coordinate becomes 0, one that would overhang the far edge moves back to it.
CPoint ClampCropPosition(CPoint crop, int W, int H);

// Rows of an 8-bit bottom-up picture.
struct FacePictureRows {
    const BYTE* pBits;
    int nWidth;
    int nHeight;
    int nStride;
};

// The 160 × 180 region at the crop position, bottom row first (28,800 bytes). FALSE when the
// region is not inside the picture.
BOOL CutLargeFaceRows(const FacePictureRows& picture, CPoint crop, BYTE* pOut);
// The 64 × 80 small face (5,120 bytes, bottom row first) sampled from the 96 × 120 region at
// crop + (32, 30): of every three columns (from the region's left) and every three rows (from its
// bottom) the first two are kept.
BOOL CutSmallFaceRows(const FacePictureRows& picture, CPoint crop, BYTE* pOut);
// Every non-zero byte of the decoration (160 × 180, bottom row first) replaces the face's byte.
void ApplyDecorationRows(BYTE* pLarge, const BYTE* pDecoration);

// New face images in the palette (one reference for the caller), or null when the crop is not
// inside the picture or an image cannot be made.
CDIB* CutLargeFace(CDIB& picture, CPoint crop, CDIBPal* pPalette);
CDIB* CutSmallFace(CDIB& picture, CPoint crop, CDIBPal* pPalette);
// Lays an 8-bit 160 × 180 decoration image over a 28,800-byte large face; nothing without one.
void ApplyDecoration(BYTE* pBuffer, CDIB* pDecoration);
