// COrvoView: the main view. It shows the document's picture for 0xE900 (the background of
// face-editing mode, or the user's picture in face-file mode) with the view's own objects, which its
// redraw sink keeps on screen. In face-file mode the crop frame is dragged with the left button and
// centred on a double-clicked point, and Ctrl + wheel reduces or enlarges the picture.
#pragma once

#include <optional>

#include "app/cropobjects.h"
#include "vo/gameview.h"
#include "vo/redrawsink.h"

class COrvoView : public CGameView {
    DECLARE_DYNCREATE(COrvoView)

public:
    CRedrawSink& GetSink() { return m_sink; }
    // The crop objects on the view's list over the document's picture; none without a list.
    std::optional<CCropObjects> GetCrop();
    BOOL IsDragging() const { return m_ptDragOffset.x >= 0; }
    // Scrolls the crop frame's centre to the middle of the view, as far as the picture allows.
    void ScrollToCrop();

protected:
    int OnCreate(LPCREATESTRUCT lpcs) override;
    // The document's lists report to the sink until they go with the view's ID.
    void OnDestroy() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    // With Ctrl: each notch up enlarges the picture by one step, each notch down reduces it.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;

    // A client point in picture coordinates.
    CPoint ToPicture(CPoint point) const;
    void EndDrag();

    CRedrawSink m_sink;
    // The pressed point's offset inside the guide frame; (-1, -1) while no drag is active.
    CPoint m_ptDragOffset{-1, -1};
};
