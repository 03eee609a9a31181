/*
 * Connects a window to the document and fills its object list with sprites. Attach, directly or
 * through AttachControl, must come first, because it sets the window and list that the other
 * methods use; without a list they add and find nothing. Both adding methods go through AddObject,
 * which gives each object its own reference to the image.
 */
#include "voscene.h"

#include <map>

#include "gamedata/packtable.h"
#include "graphics/sprite.h"
#include "platform/core/oblist.h"
#include "ui/skinimage.h"
#include "vo/gamedoc.h"
#include "vo/visualobjectlist.h"
#include "vo/voctrl.h"

namespace {

constexpr int kFirstEmblem = 355;

} // namespace

CPlacement FacePlacement(int nSlot, int x, int y, int nLevel)
{
    // Slot 1 is FIRST_SMALL_FACE_ID itself, and slot 746 is 745 above it.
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
    // List changes reach the window through m_sink, a member of the scene, so the scene must
    // outlive the list's use of it.
    if (m_pList)
        m_pList->SetOwner(&m_sink);
    return bShown && m_pList;
}

BOOL CVOScene::AttachControl(CGameDoc& doc, CWnd& dialog, int nCtrlID,
                             const std::function<CDIB*(CSize)>& makeBackground)
{
    CWnd* pItem = dialog.GetDlgItem(nCtrlID);
    auto* pCtrl = pItem ? dynamic_cast<CVOCtrl*>(CWnd::FromHandlePermanent(pItem->m_hWnd)) : nullptr;
    if (!pCtrl)
        return FALSE;
    CRect rc;
    pCtrl->GetClientRect(&rc);
    return Attach(doc, pCtrl, makeBackground(rc.Size()));
}

void CVOScene::AddSprites(const std::vector<CPlacement>& placements)
{
    if (!m_pList)
        return;
    std::map<int, CSprite*> sprites;
    m_pWindow->BeginUpdate();
    for (const CPlacement& place : placements) {
        // A graphic's first use creates a null entry, which is then loaded; later placements reuse
        // the sprite. After a failed load the entry stays null, so the next placement tries again.
        CSprite*& pSprite = sprites[place.nGraphic];
        if (!pSprite)
            pSprite = LoadGraphicSprite(place.nGraphic, TRUE, TRUE);
        if (pSprite)
            AddObject(pSprite, CPoint(place.x, place.y), place.nLevel, place.nTag);
    }
    m_pWindow->EndUpdate();
    // The objects hold their own references now.
    for (const auto& [nGraphic, pSprite] : sprites)
        if (pSprite)
            pSprite->Release();
}

void CVOScene::AddImage(CSprite* pImage, CPoint pt, int nLevel)
{
    if (!m_pList)
        return;
    m_pWindow->BeginUpdate();
    AddObject(pImage, pt, nLevel, 0);
    m_pWindow->EndUpdate();
}

void CVOScene::AddObject(CSprite* pSprite, CPoint pt, int nLevel, int nTag)
{
    auto* pObject = new CVisualObject;
    // This reference is the object's own. Four objects showing one graphic add four, and
    // AddSprites then drops only the one from loading.
    pSprite->AddRef();
    pObject->SetDIB(pSprite);
    pObject->SetPosition(pt.x, pt.y);
    pObject->SetLevel(nLevel);
    pObject->SetTag(nTag, 0);
    m_pList->Add(pObject);
}

CVisualObject* CVOScene::FindTagged(int nTag) const
{
    CObList found;
    if (!m_pList || !m_pList->FindByTag(&found, nTag, 0))
        return nullptr;
    // The object still belongs to the list; the caller gets a plain pointer without a reference.
    return static_cast<CVisualObject*>(found.GetHead());
}
