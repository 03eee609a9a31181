// Window regions from skin images: the area of an image's opaque pixels.
#pragma once

#include "platform/core/types.h"

class CDIB;
class CSprite;
class CRgn;

// region := the opaque area of the graphic's own-palette sprite, or of the first phase when it is
// cut into nRows x nColumns phases. FALSE for NO_GRAPHIC, counts below 1, or a graphic without
// pixels.
BOOL BuildRegionFromGraphic(int nID, CRgn& region, int nRows, int nColumns);
// For an 8-bit sprite, region := the area of its current phase's pixels that are not its key
// colour; any other image's rectangle is added to region. FALSE for a null image, a sprite of
// another depth or one without pixels.
BOOL BuildRegionFromImage(CDIB* pImage, CRgn& region);
// Adds to region every horizontal run of the sprite's pixels that are not its key colour, one
// pixel high: memory row i at y = i when bTopDown is set, else at y = height - 1 - i. FALSE for a
// sprite of another depth than 8 bits or without pixels.
BOOL AddOpaqueRuns(CSprite& sprite, CRgn& region, BOOL bTopDown);
