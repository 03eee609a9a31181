/*
 * Keeps a document and its views linked in both directions and carries changes to the views.
 * AddView and RemoveView change the list and the view's back pointer together, and the destructor
 * clears the pointers that remain. Closing destroys the frames first, then tells the template, and
 * last deletes the document.
 */
#include "platform/window/framework/document.h"

#include <algorithm>

#include "platform/window/framework/doctemplate.h"
#include "platform/window/framework/frame.h"
#include "platform/window/framework/view.h"

IMPLEMENT_DYNAMIC(CDocument, CObject)

CDocument::~CDocument()
{
    for (CView* pView : m_views) pView->SetDocument(nullptr);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    // The base class reads no file: it only empties the document and takes over the path.
    DeleteContents();
    SetModifiedFlag(FALSE);
    SetPathName(lpszPathName);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Collected first, because destroying a frame can remove views from m_views during the walk.
    std::vector<CFrameWnd*> frames;
    for (CView* pView : m_views)
        if (CFrameWnd* pFrame = pView->GetParentFrame()) frames.push_back(pFrame);
    for (CFrameWnd* pFrame : frames) pFrame->DestroyWindow();
    DeleteContents();
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
    // Needs a document made with new, and no member may be touched after this.
    delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }

void CDocument::AddView(CView* pView)
{
    if (std::find(m_views.begin(), m_views.end(), pView) != m_views.end()) return;
    m_views.push_back(pView);
    pView->SetDocument(this);
}

void CDocument::RemoveView(CView* pView)
{
    std::erase(m_views, pView);
    pView->SetDocument(nullptr);
}

// A position is the index of the next view plus one; null ends the walk.
POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    // With two views the position goes from 1 to 2 to null.
    const size_t i = reinterpret_cast<UINT_PTR>(rPosition) - 1;
    if (!rPosition || i >= m_views.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = i + 1 < m_views.size() ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(i + 2)) : nullptr;
    return m_views[i];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    const std::vector<CView*> views = m_views; // a view may go away while updating
    for (CView* pView : views)
        if (pView != pSender) pView->OnUpdate(pSender, lHint, pHint);
}
