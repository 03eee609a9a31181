// The colour channels of 16- and 32-bit BMP pixels by their masks, each scaled from its width to
// 8 bits by rounding; alpha composed over black, as a PNG's is.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

class CBmpMasks {
public:
    // Red, green, blue and alpha masks (0: no such channel) of nBitCount-bit pixels.
    CBmpMasks(const DWORD masks[4], int nBitCount);

    // Whether any of h rows of w pixels, nStep bytes apart, has an alpha other than 0. Writers that
    // do not fill the alpha leave it 0 everywhere, and such a picture is read as opaque.
    bool AnyAlpha(const BYTE* pRow, std::ptrdiff_t nStep, int w, int h) const;

    // w pixels into blue-green-red triples; with bAlpha each composed over black by its alpha.
    void ConvertRow(const BYTE* pSrc, int w, bool bAlpha, BYTE* pDst) const;

private:
    struct Channel {
        DWORD nMask;
        int nShift;
        unsigned long long nMax;  // the channel's largest value; 0 without a mask
    };
    static Channel MakeChannel(DWORD nMask);
    DWORD Pixel(const BYTE* pSrc, int x) const;
    BYTE Scale(int nChannel, DWORD nPixel) const;

    Channel m_channels[4];
    int m_nBytes;
};
