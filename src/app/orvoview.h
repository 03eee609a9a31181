// COrvoView: the main view. It shows the document's picture for 0xE900 (the background of
// face-editing mode, or the user's picture in face-file mode) with the view's own objects, which its
// redraw sink keeps on screen.
#pragma once

#include "vo/gameview.h"
#include "vo/redrawsink.h"

class COrvoView : public CGameView {
    DECLARE_DYNCREATE(COrvoView)

public:
    CRedrawSink& GetSink() { return m_sink; }

protected:
    int OnCreate(LPCREATESTRUCT lpcs) override;
    // The document's lists report to the sink until they go with the view's ID.
    void OnDestroy() override;

    CRedrawSink m_sink;
    CPoint m_ptDragOffset{-1, -1};
};
