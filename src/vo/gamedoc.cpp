/*
 * Keeps images, object lists and registered windows in maps keyed by window ID and passes calls on
 * to the window concerned. The image maps hold one counted reference per image, given back on
 * replacement or removal; the object lists are owned outright, and the registered windows are only
 * pointed to. Views are not in the window map: they are searched in the document's view list, and
 * most lookups by ID try them first. When a window goes, ForgetID clears what was stored under its
 * ID.
 */
#include "vo/gamedoc.h"

#include "graphics/dib.h"
#include "vo/gameview.h"
#include "vo/visualobjectlist.h"

IMPLEMENT_DYNCREATE(CGameDoc, CDocument)

namespace {

// The ID a view shows: a game view's own, any other view's child ID.
int ViewID(CView* pView)
{
    if (auto* pGameView = dynamic_cast<CGameView*>(pView))
        return pGameView->GetID();
    return pView->GetDlgCtrlID();
}

// A bitmap file as an image holding one reference, or null when it cannot be read.
CDIB* LoadBitmapFile(LPCTSTR lpszPath)
{
    auto* pImage = new CDIB;
    // No reference has been added yet, so a failed load is deleted directly rather than through
    // Release.
    if (!pImage->LoadFromFile(lpszPath)) {
        delete pImage;
        return nullptr;
    }
    pImage->AddRef();
    return pImage;
}

} // namespace

CGameDoc::~CGameDoc()
{
    // These windows are not deleted here; clearing their pointer keeps them from reaching a
    // destroyed document.
    for (const auto& [nID, pWindow] : m_mapWindows.Entries())
        pWindow->SetDocument(nullptr);
    for (const auto& [nID, pList] : m_mapObjectLists.Entries()) {
        // Called directly, because from a destructor the virtual OnDeleteObjectList would not
        // reach a derived class's override.
        pList->RemoveAll(TRUE);
        delete pList;
    }
    ReleaseAll(m_mapImages);
    ReleaseAll(m_mapDocImages);
}

void CGameDoc::ReleaseAll(CIdMap<CDIB>& map)
{
    // SetImage accepts a null image, so an entry is tested before its reference is given back.
    for (const auto& [nID, pImage] : map.Entries())
        if (pImage)
            pImage->Release();
    map.RemoveAll();
}

CView* CGameDoc::FindView(int nID) const
{
    for (CView* pView : m_views)
        if (ViewID(pView) == nID)
            return pView;
    return nullptr;
}

std::vector<CGameView*> CGameDoc::GetGameViews() const
{
    std::vector<CGameView*> views;
    for (CView* pView : m_views)
        if (auto* pGameView = dynamic_cast<CGameView*>(pView))
            views.push_back(pGameView);
    return views;
}

CView* CGameDoc::GetMainView() { return FindView(VO_MAINVIEW_ID); }

CVOWindow* CGameDoc::GetWindow(int nID) { return m_mapWindows.Lookup(static_cast<UINT>(nID)); }

CVOWindow* CGameDoc::RegisterWindow(CWnd* pWnd, int nID)
{
    auto* pWindow = dynamic_cast<CVOWindow*>(pWnd);
    if (!pWindow)
        return nullptr;
    pWindow->SetDocument(this);
    // A window already under this ID is replaced and handed back to the caller; its own document
    // pointer is left unchanged.
    CVOWindow* pBefore = m_mapWindows.Lookup(static_cast<UINT>(nID));
    m_mapWindows.SetAt(static_cast<UINT>(nID), pWindow);
    return pBefore;
}

BOOL CGameDoc::UnregisterWindow(int nID)
{
    CVOWindow* pWindow = m_mapWindows.Lookup(static_cast<UINT>(nID));
    if (!pWindow)
        return FALSE;
    pWindow->SetDocument(nullptr);
    ForgetID(nID);
    return TRUE;
}

CDIB* CGameDoc::GetImage(int nID) { return m_mapImages.Lookup(static_cast<UINT>(nID)); }

BOOL CGameDoc::SetImage(CDIB* pImage, int nID)
{
    CDIB* pOld = m_mapImages.Lookup(static_cast<UINT>(nID));
    // The same image set again must not be released, or it could be freed just before it goes back
    // into the map.
    if (pOld && pOld != pImage)
        pOld->Release();
    m_mapImages.SetAt(static_cast<UINT>(nID), pImage);
    // A visual-object view with this ID comes before a registered window. With neither, the image
    // waits in the map for GetImage.
    if (auto* pView = dynamic_cast<CVOWindow*>(FindView(nID)))
        return pView->SetBackground(pImage);
    if (CVOWindow* pWindow = GetWindow(nID))
        return pWindow->SetBackground(pImage);
    return TRUE;
}

void CGameDoc::RemoveImage(int nID)
{
    if (CDIB* pImage = m_mapImages.RemoveKey(static_cast<UINT>(nID)))
        pImage->Release();
}

