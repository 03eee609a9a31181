// CStageFrame: the gallery's main window. Its client area is a visual-object window showing demo
// faces and emblems on levels over the game's background picture, one face moving on a timer.
#pragma once

#include "platform/window/system/wnd.h"
#include "voscene.h"

class CGameDoc;

class CStageFrame : public CWnd {
public:
    explicit CStageFrame(CGameDoc& doc) : m_doc(doc) {}
    // The stage's objects report to the scene's sink while the window goes.
    ~CStageFrame() override { DestroyWindow(); }

    BOOL CreateStage();

protected:
    int OnCreate(LPCREATESTRUCT lpcs) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    void PlaceObjects(CSize sizeStage);

    CGameDoc& m_doc;
    CVOWindow* m_pStage = nullptr; // deleted with its window
    CVOScene m_scene;
    CVisualObject* m_pMover = nullptr;
    int m_nTicks = 0;
};
