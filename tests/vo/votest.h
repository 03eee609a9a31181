// Shared pieces of the visual-object tests: small images, a sink that records reports, and a
// window set-up on the headless desktop with a document, a background and a redraw sink.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/sprite.h"
#include "support/uidriver.h"
#include "vo/gamedoc.h"
#include "vo/redrawsink.h"
#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

// Colour-table entry i of the test images: (8i, 16i, 248 - 8i) cut to multiples of 8, exact in 5-5-5.
COLORREF VoTestColor(int i);
// A counted image (reference count 1) of the depth, filled with the index (8 bits) or colour.
CDIB* NewTestImage(int nWidth, int nHeight, int nBitCount, COLORREF crFill, bool bSprite = false);
// A counted 8-bit sprite (key 0) filled with nIndex.
CSprite* NewTestSprite(int nWidth, int nHeight, int nIndex);
// A free object at (x, y) on the level holding the image.
CVisualObject* NewObject(CDIB* pImage, int x, int y, int nLevel);
void SetIndex(CDIB& dib, int x, int y, BYTE nIndex);

struct CReport {
    int nFlags;
    CRect rc1;
    CRect rc2;
};

class CRecordingSink : public CVisualObjectSink {
public:
    void OnObjectChanged(CVisualObject*, int nFlags, int, const RECT* pRect1, const RECT* pRect2) override
    {
        m_reports.push_back({nFlags, pRect1 ? CRect(*pRect1) : CRect(), pRect2 ? CRect(*pRect2) : CRect()});
    }
    std::vector<CReport> m_reports;
};

// A top-level window with a visual-object child of the given client size, registered with a
// document under kID, showing a 16-bit background of VoTestColor(nBackground).
class CVoWindowTest : public ::testing::Test {
protected:
    static constexpr int kID = 7;

    void SetUpWindow(int cx, int cy, int nBackground = 1, CSize sizeBackground = CSize());
    // The colour shown at a client point of the child, as the window system holds it.
    COLORREF ClientPixel(int x, int y);
    CVisualObjectList& List() { return *m_doc.FindObjectList(kID); }

    CUiDriver m_driver;
    CWnd m_frame;
    CVOWindow* m_pWindow = nullptr; // deleted with its window
    CRedrawSink m_sink; // outlives the document, whose lists report to it until they are deleted
    CGameDoc m_doc;
};
