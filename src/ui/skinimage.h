// Skin images: the images the skinned windows draw, made on request from the graphics pack store
// with the palette chosen by graphic ID, and the 16-bit images of composition buffers and of the
// main window's background picture. Every image handed out here already holds one reference for
// the caller, who calls Release when done; failures give null.
#pragma once

#include "platform/core/types.h"

class CDIB;
class CSprite;
class CPhasedSprite;
class CTileDIB;

// The graphic ID that names no graphic.
constexpr int NO_GRAPHIC = 0xFFFF;

// Deferred images of a graphic, its size from the size table, top-down. With bWithPalette the
// colour table is the graphic's own palette (bOwnPalette) or palette 0; without, it stays zero.
CDIB* LoadGraphicDIB(int nID, BOOL bWithPalette, BOOL bOwnPalette);
// As LoadGraphicDIB, with palette index 0 transparent.
CSprite* LoadGraphicSprite(int nID, BOOL bWithPalette, BOOL bOwnPalette);
// As LoadGraphicSprite, cut into nRows x nColumns phases; a count that leaves no pixel per phase is
// ignored, so that direction keeps one phase.
CPhasedSprite* LoadGraphicPhased(int nID, int nRows, int nColumns, BOOL bWithPalette, BOOL bOwnPalette);
// nWidth x nHeight (width rounded up to a multiple of 4) covered with copies of the graphic, in
// the graphic's own palette.
CTileDIB* LoadGraphicTiled(int nWidth, int nHeight, int nID);

// A bottom-up 16-bit (5-5-5) image filled with a colour.
CDIB* CreateBlankDIB16(int nWidth, int nHeight, COLORREF crColor);
// A bottom-up 16-bit copy of an 8-bit image whose colours are darkened to nPercent (below 0 counts
// as 0, 100 and more leave them); the source is left as it was. Null for images of other depths.
CDIB* MakeDimmedDIB16(CDIB* pImage, int nPercent);
// MakeDimmedDIB16 of an 8-bit BMP file.
CDIB* LoadDimmedDIB16(LPCTSTR pszPath, int nPercent);
