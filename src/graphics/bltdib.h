// CBltDIB, a plain image that can be made blank in another image's format, and CTileDIB, an image
// filled by repeating a smaller one.
#pragma once

#include "graphics/dib.h"

class CBltDIB : public CDIB {
    DECLARE_DYNCREATE(CBltDIB)

public:
    // New owned rows in the header's format and colour table; negative height: top-down.
    BOOL CreateBlank(const BITMAPINFO* pHeader, int nWidth, int nHeight);
};

class CTileDIB : public CBltDIB {
    DECLARE_DYNCREATE(CTileDIB)

public:
    // The width is rounded up to a multiple of 4; the last tiles are cut at the edges.
    BOOL CreateTiled(int nWidth, int nHeight, CDIB* pTile);
    // Tiles a deferred image made from the palette, size, loader and its argument.
    BOOL CreateTiled(int nWidth, int nHeight, CDIBPal* pPalette, int nTileWidth, int nTileHeight,
                     int nArg, BitsLoader pfnLoader);
};
