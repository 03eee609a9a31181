/*
 * Splits 16- and 32-bit pixel numbers into channels and writes them as 8-bit blue, green and red;
 * the constructor prepares a shift and a largest value per mask, which Scale applies to each
 * number that Pixel reads.
 */
#include "facedata/bmpmasks.h"

#include <bit>

#include "facedata/bmplayout.h"

namespace {

constexpr int ALPHA = 3;

} // namespace

CBmpMasks::CBmpMasks(const DWORD masks[4], int nBitCount) : m_nBytes(nBitCount / 8)
{
    for (int i = 0; i < 4; ++i)
        m_channels[i] = MakeChannel(masks[i]);
}

CBmpMasks::Channel CBmpMasks::MakeChannel(DWORD nMask)
{
    const int nShift = nMask ? std::countr_zero(nMask) : 0;
    return {nMask, nShift, nMask >> nShift};
}

DWORD CBmpMasks::Pixel(const BYTE* pSrc, int x) const { return ReadBmpNumber(pSrc + m_nBytes * x, m_nBytes); }

BYTE CBmpMasks::Scale(int nChannel, DWORD nPixel) const
{
    const Channel& c = m_channels[nChannel];
    if (!c.nMax)
        return 0;
    const unsigned long long nValue = (nPixel & c.nMask) >> c.nShift;
    // Half the maximum is added to round to nearest: with mask 0x7C00 the maximum is 31, and 16
    // becomes (4080 + 15) / 31 = 132.
    return static_cast<BYTE>((nValue * 255 + c.nMax / 2) / c.nMax);
}

bool CBmpMasks::AnyAlpha(const BYTE* pRow, std::ptrdiff_t nStep, int w, int h) const
{
    const DWORD nMask = m_channels[ALPHA].nMask;
    for (int y = 0; nMask && y < h; ++y, pRow += nStep)
        for (int x = 0; x < w; ++x)
            if (Pixel(pRow, x) & nMask)
                return true;
    return false;
}

void CBmpMasks::ConvertRow(const BYTE* pSrc, int w, bool bAlpha, BYTE* pDst) const
{
    for (int x = 0; x < w; ++x, pDst += 3) {
        const DWORD nPixel = Pixel(pSrc, x);
        const BYTE nAlpha = bAlpha ? Scale(ALPHA, nPixel) : 255;
        // The masks are ordered red first but the output blue first, hence 2 - k.
        for (int k = 0; k < 3; ++k)
            pDst[k] = ComposeOverBlack(Scale(2 - k, nPixel), nAlpha);
    }
}
