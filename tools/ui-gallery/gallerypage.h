// CGalleryPage: one screenful of the gallery's windows. The desktop of 1280 x 800 holds one page at
// a time: page 1 the visual objects and skinned dialogs, page 2 the dialog controls, page 3 the movie
// control and the port view.
#pragma once

#include <memory>

#include "platform/core/types.h"

class CGameDoc;
class CHeadlessBackend;

constexpr int GALLERY_PAGE_COUNT = 3;

class CGalleryPage {
public:
    virtual ~CGalleryPage() = default;

    virtual BOOL Create() = 0;
    virtual void Show() = 0;
    // Brings the shown windows into the state the screenshot shows, through the backend's input
    // and clock.
    virtual void PrepareScreenshot(CHeadlessBackend& backend) = 0;
};

// The windows of page nPage (1 to GALLERY_PAGE_COUNT), not created yet; doc must outlive them.
std::unique_ptr<CGalleryPage> NewGalleryPage(int nPage, CGameDoc& doc);
