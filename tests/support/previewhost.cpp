/*
 * Takes over the caller's reference to each preview image and releases it on replacement or
 * destruction.
 */
#include "support/previewhost.h"

#include "graphics/dib.h"

CPreviewHost::~CPreviewHost()
{
    for (CDIB* p : m_apPreview)
        if (p) p->Release();
}

void CPreviewHost::SetPreviewImage(int nID, CDIB* pImage)
{
    CDIB*& slot = m_apPreview[nID - IDC_PREVIEW_SMALL];
    if (slot) slot->Release();
    slot = pImage;
}
