#include "gallerypage.h"

#include "gallerywindows.h"
#include "widgetwindows.h"

std::unique_ptr<CGalleryPage> NewGalleryPage(int nPage, CGameDoc& doc)
{
    if (nPage == 2)
        return std::make_unique<CWidgetWindows>();
    return std::make_unique<CGalleryWindows>(doc);
}
