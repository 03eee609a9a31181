#include "gallerywindows.h"

#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"
#include "windowplace.h"

namespace {

// Timer ticks the screenshot waits: the moving face then overlaps the face below and the face above
// it, and the close button's tool tip has come up (after 500 ms) without going yet.
constexpr int kScreenshotTicks = 32;
constexpr DWORD kTickMs = 40;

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

void CGalleryWindows::PrepareScreenshot(CHeadlessBackend& backend)
{
    m_caption.HoverCloseButton();
    for (int i = 0; i < kScreenshotTicks; ++i) {
        backend.AdvanceTime(kTickMs);
        PumpUntilIdle();
    }
    m_faces.ClickFace();
}
