// CVisualObject, one image placed on a visual-object window at a position and a drawing level,
// and CVisualObjectSink, the receiver of its change reports.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/object.h"

class CDIB;
class CVisualObject;

// What changed, as reported to a sink.
constexpr int VOC_LEVEL = 1;      // rect1: the object's rectangle
constexpr int VOC_MOVED = 2;      // rect1: old rectangle, rect2: new rectangle
constexpr int VOC_APPEARANCE = 4; // rect1: the rectangle concerned (image, phase, membership)

// Levels below 0 hide an object; 32767 means "no phase".
constexpr int VO_NOPHASE = 32767;

class CVisualObjectSink : public CObject {
public:
    // Rectangles are world coordinates; rect2 is null except for VOC_MOVED.
    virtual void OnObjectChanged(CVisualObject* pObject, int nFlags, int nListID, const RECT* pRect1,
                                 const RECT* pRect2) = 0;
};

class CVisualObject : public CObject {
    DECLARE_DYNCREATE(CVisualObject)

public:
    CVisualObject() = default;
    // Releases the image reference.
    ~CVisualObject() override;
    CVisualObject(const CVisualObject&) = delete;
    CVisualObject& operator=(const CVisualObject&) = delete;

    virtual int GetKind() const { return m_nKind; }
    virtual void SetKind(int nKind) { m_nKind = static_cast<short>(nKind); }
    virtual int GetX() const { return m_nX; }
    virtual int GetY() const { return m_nY; }
    virtual int GetLevel() const { return m_nLevel; }
    virtual void SetPosition(int x, int y);
    virtual void SetLevel(int nLevel);
    // Takes over the caller's reference; an image already attached is not released (detach first).
    virtual void SetDIB(CDIB* pDIB);
    // Hands the reference back to the caller.
    virtual CDIB* DetachDIB();
    virtual int GetListID() const { return m_nListID; }
    virtual int GetTag(int* pSubTag) const;
    virtual void SetTag(int nTag, int nSubTag);
    virtual int GetData() const { return m_nData; }
    virtual void SetData(int nData) { m_nData = nData; }
    // Draws into pDst, which shows the world rectangle *pOrigin (its pixel 0,0 is the origin's
    // top-left); pClip (world) limits the drawing. Either may be null.
    virtual void Draw(CDIB* pDst, const RECT* pClip, const RECT* pOrigin);
    // World rectangle of the image (one phase of a phased image); empty without an image.
    virtual void GetRect(RECT* pRect) const;
    virtual BOOL HitTest(int x, int y);
    virtual void SetOwner(CVisualObjectSink* pOwner, int nListID);
    virtual int GetPhase() const { return m_nPhase; }
    // -1 advances to the next phase, wrapping to the first.
    virtual void SetPhase(int nPhase);
    virtual void RefreshDIB();

    CDIB* GetDIB() const { return m_pDIB; }
    CRect GetRect() const;

protected:
    void Report(int nFlags, const RECT* pRect1, const RECT* pRect2 = nullptr);

    int m_nX = 0;
    int m_nY = 0;
    int m_nLevel = 0;
    int m_nPhase = VO_NOPHASE;
    CDIB* m_pDIB = nullptr;
    CVisualObjectSink* m_pOwner = nullptr;
    int m_nTag = 0;
    int m_nSubTag = 0;
    int m_nData = 0;
    int m_nListID = 0;
    short m_nKind = -1;
};
