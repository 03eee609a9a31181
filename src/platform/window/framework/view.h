// CView: a child window of a frame that shows a document; it is deleted with its window.
#pragma once

#include "platform/window/system/wnd.h"

class CDocument;
class CFrameWnd;

// What a frame hands to the views it creates.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    class CDocTemplate* m_pNewDocTemplate = nullptr;
};

// The ID of a frame's first view.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    // Called once after the frame and the document are ready: OnUpdate(null, 0, null).
    virtual void OnInitialUpdate();
    // The document changed: the default invalidates the view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    // For the document: the view joins or leaves it.
    void SetDocument(CDocument* pDocument) { m_pDocument = pDocument; }

protected:
    int OnCreate(LPCREATESTRUCT lpcs) override;
    void OnPaint() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT nMsg) override;

    CDocument* m_pDocument = nullptr;
};
