// CVOWindow: requests that add, remove and replace visual objects by tag.
#include "platform/core/oblist.h"
#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

int CVOWindow::Dispatch(int nType, int a, int b, int c)
{
    switch (nType) {
    case VOD_RECOMPOSE: return OnRecompose();
    case VOD_ADDOBJECTS: return AddObjects(a, b, c);
    case VOD_REMOVEOBJECTS: return RemoveObjects(a, b, c);
    case VOD_REPLACEOBJECTS: return ReplaceObjects(a, b, c);
    default: return 0;
    }
}

int CVOWindow::CreateObjects(CObList*, int, int, int) { return 0; }

int CVOWindow::AddObjects(int a, int b, int c)
{
    CObList made;
    // The return value is ignored; only what lands in made counts.
    CreateObjects(&made, a, b, c);
    if (made.IsEmpty())
        return 0;
    CVisualObjectList* pList = GetObjectList();
    for (POSITION pos = made.GetHeadPosition(); pos;) {
        auto* pObject = static_cast<CVisualObject*>(made.GetNext(pos));
        // The list takes over the new objects. Without a list they are deleted here, as nothing
        // else holds them.
        if (pList)
            pList->Add(pObject);
        else
            delete pObject;
    }
    return pList ? 1 : 0;
}

int CVOWindow::RemoveObjects(int a, int b, int c)
{
    // Matches are collected first, because Remove unlinks nodes and would disturb a walk over the
    // object list itself.
    CObList found;
    if (!FindObjects(&found, a, b, c))
        return 0;
    CVisualObjectList* pList = GetObjectList();
    for (POSITION pos = found.GetHeadPosition(); pos;)
        pList->Remove(static_cast<CVisualObject*>(found.GetNext(pos)), TRUE);
    return 1;
}

// Nothing is added unless something was removed, so replacing an absent tag returns 0.
int CVOWindow::ReplaceObjects(int a, int b, int c) { return RemoveObjects(a, b, c) ? AddObjects(a, b, c) : 0; }

BOOL CVOWindow::FindObjects(CObList* pOut, int a, int b, int)
{
    CVisualObjectList* pList = GetObjectList();
    // Here a is the tag and b the sub-tag; with b 0, objects with tag a match whatever their
    // sub-tag.
    return pList ? pList->FindByTag(pOut, a, b) : FALSE;
}
