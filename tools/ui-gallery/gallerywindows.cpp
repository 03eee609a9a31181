#include "gallerywindows.h"

#include "platform/window/styles.h"

namespace {

constexpr int kGap = 16;

// The point kGap below a window's bottom-left corner.
CPoint BelowWindow(CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    return CPoint(rc.left, rc.bottom + kGap);
}

} // namespace

BOOL CGalleryWindows::Create()
{
    return m_frame.CreateStage() && m_faces.CreateBeside(&m_frame) &&
           m_shaped.CreateAt(&m_frame, BelowWindow(m_faces)) && m_caption.CreateAt(&m_frame, BelowWindow(m_frame));
}

void CGalleryWindows::Show()
{
    m_frame.ShowWindow(SW_SHOW);
    m_faces.ShowWindow(SW_SHOW);
    m_shaped.ShowWindow(SW_SHOW);
    m_caption.ShowWindow(SW_SHOW);
}
