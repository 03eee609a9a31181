/*
 * Maps a page number to its set of windows; numbers other than 2 and 3 give the first page.
 */
#include "gallerypage.h"

#include "gallerywindows.h"
#include "moviewindows.h"
#include "widgetwindows.h"

std::unique_ptr<CGalleryPage> NewGalleryPage(int nPage, CGameDoc& doc)
{
    if (nPage == 2)
        return std::make_unique<CWidgetWindows>();
    if (nPage == 3)
        return std::make_unique<CMovieWindows>(doc);
    return std::make_unique<CGalleryWindows>(doc);
}
