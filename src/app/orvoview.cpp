#include "app/orvoview.h"

#include "gamedata/gamedoc.h"
#include "vo/visualobjectlist.h"

IMPLEMENT_DYNCREATE(COrvoView, CGameView)

int COrvoView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CGameView::OnCreate(lpcs) == -1)
        return -1;
    m_sink.SetWindow(this);
    if (CGameDoc* pDoc = GetGameDoc())
        if (CVisualObjectList* pList = pDoc->CreateObjectList(m_nID))
            pList->SetOwner(&m_sink);
    return 0;
}

void COrvoView::OnDestroy()
{
    CGameView::OnDestroy();
    m_sink.SetWindow(nullptr);
}
