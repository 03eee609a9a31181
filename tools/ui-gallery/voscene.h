// CVOScene: what one visual-object window of the gallery shows, kept by the game document under the
// window's ID: the background, and sprites of pack graphics as visual objects on their levels.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/geometry.h"
#include "vo/redrawsink.h"

class CDIB;
class CGameDoc;
class CSprite;
class CVisualObjectList;
class CWnd;

// One object of a scene: a pack graphic at a world point on a level (below 0: hidden), tagged.
struct CPlacement {
    int nGraphic;
    int x;
    int y;
    int nLevel;
    int nTag;
};

// A small face (64 x 80) of a face slot 1 - 746, tagged with the slot number.
CPlacement FacePlacement(int nSlot, int x, int y, int nLevel);
// Emblem 0 - 16: a graphic at most 32 pixels wide whose surroundings are palette index 0, the
// sprites' key colour.
CPlacement EmblemPlacement(int nIndex, int x, int y, int nLevel);

class CVOScene {
public:
    // Registers the window with the document under its ID, gives it the background (taking over
    // the caller's reference) and an object list whose changes redraw the window.
    BOOL Attach(CGameDoc& doc, CVOWindow* pWindow, CDIB* pBackground);
    // Attach for a dialog's "VOCtrl" control, with the background makeBackground gives for its
    // client size; FALSE when the dialog has no such control.
    BOOL AttachControl(CGameDoc& doc, CWnd& dialog, int nCtrlID, const std::function<CDIB*(CSize)>& makeBackground);
    // Adds the objects in one update of the window; objects of the same graphic share its image.
    void AddSprites(const std::vector<CPlacement>& placements);
    // Adds an object showing the image (it takes a reference of its own) at a world point.
    void AddImage(CSprite* pImage, CPoint pt, int nLevel);
    // The first object with the tag, or null.
    CVisualObject* FindTagged(int nTag) const;

private:
    void AddObject(CSprite* pSprite, CPoint pt, int nLevel, int nTag);

    CRedrawSink m_sink;
    CVOWindow* m_pWindow = nullptr;
    CVisualObjectList* m_pList = nullptr;
};
