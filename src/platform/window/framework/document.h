// CDocument: the data of a document-view program, with its views, title and modified flag.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

class CDocTemplate;
class CView;

class CDocument : public CObject {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    // A new, empty document: DeleteContents and a clear modified flag.
    virtual BOOL OnNewDocument();
    // Opening a file: DeleteContents and a clear modified flag (documents read their files themselves).
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual void DeleteContents() {}
    // Closing: the views' frames are destroyed, then the document is deleted.
    virtual void OnCloseDocument();
    // Whether the frame may close (asks SaveModified).
    virtual BOOL CanCloseFrame(class CFrameWnd* pFrame);
    virtual BOOL SaveModified() { return TRUE; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    const CString& GetPathName() const { return m_strPathName; }
    void SetPathName(LPCTSTR lpszPathName) { m_strPathName = lpszPathName; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(CDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }

    // Views, in the order they were added.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // OnUpdate of every view except pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

protected:
    BOOL m_bModified = FALSE;
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
};
