// CGameDoc: the document base of the game framework. Besides its views it keeps, per window ID, the
// image a window shows, the visual-object windows registered with it (dialog controls) and the
// visual-object list drawn on each window; windows look all three up by their ID.
#pragma once

#include "gamedata/idmap.h"
#include "platform/core/cstring.h"
#include "platform/window/framework/document.h"
#include "platform/window/system/handle.h"

class CDIB;
class CGameView;
class CVisualObjectList;
class CVisualObjectSink;
class CVOWindow;
class CWnd;

// Ask every window instead of the one with a given ID.
constexpr int GD_ALLWINDOWS = -1;

class CGameDoc : public CDocument {
    DECLARE_DYNCREATE(CGameDoc)

public:
    CGameDoc() = default;
    // Empties and deletes every object list (deleting the objects) and lets go of the windows.
    ~CGameDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Releases every image and empties every object list; the windows and the lists stay.
    void DeleteContents() override;

    virtual CView* GetMainView();
    virtual CVOWindow* GetWindow(int nID);
    // Null for a window that is not a visual-object window; else the window registered before.
    virtual CVOWindow* RegisterWindow(CWnd* pWnd, int nID);
    virtual BOOL UnregisterWindow(int nID);
    virtual CDIB* GetImage(int nID);
    // Takes over the caller's reference; the window with that ID shows the image at once.
    virtual BOOL SetImage(CDIB* pImage, int nID);
    virtual void RemoveImage(int nID);
    virtual CDIB* GetDocImage(int nID);
    // Takes over the caller's reference and marks the document modified.
    virtual void SetDocImage(CDIB* pImage, int nID);
    virtual void RemoveDocImage(int nID);
    virtual CDIB* LoadImage(LPCTSTR lpszPath, int nFlag, int nID);
    virtual CDIB* LoadDocImage(LPCTSTR lpszPath, int nReserved, int nID);
    // The document's background picture, if it has one.
    virtual BOOL GetBackgroundPath(CString& strPath);
    virtual CVisualObjectList* CreateObjectList(int nID);
    virtual BOOL DeleteObjectList(int nID);
    virtual CVisualObjectList* FindObjectList(int nID);
    // Dispatch(type, a, b, c) of the window with the ID, or of all (GD_ALLWINDOWS) with the results
    // combined by bitwise or.
    virtual int DispatchToWindows(int nType, int a, int b, int c, int nID);
    // WM_PALETTECHANGED or WM_QUERYNEWPALETTE to the window with the ID, or to all.
    virtual LRESULT ForwardPaletteMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, int nID);
    virtual void OnViewMoved(int nID, const RECT& rcView);
    // A window with this ID is going away: its entries go, and its object list is deleted.
    virtual BOOL ForgetID(int nID);
    virtual void OnDeleteObjectList(int nID, CVisualObjectList* pList);
    // The sink new object lists receive.
    virtual CVisualObjectSink* GetObjectListSink() { return nullptr; }

    // The first view that shows the ID: a game view by its ID, any other view by its child ID.
    CView* FindView(int nID) const;

protected:
    // The document's game views in view order.
    std::vector<CGameView*> GetGameViews() const;
    // Whether the window is one of the game views or registered windows.
    bool IsOwnWindow(HWND hWnd) const;
    static void ReleaseAll(CIdMap<CDIB>& map);

    CIdMap<CDIB> m_mapImages;
    CIdMap<CDIB> m_mapDocImages;
    CIdMap<CVOWindow> m_mapWindows;
    CIdMap<CVisualObjectList> m_mapObjectLists;
    BOOL m_bInPaletteQuery = FALSE;
};
