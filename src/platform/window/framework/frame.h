// CFrameWnd: a top-level window that holds a view and routes commands to it. The main frame's
// destruction ends the program's message loop.
#pragma once

#include "platform/window/framework/view.h"
#include "platform/window/system/wnd.h"

constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// Pending work for the frame's idle update.
constexpr UINT idleMenu = 1;
constexpr UINT idleTitle = 2;
constexpr UINT idleNotify = 4;
constexpr UINT idleLayout = 8;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    // Creates the frame with the style (the program's title as its text) and the view of pContext.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = 0x00CF0000 /* WS_OVERLAPPEDWINDOW */ | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;
    // Sizes the view to the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    // The view's OnInitialUpdate and showing the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Called by the application when the queue is empty: the pending idle work of m_nIdleFlags.
    virtual void OnIdleUpdateCmdUI();

    UINT m_nIdleFlags = 0;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpcs) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnClose() override;
    void OnNcDestroy() override;
    void PostNcDestroy() override;
    void OnSetFocus(CWnd* pOldWnd) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* pFocusWnd) override;

    CView* m_pViewActive = nullptr;
};
