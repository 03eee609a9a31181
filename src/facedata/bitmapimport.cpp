#include "facedata/bitmapimport.h"

#include <cstring>

#include "facedata/colourmatch.h"
#include "facedata/faceimage.h"
#include "facedata/facelayout.h"
#include "graphics/dib.h"
#include "graphics/dibpal.h"

namespace {

constexpr WORD BITMAP_TYPE = 0x4D42;  // "BM"
constexpr DWORD HEADERS_SIZE = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
constexpr DWORD COLOUR_TABLE_SIZE = 256 * sizeof(RGBQUAD);
// Pictures above this many pixels show their progress, one step per 6,144 mapped pixels.
constexpr long long PROGRESS_MIN_PIXELS = 0xEFFF;
constexpr long long PIXELS_PER_STEP = 6144;

long long RowBytes(int w, int bitCount)
{
    return (static_cast<long long>(w) * (bitCount / 8) + 3) & ~3LL;
}

DWORD PixelOffset(int bitCount)
{
    return HEADERS_SIZE + (bitCount == 8 ? COLOUR_TABLE_SIZE : 0);
}

// Maps 8-bit rows through the nearest face colour of each colour-table entry.
BOOL MapIndexedRows(CFile& file, int w, int h, const FacePaletteColours& palette, std::vector<BYTE>& rows)
{
    RGBQUAD table[256];
    if (file.Read(table, COLOUR_TABLE_SIZE) != COLOUR_TABLE_SIZE)
        return FALSE;
    BYTE map[256];
    for (int k = 0; k < 256; ++k)
        map[k] = static_cast<BYTE>(NearestFaceColour(palette, table[k].rgbRed, table[k].rgbGreen, table[k].rgbBlue));
    rows.assign(static_cast<size_t>(RowBytes(w, 8) * h), 0);
    if (file.Read(rows.data(), static_cast<UINT>(rows.size())) != rows.size())
        return FALSE;
    for (BYTE& b : rows)
        b = map[b];
    return TRUE;
}

BOOL MapTrueColourRows(CFile& file, int w, int h, const FacePaletteColours& palette, CFaceProgress* pProgress,
                       std::vector<BYTE>& rows)
{
    std::vector<BYTE> source(static_cast<size_t>(RowBytes(w, 24) * h));
    if (file.Read(source.data(), static_cast<UINT>(source.size())) != source.size())
        return FALSE;
    rows.assign(static_cast<size_t>(RowBytes(w, 8) * h), 0);
    const long long pixels = 1LL * w * h;
    const bool showProgress = pProgress && pixels > PROGRESS_MIN_PIXELS;
    MappedCountSink sink;
    if (showProgress) {
        pProgress->Begin(static_cast<int>(pixels / PIXELS_PER_STEP));
        sink = [pProgress](long long mapped) { pProgress->SetPos(static_cast<int>(mapped / PIXELS_PER_STEP)); };
    }
    MapTrueColourPixels(source.data(), w, h, palette, TrueColourTolerance(w, h), rows.data(), sink);
    if (showProgress)
        pProgress->End();
    return TRUE;
}

} // namespace

BOOL CheckBitmapHeader(CFile& file, BITMAPINFOHEADER& info)
{
    BITMAPFILEHEADER header;
    if (file.Read(&header, sizeof header) != sizeof header || file.Read(&info, sizeof info) != sizeof info)
        return FALSE;
    const int bits = info.biBitCount;
    if (header.bfType != BITMAP_TYPE || (bits != 8 && bits != 24))
        return FALSE;
    if (info.biWidth <= 0 || info.biHeight <= 0 || info.biCompression != 0 || header.bfOffBits != PixelOffset(bits))
        return FALSE;
    const unsigned long long end = PixelOffset(bits) + static_cast<unsigned long long>(RowBytes(info.biWidth, bits)) *
                                                          static_cast<unsigned long long>(info.biHeight);
    const unsigned long long rowBytes = end - PixelOffset(bits);
    return rowBytes <= 0x7FFFFFFFULL && file.GetLength() >= end;
}

int GetEnlargementFactor(int w, int h)
{
    const int fw = w <= LARGE_FACE_WIDTH ? (LARGE_FACE_WIDTH + w - 1) / w : 1;
    const int fh = h <= LARGE_FACE_HEIGHT ? (LARGE_FACE_HEIGHT + h - 1) / h : 1;
    return fw > fh ? fw : fh;
}

BOOL ReadMappedRows(CFile& file, const BITMAPINFOHEADER& info, const FacePaletteColours& palette,
                    CFaceProgress* pProgress, std::vector<BYTE>& rows)
{
    const int w = info.biWidth, h = info.biHeight;
    if (w <= 0 || h <= 0)
        return FALSE;
    if (info.biBitCount == 8)
        return MapIndexedRows(file, w, h, palette, rows);
    return info.biBitCount == 24 && MapTrueColourRows(file, w, h, palette, pProgress, rows);
}

void EnlargeRows(const BYTE* pRows, int w, int h, int f, BYTE* pDst, int dstStride)
{
    const long long srcStride = RowBytes(w, 8);
    std::vector<BYTE> enlarged(static_cast<size_t>(w) * f);
    for (int y = 0; y < h; ++y) {
        const BYTE* src = pRows + y * srcStride;
        for (int x = 0; x < w; ++x)
            std::memset(enlarged.data() + static_cast<size_t>(x) * f, src[x], static_cast<size_t>(f));
        for (int k = 0; k < f; ++k)
            std::memcpy(pDst + (static_cast<long long>(y) * f + k) * dstStride, enlarged.data(), enlarged.size());
    }
}

FacePaletteColours GetFacePaletteColours(const CDIBPal& palette)
{
    PALETTEENTRY entries[256] = {};
    palette.GetEntries(0, 256, entries);
    FacePaletteColours colours;
    for (int i = 0; i < 256; ++i)
        colours[i] = RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
    return colours;
}

CDIB* LoadPictureFile(CFile& file, const BITMAPINFOHEADER& info, CDIBPal* pPalette, CFaceProgress* pProgress)
{
    if (!pPalette || info.biWidth <= 0 || info.biHeight <= 0)
        return nullptr;
    const int w = info.biWidth, h = info.biHeight, f = GetEnlargementFactor(w, h);
    if (1LL * w * f > 0x7FFFFFFF / 2 || 1LL * h * f > 0x7FFFFFFF / 2)
        return nullptr;
    CDIB* pPicture = NewFaceImage(pPalette, w * f, h * f);
    std::vector<BYTE> rows;
    if (pPicture && ReadMappedRows(file, info, GetFacePaletteColours(*pPalette), pProgress, rows)) {
        EnlargeRows(rows.data(), w, h, f, pPicture->GetBits(), pPicture->GetStride());
        return pPicture;
    }
    if (pPicture)
        pPicture->Release();
    return nullptr;
}
