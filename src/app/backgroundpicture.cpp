#include "app/backgroundpicture.h"

#include <cstring>

#include "graphics/dib.h"
#include "ui/skinimage.h"

namespace {

constexpr int kPixelBytes = 2;

// The source index shown at target index n when the source starts at nOffset (negative when it
// is cropped); outside the source its first index.
int SourceIndex(int n, int nOffset, int nSourceSize)
{
    const int nSource = n - nOffset;
    return nSource >= 0 && nSource < nSourceSize ? nSource : 0;
}

// Memory row r of a bottom-up image.
BYTE* MemoryRow(const CDIB& image, int r)
{
    return image.GetBits() + static_cast<long long>(r) * image.GetStride();
}

// Fills the target with the source centred; both are bottom-up 16-bit images.
void CopyCentred(const CDIB& source, CDIB& target)
{
    const int nWidth = target.GetWidth(), nHeight = target.GetHeight();
    const int nSourceWidth = source.GetWidth(), nSourceHeight = source.GetHeight();
    const int bx = (nWidth - nSourceWidth) / 2, by = (nHeight - nSourceHeight) / 2;
    for (int r = 0; r < nHeight; ++r) {
        const BYTE* pIn = MemoryRow(source, SourceIndex(r, by, nSourceHeight));
        BYTE* pOut = MemoryRow(target, r);
        for (int c = 0; c < nWidth; ++c)
            std::memcpy(pOut + c * kPixelBytes, pIn + SourceIndex(c, bx, nSourceWidth) * kPixelBytes, kPixelBytes);
    }
}

} // namespace

CDIB* MakeBackgroundPicture(LPCTSTR lpszPath, int nWidth, int nHeight, int nBrightness)
{
    CDIB* pSource = LoadDimmedDIB16(lpszPath, nBrightness);
    if (!pSource)
        return nullptr;
    CDIB* pImage = CreateBlankDIB16(nWidth < 1 ? pSource->GetWidth() : nWidth,
                                    nHeight < 1 ? pSource->GetHeight() : nHeight, 0);
    if (pImage)
        CopyCentred(*pSource, *pImage);
    pSource->Release();
    return pImage;
}
