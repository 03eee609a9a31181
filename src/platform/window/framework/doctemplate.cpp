/*
 * Builds the document, frame and view set of a window from runtime classes and undoes a
 * half-finished set on failure. OpenDocumentFile creates the document, then the frame, then loads
 * the document, and only then lets the frame do its first update. The single-document template
 * owns its document through m_pOnlyDoc until the document closes itself and reports that through
 * RemoveDocument.
 */
#include "platform/window/framework/doctemplate.h"

#include "platform/window/framework/document.h"
#include "platform/window/framework/frame.h"
#include "platform/window/framework/view.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CObject)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* pObject = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* pDoc = dynamic_cast<CDocument*>(pObject);
    if (!pDoc) {
        // An object of the wrong class must be freed here, as nobody else knows it; deleting null
        // does nothing.
        delete pObject;
        return nullptr;
    }
    pDoc->SetDocTemplate(this);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    CObject* pObject = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    if (!pFrame) {
        delete pObject;
        return nullptr;
    }
    CCreateContext context{m_pViewClass, pDoc, this};
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        if (!pFrame->GetSafeHwnd()) return nullptr; // the frame deleted itself with its window
        pFrame->DestroyWindow();
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// A document whose frame went without closing it goes with the template (the application's end).
CSingleDocTemplate::~CSingleDocTemplate()
{
    if (!m_pOnlyDoc) return;
    // Unlinked first, so code run by the deletion cannot reach a template that is being destroyed.
    m_pOnlyDoc->SetDocTemplate(nullptr);
    delete m_pOnlyDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // Clearing the pointer keeps the destructor from deleting a document that is deleting itself.
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    // The existing document is refilled in its own frame; if that fails, null is returned but both
    // stay.
    if (m_pOnlyDoc) {
        const BOOL bOk = lpszPathName ? m_pOnlyDoc->OnOpenDocument(lpszPathName) : m_pOnlyDoc->OnNewDocument();
        return bOk ? m_pOnlyDoc : nullptr;
    }
    CDocument* pDoc = CreateNewDocument();
    if (!pDoc) return nullptr;
    m_pOnlyDoc = pDoc;
    pDoc->SetTitle(AfxGetAppName());
    CFrameWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    const BOOL bOk = pFrame && (lpszPathName ? pDoc->OnOpenDocument(lpszPathName) : pDoc->OnNewDocument());
    if (!bOk) {
        // The frame goes before the document, while its views can still reach it.
        if (pFrame) pFrame->DestroyWindow();
        m_pOnlyDoc = nullptr;
        delete pDoc;
        return nullptr;
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp && !pApp->m_pMainWnd) pApp->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}
