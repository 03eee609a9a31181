// CCropObjects: the crop frame of face-file mode on the main view's object list. The guide frame
// (level 2, last in the list) and the optional decoration (level 1, first) always stand at the
// same place, the crop position: the top-left corner of the 160 x 180 large face in the picture.
// The faces are cut from the picture at that place.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/types.h"

class CDIB;
class CDIBPal;
class CVisualObject;
class CVisualObjectList;
class CVOWindow;

constexpr int CROP_GUIDE_LEVEL = 2;
constexpr int CROP_DECORATION_LEVEL = 1;

// MoveBy's directions.
enum CropDirection { CROP_LEFT = 0, CROP_RIGHT = 1, CROP_UP = 2, CROP_DOWN = 3 };

class CCropObjects {
public:
    // Changes are shown through pWindow's updates when it is given.
    CCropObjects(CVisualObjectList& list, CDIB* pPicture, CVOWindow* pWindow);

    // Takes every object off the list and deletes it.
    void RemoveAll();
    // Empties the list and puts the guide frame at (0, 0) with the decoration when asked.
    void Reset(BOOL bDecoration);
    // Adds the guide frame at (0, 0) unless the list ends with one; TRUE when it is there.
    BOOL AddGuideFrame();
    // On: adds the decoration at the guide frame's place (TRUE also when it is there already).
    // Off: removes it; FALSE when there was none.
    BOOL SetDecoration(BOOL bOn);
    // One pixel in a CropDirection, kept inside the picture.
    void MoveBy(int nDirection);
    // Every object to the position, kept inside the picture.
    void MoveTo(CPoint pt);

    // The guide frame and the decoration, or null.
    CVisualObject* GetGuideFrame() const;
    CVisualObject* GetDecoration() const;
    // The guide frame's place; FALSE without one.
    BOOL GetPosition(CPoint& pt) const;
    // Whether the picture point lies on the guide frame's area; the point's offset in it.
    BOOL HitGuideFrame(CPoint pt, CPoint& ptOffset) const;

    // New faces cut at the crop position (one reference for the caller), or null.
    CDIB* CutLargeFace(CDIBPal* pPalette) const;
    CDIB* CutSmallFace(CDIBPal* pPalette) const;
    // Lays the decoration, when it is on, over a 28,800-byte large face.
    void ApplyDecoration(BYTE* pLarge) const;

private:
    // Adds an object with a sprite of the resource bitmap; FALSE when the bitmap cannot be loaded.
    BOOL AddSpriteObject(UINT nBitmap, CPoint pt, int nLevel);
    BOOL BeginUpdate() const;
    void EndUpdate() const;

    CVisualObjectList& m_list;
    CDIB* m_pPicture;
    CVOWindow* m_pWindow;
};
