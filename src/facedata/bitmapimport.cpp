/*
 * Turns a decoded picture into an 8-bit image in the face palette, enlarged by a whole factor when
 * it is smaller than the large face. LoadPictureFile leads: it checks the size, finds the factor,
 * creates the image and has MapPictureRows convert the pixels. Colour-table pictures and 24-bit
 * pictures take separate routes there, and only the latter reports progress. EnlargeRows runs last
 * and only for factors above 1, on rows that are already mapped, so colour matching is done on the
 * small picture.
 */
#include "facedata/bitmapimport.h"

#include <cstring>

#include "facedata/colourmatch.h"
#include "facedata/faceimage.h"
#include "facedata/facelayout.h"
#include "graphics/dib.h"
#include "graphics/dibpal.h"

namespace {

// Pictures above this many pixels show their progress, one step per 6,144 mapped pixels.
constexpr long long PROGRESS_MIN_PIXELS = 0xEFFF;
// A 320 × 200 picture has 64,000 pixels and so gets a range of 64,000 / 6,144 = 10 steps.
constexpr long long PIXELS_PER_STEP = 6144;

// Maps 8-bit rows through the nearest face colour of each colour-table entry.
void MapIndexedRows(const DecodedPicture& picture, const FacePaletteColours& palette, BYTE* pDst)
{
    // Searching once for each table entry means 256 searches whatever the picture's size; the
    // pixels then need only a lookup.
    BYTE map[256];
    const CFaceColourSearch search(palette);
    for (int k = 0; k < 256; ++k) {
        const RGBQUAD& c = picture.table[k];
        map[k] = static_cast<BYTE>(search.Find(c.rgbRed, c.rgbGreen, c.rgbBlue));
    }
    // Source and target both have 8 bits per pixel and the same stride, so one byte offset serves
    // both. At width 5 the stride is 8 and the 3 padding bytes are skipped.
    const size_t nStride = PictureStride(picture.nWidth, 8);
    for (size_t nRow = 0; nRow < picture.rows.size(); nRow += nStride)
        for (size_t x = 0; x < static_cast<size_t>(picture.nWidth); ++x)
            pDst[nRow + x] = map[picture.rows[nRow + x]];
}

void MapTrueColourRows(const DecodedPicture& picture, const FacePaletteColours& palette, CFaceProgress* pProgress,
                       BYTE* pDst)
{
    const int w = picture.nWidth, h = picture.nHeight;
    // The 1LL makes the product 64 bits wide before it can overflow an int.
    const long long pixels = 1LL * w * h;
    const bool showProgress = pProgress && pixels > PROGRESS_MIN_PIXELS;
    // Stays empty when there is no progress object or the picture is small.
    MappedCountSink sink;
    if (showProgress) {
        pProgress->Begin(static_cast<int>(pixels / PIXELS_PER_STEP));
        sink = [pProgress](long long mapped) { pProgress->SetPos(static_cast<int>(mapped / PIXELS_PER_STEP)); };
    }
    MapTrueColourPixels(picture.rows.data(), w, h, palette, TrueColourTolerance(w, h), pDst, sink);
    if (showProgress)
        pProgress->End();
}

} // namespace

int GetEnlargementFactor(int w, int h)
{
    // Rounds up by adding w - 1 before dividing. For 100 × 50, fw = 259 / 100 = 2 and fh = 229 /
    // 50 = 4, so the larger, 4, gives 400 × 200. Neither size may be zero, which is why
    // LoadPictureFile checks the size first.
    const int fw = w <= LARGE_FACE_WIDTH ? (LARGE_FACE_WIDTH + w - 1) / w : 1;
    const int fh = h <= LARGE_FACE_HEIGHT ? (LARGE_FACE_HEIGHT + h - 1) / h : 1;
    return fw > fh ? fw : fh;
}

BOOL MapPictureRows(const DecodedPicture& picture, const FacePaletteColours& palette, CFaceProgress* pProgress,
                    BYTE* pDst)
{
    const size_t nStride = PictureStride(picture.nWidth, picture.nBitCount);
    // The row data must have exactly the expected length, because the mapping loops index it
    // without further checks.
    if (picture.nWidth <= 0 || picture.nHeight <= 0 || picture.rows.size() != nStride * static_cast<size_t>(picture.nHeight))
        return FALSE;
    if (picture.nBitCount == 8)
        MapIndexedRows(picture, palette, pDst);
    else if (picture.nBitCount == 24)
        MapTrueColourRows(picture, palette, pProgress, pDst);
    else
        return FALSE;
    return TRUE;
}

void EnlargeRows(const BYTE* pRows, int w, int h, int f, BYTE* pDst, int dstStride)
{
    const long long srcStride = static_cast<long long>(PictureStride(w, 8));
    // Holds one widened row without padding; it is built once per source row and then copied f
    // times.
    std::vector<BYTE> enlarged(static_cast<size_t>(w) * f);
    for (int y = 0; y < h; ++y) {
        const BYTE* src = pRows + y * srcStride;
        for (int x = 0; x < w; ++x)
            std::memset(enlarged.data() + static_cast<size_t>(x) * f, src[x], static_cast<size_t>(f));
        // With f = 2, source row 3 fills target rows 6 and 7. The row order is kept, so bottom-up
        // stays bottom-up.
        for (int k = 0; k < f; ++k)
            std::memcpy(pDst + (static_cast<long long>(y) * f + k) * dstStride, enlarged.data(), enlarged.size());
    }
}

FacePaletteColours GetFacePaletteColours(const CDIBPal& palette)
{
    // Cleared first, so that entries the palette does not fill come out black.
    PALETTEENTRY entries[256] = {};
    palette.GetEntries(0, 256, entries);
    FacePaletteColours colours;
    for (int i = 0; i < 256; ++i)
        colours[i] = RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
    return colours;
}

// A picture that keeps its size is mapped straight into the image's rows; a smaller one is mapped
// first and enlarged into them.
CDIB* LoadPictureFile(const DecodedPicture& picture, CDIBPal* pPalette, CFaceProgress* pProgress)
{
    const int w = picture.nWidth, h = picture.nHeight;
    if (!pPalette || !IsAcceptedPictureSize(w, h))
        return nullptr;
    const int f = GetEnlargementFactor(w, h);
    CDIB* pPicture = NewFaceImage(pPalette, w * f, h * f);
    if (!pPicture)
        return nullptr;
    // The buffer stays empty at factor 1, where the mapping writes into the image itself; this
    // needs image rows padded to four bytes like the mapped ones.
    std::vector<BYTE> rows(f == 1 ? 0 : PictureStride(w, 8) * static_cast<size_t>(h));
    BYTE* pMapped = f == 1 ? pPicture->GetBits() : rows.data();
    if (!MapPictureRows(picture, GetFacePaletteColours(*pPalette), pProgress, pMapped)) {
        // The new image's reference would have gone to the caller, so it is given up here on
        // failure.
        pPicture->Release();
        return nullptr;
    }
    if (f > 1)
        EnlargeRows(pMapped, w, h, f, pPicture->GetBits(), pPicture->GetStride());
    return pPicture;
}
