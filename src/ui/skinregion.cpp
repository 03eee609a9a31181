// Window regions from skin images.
#include "ui/skinregion.h"

#include <cstring>
#include <vector>

#include "graphics/sprite.h"
#include "platform/gdi/rgn.h"
#include "ui/skinimage.h"

namespace {

// Adds the rectangles to region by union in one step; a region without a handle starts empty.
BOOL UniteRects(CRgn& region, const std::vector<RECT>& rects)
{
    if (!region.GetSafeHandle() && !region.CreateRectRgn(0, 0, 0, 0))
        return FALSE;
    if (rects.empty())
        return TRUE;
    std::vector<BYTE> block(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    auto* pData = reinterpret_cast<RGNDATA*>(block.data());
    pData->rdh = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(rects.size()),
                  static_cast<DWORD>(rects.size() * sizeof(RECT)), {}};
    std::memcpy(block.data() + sizeof(RGNDATAHEADER), rects.data(), rects.size() * sizeof(RECT));
    CRgn added;
    return added.CreateFromData(nullptr, static_cast<DWORD>(block.size()), pData) &&
           region.CombineRgn(&region, &added, RGN_OR) != ERROR;
}

// The runs of one row of pixels that are not nKey, as rectangles on line y.
void AppendRuns(const BYTE* pRow, int nWidth, int nKey, int y, std::vector<RECT>& runs)
{
    for (int x = 0; x < nWidth;) {
        if (pRow[x] == nKey) {
            ++x;
            continue;
        }
        const int nStart = x;
        while (x < nWidth && pRow[x] != nKey)
            ++x;
        runs.push_back(RECT{nStart, y, x, y + 1});
    }
}

} // namespace

BOOL AddOpaqueRuns(CSprite& sprite, CRgn& region, BOOL bTopDown)
{
    if (sprite.GetBitCount() != 8)
        return FALSE;
    CBitsHold hold(sprite);
    if (!hold.HasBits())
        return FALSE;
    const int nHeight = sprite.GetHeight();
    std::vector<RECT> runs;
    for (int i = 0; i < nHeight; ++i) {
        // Memory row i; through GetPixelAddress so that a phased sprite gives its current phase.
        const BYTE* pRow = sprite.GetPixelAddress(0, sprite.IsTopDown() ? i : nHeight - 1 - i);
        AppendRuns(pRow, sprite.GetWidth(), sprite.GetKeyColor(), bTopDown ? i : nHeight - 1 - i, runs);
    }
    return UniteRects(region, runs);
}

BOOL BuildRegionFromImage(CDIB* pImage, CRgn& region)
{
    if (!pImage)
        return FALSE;
    if (!pImage->IsKindOf(RUNTIME_CLASS(CSprite)))
        return UniteRects(region, {pImage->GetRect()});
    // A plain copy: a phased sprite gives only its current phase.
    CSprite copy;
    if (!copy.Copy(pImage) || copy.GetBitCount() != 8)
        return FALSE;
    region.DeleteObject(); // the runs make a new region
    return AddOpaqueRuns(copy, region, pImage->IsTopDown());
}

BOOL BuildRegionFromGraphic(int nID, CRgn& region, int nRows, int nColumns)
{
    if (nID == NO_GRAPHIC || nRows <= 0 || nColumns <= 0)
        return FALSE;
    CSprite* pSprite = nRows == 1 && nColumns == 1 ? LoadGraphicSprite(nID, TRUE, TRUE)
                                                   : LoadGraphicPhased(nID, nRows, nColumns, TRUE, TRUE);
    const BOOL bResult = BuildRegionFromImage(pSprite, region);
    if (pSprite)
        pSprite->Release();
    return bResult;
}
