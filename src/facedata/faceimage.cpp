/*
 * Creates 8-bit face images and moves rows between them and flat buffers in either line order.
 * Flat buffers are packed at exactly width bytes per row; asking for each line's address
 * separately keeps the image's own stride and orientation out of them.
 */
#include "facedata/faceimage.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "graphics/dib.h"
#include "graphics/dibpal.h"

CDIB* NewFaceImage(CDIBPal* pPalette, int nWidth, int nHeight)
{
    CDIB* pImage = new CDIB;
    // The caller's reference is taken before anything can fail, so Release disposes of an image
    // that could not be made.
    pImage->AddRef();
    if (pPalette && pImage->Create(pPalette, nWidth, nHeight, 0) && pImage->GetBits())
        return pImage;
    pImage->Release();
    return nullptr;
}

CDIB* NewFaceImageFromRows(CDIBPal* pPalette, int nWidth, int nHeight, const BYTE* pRows, bool bTopRowFirst)
{
    CDIB* pImage = pRows ? NewFaceImage(pPalette, nWidth, nHeight) : nullptr;
    // SetFaceRows does not test for pixels itself; NewFaceImage has already checked that they
    // exist.
    if (pImage)
        SetFaceRows(*pImage, pRows, bTopRowFirst);
    return pImage;
}

bool IsFaceImage(CDIB* pImage, int nWidth, int nHeight)
{
    return pImage && pImage->GetBitCount() == 8 && pImage->GetWidth() == nWidth && pImage->GetHeight() == nHeight;
}

namespace {

// The memory address of picture line y counted from the top or from the bottom.
BYTE* Line(CDIB& image, int k, bool bTopRowFirst)
{
    return image.GetPixelAddress(0, bTopRowFirst ? k : image.GetHeight() - 1 - k);
}

} // namespace

BOOL CopyFaceRows(CDIB& image, BYTE* pOut, bool bTopRowFirst)
{
    // The hold stays in force until the function returns, covering the whole copy loop.
    CBitsHold hold(image);
    if (!hold.HasBits())
        return FALSE;
    const int width = image.GetWidth();
    for (int k = 0; k < image.GetHeight(); ++k)
        std::memcpy(pOut + k * width, Line(image, k, bTopRowFirst), static_cast<size_t>(width));
    return TRUE;
}

void SetFaceRows(CDIB& image, const BYTE* pRows, bool bTopRowFirst)
{
    const int width = image.GetWidth();
    for (int k = 0; k < image.GetHeight(); ++k)
        std::memcpy(Line(image, k, bTopRowFirst), pRows + k * width, static_cast<size_t>(width));
}

BOOL CreateFacePalette(CDIBPal& palette, const BYTE* pEntries)
{
    if (!pEntries)
        return FALSE;
    // LOGPALETTE declares just one entry, so room for all 256 is allocated by hand: 4 + 256 × 4 =
    // 1,028 bytes.
    std::vector<BYTE> block(offsetof(LOGPALETTE, palPalEntry) + 256 * sizeof(PALETTEENTRY));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 256;
    std::memcpy(pLog->palPalEntry, pEntries, 256 * sizeof(PALETTEENTRY));
    CPalette source;
    return source.CreatePalette(pLog) && palette.CreateFromPalette(source, TRUE);
}