CDIB* CGameDoc::GetDocImage(int nID) { return m_mapDocImages.Lookup(static_cast<UINT>(nID)); }

void CGameDoc::SetDocImage(CDIB* pImage, int nID)
{
    CDIB* pOld = m_mapDocImages.Lookup(static_cast<UINT>(nID));
    if (pOld && pOld != pImage)
        pOld->Release();
    m_mapDocImages.SetAt(static_cast<UINT>(nID), pImage);
    SetModifiedFlag(TRUE);
}

void CGameDoc::RemoveDocImage(int nID)
{
    if (CDIB* pImage = m_mapDocImages.RemoveKey(static_cast<UINT>(nID)))
        pImage->Release();
}

// A file that cannot be read leaves the image already stored under the ID in place. A non-null
// result says that the file was loaded, not that a window accepted the image.
CDIB* CGameDoc::LoadImage(LPCTSTR lpszPath, int, int nID)
{
    CDIB* pImage = LoadBitmapFile(lpszPath);
    if (pImage)
        SetImage(pImage, nID);
    return pImage;
}

CDIB* CGameDoc::LoadDocImage(LPCTSTR lpszPath, int, int nID)
{
    CDIB* pImage = LoadBitmapFile(lpszPath);
    if (pImage)
        SetDocImage(pImage, nID);
    return pImage;
}

BOOL CGameDoc::GetBackgroundPath(CString&) { return FALSE; }

CVisualObjectList* CGameDoc::CreateObjectList(int nID)
{
    // A second call for the same ID returns the existing list with its contents and sink
    // untouched.
    if (CVisualObjectList* pList = FindObjectList(nID))
        return pList;
    auto* pList = new (std::nothrow) CVisualObjectList;
    if (!pList)
        return nullptr;
    pList->SetOwner(GetObjectListSink());
    pList->SetListID(nID);
    m_mapObjectLists.SetAt(static_cast<UINT>(nID), pList);
    return pList;
}

BOOL CGameDoc::DeleteObjectList(int nID)
{
    CVisualObjectList* pList = FindObjectList(nID);
    if (!pList)
        return FALSE;
    // The hook runs while the list is still in the map, so an override can still look it up by ID.
    OnDeleteObjectList(nID, pList);
    m_mapObjectLists.RemoveKey(static_cast<UINT>(nID));
    delete pList;
    return TRUE;
}

CVisualObjectList* CGameDoc::FindObjectList(int nID) { return m_mapObjectLists.Lookup(static_cast<UINT>(nID)); }

void CGameDoc::OnDeleteObjectList(int, CVisualObjectList* pList) { pList->RemoveAll(TRUE); }

void CGameDoc::OnViewMoved(int, const RECT&) {}

BOOL CGameDoc::ForgetID(int nID)
{
    // A view's ID loses its document image, any other ID its registered window; the image and the
    // object list go in both cases. The result tells only whether there was an object list.
    if (FindView(nID))
        RemoveDocImage(nID);
    else
        m_mapWindows.RemoveKey(static_cast<UINT>(nID));
    RemoveImage(nID);
    return DeleteObjectList(nID);
}

void CGameDoc::DeleteContents()
{
    ReleaseAll(m_mapImages);
    ReleaseAll(m_mapDocImages);
    for (const auto& [nID, pList] : m_mapObjectLists.Entries())
        OnDeleteObjectList(static_cast<int>(nID), pList);
}

BOOL CGameDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    CString strPath;
    if (GetBackgroundPath(strPath))
        return LoadImage(strPath, 1, VO_MAINVIEW_ID) != nullptr;
    return TRUE;
}

BOOL CGameDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    CString strPath;
    // A background path takes the place of the file: lpszPathName is then not read, and success
    // depends on the picture alone. With neither path the open succeeds.
    if (GetBackgroundPath(strPath))
        return LoadImage(strPath, 1, VO_MAINVIEW_ID) != nullptr;
    return lpszPathName ? CDocument::OnOpenDocument(lpszPathName) : TRUE;
}

int CGameDoc::DispatchToWindows(int nType, int a, int b, int c, int nID)
{
    const std::vector<CGameView*> views = GetGameViews();
    // The windows are gathered before the first Dispatch, so a handler that registers or removes a
    // window does not change the list being walked. Game views come before registered windows, and
    // an ID that matches none gives 0.
    std::vector<CVOWindow*> windows(views.begin(), views.end());
    for (const auto& [nWindowID, pWindow] : m_mapWindows.Entries())
        windows.push_back(pWindow);
    int nResult = 0;
    for (CVOWindow* pWindow : windows) {
        if (pWindow->GetID() == nID)
            return pWindow->Dispatch(nType, a, b, c);
        if (nID == GD_ALLWINDOWS)
            nResult |= pWindow->Dispatch(nType, a, b, c);
    }
    return nResult;
}
