// The wait cursor: shown while any CWaitCursor or BeginWaitCursor is active.
#include "platform/window/framework/winapp.h"
#include "platform/window/system/desktop.h"

namespace {

void ShowCursorShape(bool bWait)
{
    if (CDesktop* pDesk = CDesktop::Get()) pDesk->GetBackend().SetCursorShape(bWait ? CursorShape::Wait : CursorShape::Arrow);
}

// Shared by CWinApp's calls and CWaitCursor objects, so the arrow returns only when the last of
// them has ended.
int g_nWaitCount = 0;

} // namespace

void CWinApp::DoWaitCursor(int nCode)
{
    // Zero changes no count and just sets the shape again; a surplus end at count 0 is ignored, so
    // the count never goes negative.
    if (nCode > 0) ++g_nWaitCount;
    else if (nCode < 0 && g_nWaitCount > 0) --g_nWaitCount;
    ShowCursorShape(g_nWaitCount > 0);
}

void CWinApp::BeginWaitCursor() { DoWaitCursor(1); }
void CWinApp::EndWaitCursor() { DoWaitCursor(-1); }

CWaitCursor::CWaitCursor()
{
    ++g_nWaitCount;
    ShowCursorShape(true);
}

CWaitCursor::~CWaitCursor()
{
    if (g_nWaitCount > 0) --g_nWaitCount;
    ShowCursorShape(g_nWaitCount > 0);
}

void CWaitCursor::Restore() { ShowCursorShape(g_nWaitCount > 0); }
