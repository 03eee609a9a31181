// CVisualObjectList: the visual objects of one window in drawing order (ascending level; equal
// levels in the order they were added), handing its sink and ID to every object that enters.
#pragma once

#include "platform/core/oblist.h"
#include "vo/visualobject.h"

// The ID of the main view, the default list ID.
constexpr int VO_MAINVIEW_ID = 0xE900;

class CVisualObjectList : public CObList {
    DECLARE_DYNCREATE(CVisualObjectList)

public:
    // Empties itself; the objects are not deleted.
    ~CVisualObjectList() override = default;
    void Serialize(CArchive& ar) override;

    // Inserts after the last object whose level is not greater; returns 1.
    virtual int Add(CVisualObject* pObject);
    // The topmost visible object hit at the world point, skipping levels above *pMaxLevel when given.
    virtual CVisualObject* HitTest(int x, int y, const int* pMaxLevel = nullptr);
    // Every object hit, hidden ones too, added to pOut lowest first; whether pOut grew.
    virtual BOOL HitTestAll(CObList* pOut, int x, int y, const int* pMaxLevel = nullptr);
    // Unlinks the object and deletes it or sets it free; null when it is not in the list.
    virtual CVisualObject* Remove(CVisualObject* pObject, BOOL bDelete);
    virtual void SetOwner(CVisualObjectSink* pOwner) { m_pOwner = pOwner; }

    // Moves an object to the place its level now asks for.
    void Reorder(CVisualObject* pObject);
    void RemoveAll(BOOL bDelete);
    // Objects with the tag (and the sub-tag unless it is 0) appended to pOut; whether pOut grew.
    BOOL FindByTag(CObList* pOut, int nTag, int nSubTag) const;

    CVisualObjectSink* GetOwner() const { return m_pOwner; }
    int GetListID() const { return m_nListID; }
    void SetListID(int nListID) { m_nListID = nListID; }
    // Typed iteration of the base list.
    CVisualObject* GetNextObject(POSITION& pos) const { return static_cast<CVisualObject*>(GetNext(pos)); }
    CVisualObject* GetPrevObject(POSITION& pos) const { return static_cast<CVisualObject*>(GetPrev(pos)); }

protected:
    void ReportMembership(CVisualObject* pObject);

    int m_nListID = VO_MAINVIEW_ID;
    CVisualObjectSink* m_pOwner = nullptr;
};
