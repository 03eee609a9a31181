/*
 * Creates a 16-bit image filled with one dark blue and copies a picture over it, so that a picture
 * that cannot be loaded still leaves a plain background. The caller gets the reference to the new
 * image.
 */
#include "backgrounds.h"

#include "graphics/dib.h"
#include "platform/core/datapath.h"
#include "ui/skinimage.h"

namespace {

constexpr COLORREF kBlank = RGB(24, 32, 64);

CDIB* NewBackground(int cx, int cy, CDIB& picture, CPoint ptFrom)
{
    CDIB* pBackground = CreateBlankDIB16(cx, cy, kBlank);
    CBitsHold hold(picture);
    // Without the picture's bits the copy is skipped and the blank colour stays.
    if (pBackground && hold.HasBits())
        picture.Blt(pBackground, 0, 0, cx, cy, ptFrom.x, ptFrom.y, DIB_NOKEY);
    return pBackground;
}

} // namespace

CDIB* NewSceneryBackground(int cx, int cy, CPoint ptFrom)
{
    CDIB scenery;
    if (!scenery.LoadFromFile(GetGameFilePath("back800.vx")))
        return CreateBlankDIB16(cx, cy, kBlank);
    return NewBackground(cx, cy, scenery, ptFrom);
}

CDIB* NewGraphicBackground(int cx, int cy, int nGraphic)
{
    CDIB* pGraphic = LoadGraphicDIB(nGraphic, TRUE, TRUE);
    if (!pGraphic)
        return CreateBlankDIB16(cx, cy, kBlank);
    CDIB* pBackground = NewBackground(cx, cy, *pGraphic, CPoint(0, 0));
    // The pixels have been copied, so the graphic is no longer needed.
    pGraphic->Release();
    return pBackground;
}
