// Face images: new 8-bit bottom-up images of the face sizes in the face palette, and the views of
// their rows that the face-data operations use.
#pragma once

#include "platform/core/types.h"

class CDIB;
class CDIBPal;

// A new image Create(palette, width, height, 0) with one reference for the caller, or null.
CDIB* NewFaceImage(CDIBPal* pPalette, int nWidth, int nHeight);
// A new face image (as NewFaceImage) holding rows given in either order, or null.
CDIB* NewFaceImageFromRows(CDIBPal* pPalette, int nWidth, int nHeight, const BYTE* pRows, bool bTopRowFirst);
// Whether the image is an 8-bit image of exactly that size (bottom-up or top-down).
bool IsFaceImage(CDIB* pImage, int nWidth, int nHeight);
// Copies the image's picture into rows bottom row first (as face files hold them), or top row
// first (as the face pack holds them); FALSE when the image has no pixels. The image must pass
// IsFaceImage.
BOOL CopyFaceRows(CDIB& image, BYTE* pOut, bool bTopRowFirst);
// Fills the picture of an image with owned pixels from rows given in either order.
void SetFaceRows(CDIB& image, const BYTE* pRows, bool bTopRowFirst);

// Makes palette from 256 colours of 4 bytes (red, green, blue, flags), as the palette pack stores
// them; only the stored copy of the entries is kept.
BOOL CreateFacePalette(CDIBPal& palette, const BYTE* pEntries);
