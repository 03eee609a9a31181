// CBltDIB and CTileDIB: blank images in another image's format, and tiling.
#include "graphics/bltdib.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CBltDIB, CDIB)
IMPLEMENT_DYNCREATE(CTileDIB, CBltDIB)

BOOL CBltDIB::CreateBlank(const BITMAPINFO* pHeader, int nWidth, int nHeight)
{
    if (!pHeader)
        return FALSE;
    const BITMAPINFOHEADER& h = pHeader->bmiHeader;
    // Above 8 bits no colour table is taken over, even if the source header has one.
    const int nEntries = h.biBitCount <= 8 ? dib::ColorCount(h) : 0;
    InfoBlockPtr pInfo = MakeInfoBlock({nWidth, nHeight, h.biBitCount, nEntries}, pHeader, nullptr);
    if (!pInfo)
        return FALSE;
    // The copied header may still announce colours, but no table follows it here.
    if (nEntries == 0)
        pInfo->bmiHeader.biClrUsed = 0;
    pInfo->bmiHeader.biSizeImage =
        static_cast<DWORD>(dib::ImageSize(nWidth, std::abs(nHeight), pInfo->bmiHeader.biBitCount));
    return CreateOwned(std::move(pInfo), nHeight < 0);
}

BOOL CTileDIB::CreateTiled(int nWidth, int nHeight, CDIB* pTile)
{
    // A tile side of 0 must be refused, because the loops below step by it and would never end.
    if (nWidth < 0 || nHeight < 0 || !pTile || pTile->GetWidth() == 0 || pTile->GetHeight() == 0)
        return FALSE;
    // A width of 10 gains 2 and becomes 12; the outer remainder keeps a width of 8 from gaining 4.
    nWidth += (4 - nWidth % 4) % 4;
    if (!CreateBlank(pTile->GetInfo(), nWidth, nHeight))
        return FALSE;
    const int nTileWidth = pTile->GetWidth();
    const int nTileHeight = pTile->GetHeight();
    // Keeps a deferred tile's pixels loaded across all the blits instead of fetching them for each
    // one.
    CBitsHold hold(*pTile);
    for (int x = 0; x < nWidth; x += nTileWidth)
        for (int y = 0; y < nHeight; y += nTileHeight)
            pTile->Blt(this, x, y, nTileWidth, nTileHeight, 0, 0, DIB_NOKEY);
    return TRUE;
}

BOOL CTileDIB::CreateTiled(int nWidth, int nHeight, CDIBPal* pPalette, int nTileWidth,
                           int nTileHeight, int nArg, BitsLoader pfnLoader)
{
    // The tile can be a local: its rows belong to the loader, and the image built from it holds
    // its own copy of the pixels.
    CDIB tile;
    if (!pPalette || !tile.CreateDeferred(pPalette, nTileWidth, nTileHeight, nArg, pfnLoader))
        return FALSE;
    return CreateTiled(nWidth, nHeight, &tile);
}
