/*
 * Copies a large or small face out of a picture at a crop position and overlays decoration pixels.
 * The row functions work on plain memory and share one bounds test and one row lookup; the image
 * functions hold the picture's bits, describe them as FacePictureRows and hand the cut rows to a
 * new face image. Crop positions count y from the top while rows lie bottom first, so both cuts
 * convert through RowAbove.
 */
#include "facedata/facecut.h"

#include <cstring>
#include <vector>

#include "facedata/faceimage.h"
#include "facedata/facelayout.h"
#include "graphics/dib.h"

namespace {

bool CropInside(const FacePictureRows& picture, CPoint crop)
{
    return picture.pBits && crop.x >= 0 && crop.y >= 0 && crop.x + LARGE_FACE_WIDTH <= picture.nWidth &&
           crop.y + LARGE_FACE_HEIGHT <= picture.nHeight;
}

// Memory row of the picture line that lies `fromBottom` lines above the crop's bottom edge.
const BYTE* RowAbove(const FacePictureRows& picture, CPoint crop, int fromBottom)
{
    const int row = picture.nHeight - crop.y - LARGE_FACE_HEIGHT + fromBottom;
    return picture.pBits + static_cast<long long>(row) * picture.nStride + crop.x;
}

} // namespace

CPoint ClampCropPosition(CPoint crop, int W, int H)
{
    // In a picture 640 wide, x 500 would end at 660 and moves back to 480. A picture smaller than
    // the crop has no fitting position, and CropInside refuses whatever comes out.
    if (crop.x < 0)
        crop.x = 0;
    else if (crop.x + LARGE_FACE_WIDTH > W)
        crop.x = W - LARGE_FACE_WIDTH;
    if (crop.y < 0)
        crop.y = 0;
    else if (crop.y + LARGE_FACE_HEIGHT > H)
        crop.y = H - LARGE_FACE_HEIGHT;
    return crop;
}

BOOL CutLargeFaceRows(const FacePictureRows& picture, CPoint crop, BYTE* pOut)
{
    if (!CropInside(picture, crop))
        return FALSE;
    for (int k = 0; k < LARGE_FACE_HEIGHT; ++k)
        std::memcpy(pOut + k * LARGE_FACE_WIDTH, RowAbove(picture, crop, k), LARGE_FACE_WIDTH);
    return TRUE;
}

BOOL CutSmallFaceRows(const FacePictureRows& picture, CPoint crop, BYTE* pOut)
{
    if (!CropInside(picture, crop))
        return FALSE;
    // The region's bottom line lies 30 lines above the crop's bottom edge (180 − 30 − 120).
    const int regionBottom = LARGE_FACE_HEIGHT - SMALL_REGION_TOP - SMALL_REGION_HEIGHT;
    for (int k = 0; k < SMALL_FACE_HEIGHT; ++k) {
        // Integer division does the sampling: k = 0, 1, 2, 3 reads region rows 0, 1, 3, 4, and k =
        // 79 reads row 118. Columns follow the same pattern.
        const BYTE* src = RowAbove(picture, crop, regionBottom + 3 * k / 2) + SMALL_REGION_LEFT;
        for (int i = 0; i < SMALL_FACE_WIDTH; ++i)
            pOut[k * SMALL_FACE_WIDTH + i] = src[3 * i / 2];
    }
    return TRUE;
}

void ApplyDecorationRows(BYTE* pLarge, const BYTE* pDecoration)
{
    for (int i = 0; i < LARGE_FACE_SIZE; ++i)
        if (pDecoration[i] != 0)
            pLarge[i] = pDecoration[i];
}

namespace {

using CutRows = BOOL (*)(const FacePictureRows&, CPoint, BYTE*);

CDIB* CutFace(CDIB& picture, CPoint crop, CDIBPal* pPalette, int nWidth, int nHeight, CutRows cut)
{
    CBitsHold hold(picture);
    // RowAbove assumes bottom-up rows of one byte per pixel, so other pictures are refused.
    if (!hold.HasBits() || picture.GetBitCount() != 8 || picture.IsTopDown())
        return nullptr;
    const FacePictureRows rows = {picture.GetBits(), picture.GetWidth(), picture.GetHeight(), picture.GetStride()};
    std::vector<BYTE> face(static_cast<size_t>(nWidth) * nHeight);
    return cut(rows, crop, face.data()) ? NewFaceImageFromRows(pPalette, nWidth, nHeight, face.data(), false) : nullptr;
}

} // namespace

CDIB* CutLargeFace(CDIB& picture, CPoint crop, CDIBPal* pPalette)
{
    return CutFace(picture, crop, pPalette, LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT, CutLargeFaceRows);
}

CDIB* CutSmallFace(CDIB& picture, CPoint crop, CDIBPal* pPalette)
{
    return CutFace(picture, crop, pPalette, SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT, CutSmallFaceRows);
}

void ApplyDecoration(BYTE* pBuffer, CDIB* pDecoration)
{
    std::vector<BYTE> decoration(LARGE_FACE_SIZE);
    // The size test must come first, because CopyFaceRows writes as many bytes as the image has
    // pixels into this fixed buffer.
    if (IsFaceImage(pDecoration, LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT) &&
        CopyFaceRows(*pDecoration, decoration.data(), false))
        ApplyDecorationRows(pBuffer, decoration.data());
}
