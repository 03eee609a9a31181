/*
 * Keeps a view's objects sorted by level, so that a walk from the head goes from bottom to top and
 * a walk from the tail meets the topmost object first. Add, Remove and RemoveAll change the
 * membership, hand over or withdraw the owner, and report the object's rectangle to that owner. An
 * object is placed by its level at the time of Add, so a level changed later needs Reorder.
 */
#include "vo/visualobjectlist.h"

#include "platform/core/archive.h"

IMPLEMENT_DYNCREATE(CVisualObjectList, CObList)

void CVisualObjectList::Serialize(CArchive& ar)
{
    CObList::Serialize(ar);
    if (!ar.IsLoading())
        return;
    // Loading bypasses Add, so the restored objects get their owner and ID here; the list's own
    // owner and ID must already be set.
    for (POSITION pos = GetHeadPosition(); pos;)
        GetNextObject(pos)->SetOwner(m_pOwner, m_nListID);
}

void CVisualObjectList::ReportMembership(CVisualObject* pObject)
{
    if (!m_pOwner)
        return;
    const CRect rc = pObject->GetRect();
    m_pOwner->OnObjectChanged(pObject, VOC_APPEARANCE, m_nListID, &rc, nullptr);
}

int CVisualObjectList::Add(CVisualObject* pObject)
{
    pObject->SetOwner(m_pOwner, m_nListID);
    POSITION pos = GetTailPosition();
    // GetPrevObject moves pos on, so posHere keeps the node just tested. With levels 1, 3, 5 a new
    // 3 goes behind the old 3, while a new 0 finds no place and becomes the head.
    while (pos) {
        POSITION posHere = pos;
        if (GetPrevObject(pos)->GetLevel() <= pObject->GetLevel()) {
            InsertAfter(posHere, pObject);
            ReportMembership(pObject);
            return 1;
        }
    }
    AddHead(pObject);
    ReportMembership(pObject);
    return 1;
}

CVisualObject* CVisualObjectList::HitTest(int x, int y, const int* pMaxLevel)
{
    for (POSITION pos = GetTailPosition(); pos;) {
        CVisualObject* pObject = GetPrevObject(pos);
        const int nLevel = pObject->GetLevel();
        if (nLevel < 0 || (pMaxLevel && nLevel > *pMaxLevel))
            continue;
        if (pObject->HitTest(x, y))
            return pObject;
    }
    return nullptr;
}

BOOL CVisualObjectList::HitTestAll(CObList* pOut, int x, int y, const int* pMaxLevel)
{
    const int nBefore = pOut->GetCount();
    for (POSITION pos = GetTailPosition(); pos;) {
        CVisualObject* pObject = GetPrevObject(pos);
        if (pMaxLevel && pObject->GetLevel() > *pMaxLevel)
            continue;
        if (pObject->HitTest(x, y))
            pOut->AddHead(pObject);
    }
    return pOut->GetCount() > nBefore;
}

CVisualObject* CVisualObjectList::Remove(CVisualObject* pObject, BOOL bDelete)
{
    POSITION pos = Find(pObject);
    if (!pos)
        return nullptr;
    RemoveAt(pos);
    // Reported after unlinking, so an owner that redraws from the list no longer meets the object,
    // and before the delete, because the report reads its rectangle.
    ReportMembership(pObject);
    if (bDelete)
        delete pObject;
    else
        pObject->SetOwner(nullptr, m_nListID);
    return pObject;
}

void CVisualObjectList::Reorder(CVisualObject* pObject)
{
    // Remove takes the owner away and Add gives it back, so the owner gets two membership reports.
    if (Remove(pObject, FALSE))
        Add(pObject);
}

void CVisualObjectList::RemoveAll(BOOL bDelete)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        CVisualObject* pObject = GetNextObject(pos);
        ReportMembership(pObject);
        if (bDelete)
            delete pObject;
        else
            pObject->SetOwner(nullptr, m_nListID);
    }
    CObList::RemoveAll();
}

BOOL CVisualObjectList::FindByTag(CObList* pOut, int nTag, int nSubTag) const
{
    const int nBefore = pOut->GetCount();
    for (POSITION pos = GetHeadPosition(); pos;) {
        CVisualObject* pObject = GetNextObject(pos);
        int nObjectSub = 0;
        if (pObject->GetTag(&nObjectSub) == nTag && (nSubTag == 0 || nObjectSub == nSubTag))
            pOut->AddTail(pObject);
    }
    return pOut->GetCount() > nBefore;
}
