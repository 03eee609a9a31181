#include "voscene.h"

#include <map>

#include "gamedata/gamedoc.h"
#include "gamedata/packtable.h"
#include "graphics/sprite.h"
#include "platform/core/oblist.h"
#include "ui/skinimage.h"
#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

namespace {

constexpr int kFirstEmblem = 355;

} // namespace

CPlacement FacePlacement(int nSlot, int x, int y, int nLevel)
{
    return {FIRST_SMALL_FACE_ID + nSlot - 1, x, y, nLevel, nSlot};
}

CPlacement EmblemPlacement(int nIndex, int x, int y, int nLevel) { return {kFirstEmblem + nIndex, x, y, nLevel, 0}; }

BOOL CVOScene::Attach(CGameDoc& doc, CVOWindow* pWindow, CDIB* pBackground)
{
    const int nID = pWindow->GetID();
    m_pWindow = pWindow;
    m_sink.SetWindow(pWindow);
    doc.RegisterWindow(pWindow, nID);
    const BOOL bShown = pBackground && doc.SetImage(pBackground, nID);
    m_pList = doc.CreateObjectList(nID);
    if (m_pList)
        m_pList->SetOwner(&m_sink);
    return bShown && m_pList;
}

void CVOScene::AddSprites(const std::vector<CPlacement>& placements)
{
    if (!m_pList)
        return;
    std::map<int, CSprite*> sprites;
    m_pWindow->BeginUpdate();
    for (const CPlacement& place : placements) {
        CSprite*& pSprite = sprites[place.nGraphic];
        if (!pSprite)
            pSprite = LoadGraphicSprite(place.nGraphic, TRUE, TRUE);
        if (pSprite)
            AddObject(pSprite, place);
    }
    m_pWindow->EndUpdate();
    // The objects hold their own references now.
    for (const auto& [nGraphic, pSprite] : sprites)
        if (pSprite)
            pSprite->Release();
}

void CVOScene::AddObject(CSprite* pSprite, const CPlacement& place)
{
    auto* pObject = new CVisualObject;
    pSprite->AddRef();
    pObject->SetDIB(pSprite);
    pObject->SetPosition(place.x, place.y);
    pObject->SetLevel(place.nLevel);
    pObject->SetTag(place.nTag, 0);
    m_pList->Add(pObject);
}

CVisualObject* CVOScene::FindTagged(int nTag) const
{
    CObList found;
    if (!m_pList || !m_pList->FindByTag(&found, nTag, 0))
        return nullptr;
    return static_cast<CVisualObject*>(found.GetHead());
}
