// CRedrawSink: the program's receiver of visual-object changes for one window. It turns every
// report into dirty rectangles of the window and keeps the window's list sorted after level changes.
#pragma once

#include "vo/visualobject.h"

class CVOWindow;

class CRedrawSink : public CVisualObjectSink {
public:
    explicit CRedrawSink(CVOWindow* pWindow = nullptr) : m_pWindow(pWindow) {}

    void SetWindow(CVOWindow* pWindow) { m_pWindow = pWindow; }
    CVOWindow* GetWindow() const { return m_pWindow; }
    void OnObjectChanged(CVisualObject* pObject, int nFlags, int nListID, const RECT* pRect1,
                         const RECT* pRect2) override;

private:
    CVOWindow* m_pWindow;
};
