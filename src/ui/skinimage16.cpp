// The 16-bit skin images: blank composition buffers and darkened 16-bit copies of 8-bit pictures.
#include <algorithm>
#include <array>
#include <cstring>

#include "graphics/dib.h"
#include "ui/newimage.h"
#include "ui/skinimage.h"

namespace {

constexpr int kColours = 256;
using CColourTable16 = std::array<WORD, kColours>;

// A 16-bit image without a colour table; a positive height gives bottom-up rows.
BOOL Create16(CDIB& image, int nWidth, int nHeight, COLORREF crColor)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    return image.Create(&info, nWidth, nHeight, crColor);
}

// 5 bits each of red, green and blue, red highest.
WORD Pack555(int nRed, int nGreen, int nBlue)
{
    return static_cast<WORD>((nRed / 8) * 1024 + (nGreen & 0xF8) * 4 + nBlue / 8);
}

// The source's colours in 16 bits, darkened to nPercent. The table is our own, so images that
// share the source see no change; indices past the source's colour table are black.
CColourTable16 DimmedColours(const CDIB& source, int nPercent)
{
    const int nScale = std::clamp(nPercent, 0, 100);
    CColourTable16 table{};
    const RGBQUAD* pColors = source.GetColors();
    for (int i = 0; i < std::min(source.GetColorCount(), kColours); ++i)
        table[i] = Pack555(pColors[i].rgbRed * nScale / 100, pColors[i].rgbGreen * nScale / 100,
                           pColors[i].rgbBlue * nScale / 100);
    return table;
}

// Writes the source's pixels, through the table, at the same places of the 16-bit image.
BOOL ConvertPixels(CDIB& image, CDIB& source, const CColourTable16& table)
{
    CBitsHold hold(source);
    if (!hold.HasBits())
        return FALSE;
    for (int y = 0; y < source.GetHeight(); ++y) {
        const BYTE* pIn = source.GetPixelAddress(0, y);
        BYTE* pOut = image.GetPixelAddress(0, y);
        for (int x = 0; x < source.GetWidth(); ++x)
            std::memcpy(pOut + 2 * x, &table[pIn[x]], sizeof(WORD));
    }
    return TRUE;
}

} // namespace

CDIB* CreateBlankDIB16(int nWidth, int nHeight, COLORREF crColor)
{
    return NewImage<CDIB>([&](CDIB& image) { return Create16(image, nWidth, nHeight, crColor); });
}

CDIB* MakeDimmedDIB16(CDIB* pImage, int nPercent)
{
    if (!pImage || pImage->GetBitCount() != 8)
        return nullptr;
    const CColourTable16 table = DimmedColours(*pImage, nPercent);
    return NewImage<CDIB>([&](CDIB& image) {
        return Create16(image, pImage->GetWidth(), pImage->GetHeight(), 0) &&
               ConvertPixels(image, *pImage, table);
    });
}

CDIB* LoadDimmedDIB16(LPCTSTR pszPath, int nPercent)
{
    CDIB picture;
    if (!picture.LoadFromFile(pszPath))
        return nullptr;
    return MakeDimmedDIB16(&picture, nPercent);
}
