/*
 * Begin closes a window still open before creating another, and sets the range only if creation
 * succeeds.
 */
#include "ui/faceprogresswnd.h"

void CFaceProgressWnd::Begin(int nUpper)
{
    End();
    if (m_dlg.Create(m_pOwner))
        m_dlg.SetRange(nUpper);
}

void CFaceProgressWnd::SetPos(int nPos) { m_dlg.SetPos(nPos); }

void CFaceProgressWnd::End()
{
    if (m_dlg.GetSafeHwnd())
        m_dlg.DestroyWindow();
}
