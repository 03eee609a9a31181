/*
 * Passes an object's change on to the window as rectangles to repaint and, for a new level, a
 * re-sort of its list.
 */
#include "vo/redrawsink.h"

#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

void CRedrawSink::OnObjectChanged(CVisualObject* pObject, int nFlags, int, const RECT* pRect1, const RECT* pRect2)
{
    if (!m_pWindow)
        return;
    if (nFlags == VOC_LEVEL)
        if (CVisualObjectList* pList = m_pWindow->GetObjectList())
            pList->Reorder(pObject);
    if (pRect1)
        m_pWindow->AddDirtyRect(*pRect1);
    // A move also has a new place to paint.
    if (nFlags == VOC_MOVED && pRect2)
        m_pWindow->AddDirtyRect(*pRect2);
}
