// The graphic factories: deferred images over the graphics pack store.
#include "ui/skinimage.h"

#include <type_traits>

#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "gamedata/packtable.h"
#include "graphics/bltdib.h"
#include "graphics/sprite.h"
#include "ui/newimage.h"

namespace {

// Makes image the deferred image of the graphic. Deferred creation leaves a phased sprite without
// a phase size, so OnImageChanged gives it the one-phase layout its counts start with.
BOOL CreateGraphic(CDIB& image, int nID, BOOL bWithPalette, BOOL bOwnPalette)
{
    CDIBPal* pPalette = bWithPalette ? GetGraphicPalette(bOwnPalette ? nID : NO_GRAPHIC) : nullptr;
    if (bWithPalette && !pPalette)
        return FALSE;
    if (!image.CreateDeferred(pPalette, GetImageWidth(nID), GetImageHeight(nID), nID, LoadGraphicBits))
        return FALSE;
    image.OnImageChanged();
    return TRUE;
}

template <class T>
T* NewGraphic(int nID, BOOL bWithPalette, BOOL bOwnPalette)
{
    if (nID == NO_GRAPHIC)
        return nullptr;
    return NewImage<T>([&](T& image) {
        if (!CreateGraphic(image, nID, bWithPalette, bOwnPalette))
            return FALSE;
        if constexpr (std::is_base_of_v<CSprite, T>)
            image.SetKeyColor(0);
        return TRUE;
    });
}

} // namespace

CDIB* LoadGraphicDIB(int nID, BOOL bWithPalette, BOOL bOwnPalette)
{
    return NewGraphic<CDIB>(nID, bWithPalette, bOwnPalette);
}

CSprite* LoadGraphicSprite(int nID, BOOL bWithPalette, BOOL bOwnPalette)
{
    return NewGraphic<CSprite>(nID, bWithPalette, bOwnPalette);
}

CPhasedSprite* LoadGraphicPhased(int nID, int nRows, int nColumns, BOOL bWithPalette, BOOL bOwnPalette)
{
    CPhasedSprite* pSprite = NewGraphic<CPhasedSprite>(nID, bWithPalette, bOwnPalette);
    if (pSprite) {
        pSprite->SetRows(nRows);
        pSprite->SetColumns(nColumns);
    }
    return pSprite;
}

CTileDIB* LoadGraphicTiled(int nWidth, int nHeight, int nID)
{
    if (nID == NO_GRAPHIC)
        return nullptr;
    return NewImage<CTileDIB>([&](CTileDIB& image) {
        return image.CreateTiled(nWidth, nHeight, GetGraphicPalette(nID), GetImageWidth(nID),
                                 GetImageHeight(nID), nID, LoadGraphicBits);
    });
}
