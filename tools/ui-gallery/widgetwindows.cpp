/*
 * Builds a gallery page by fixing one window's corner and deriving the others from windows already
 * created, so the order of creation matters.
 */
#include "widgetwindows.h"

#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"
#include "windowplace.h"

namespace {

// The buttons dialog's top-left corner, below the desktop's title bar of the list beside it.
const CPoint kFirstCorner(8, 28);
constexpr int kProgressPercent = 40;

} // namespace

BOOL CWidgetWindows::Create()
{
    // The chain stops at the first failure, and m_persons must come before the two windows it
    // owns.
    return m_buttons.CreateAt(nullptr, kFirstCorner) && m_persons.CreateAt(nullptr, BesideWindow(m_buttons)) &&
           m_labels.CreateAt(&m_persons, BelowWindow(m_buttons)) && CreateProgress();
}

BOOL CWidgetWindows::CreateProgress()
{
    if (!m_progress.Create(&m_persons))
        return FALSE;
    const CPoint pt = BelowWindow(m_labels);
    // SWP_NOSIZE makes the zero width and height ignored, so only the position changes.
    m_progress.SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_progress.SetRange(100);
    m_progress.SetPos(kProgressPercent);
    return TRUE;
}

void CWidgetWindows::Show()
{
    m_persons.ShowWindow(SW_SHOW);
    m_labels.ShowWindow(SW_SHOW);
    m_buttons.ShowWindow(SW_SHOW);
    m_buttons.FocusButton();
}

void CWidgetWindows::PrepareScreenshot(CHeadlessBackend& backend)
{
    // Time moves on before the pump, so messages that fall due are handled there.
    backend.AdvanceTime(CLabelsDialog::kRelabelMs);
    PumpUntilIdle();
    m_persons.ClickAbilityHeader(backend);
    m_buttons.FocusButton();
}
