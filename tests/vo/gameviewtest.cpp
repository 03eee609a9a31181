/*
 * Builds the frame and view around the recording document for the game frame and view tests, and
 * measures them. SetUpFrame must come first, because resizing and measuring use the window
 * pointers unchecked; TearDown alone bears a missing frame. SetUpFrame, ShowPicture and
 * ResizeFrame run the driver until idle, so that posted work is done before a test looks at the
 * result.
 */
#include "gameviewtest.h"

#include "graphics/dib.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowtree.h"
#include "votest.h"

void CGameViewTest::SetUpFrame(CSize sizeClient, CGameView* pView, CGameFrame* pFrame, bool bInitialUpdate)
{
    m_pFrame = pFrame ? pFrame : new CGameFrame;
    ASSERT_TRUE(m_pFrame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    m_pFrame->SetWindowPos(nullptr, kFrameX, kFrameY, sizeClient.cx, sizeClient.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CCreateContext context;
    context.m_pCurrentDoc = &m_doc;
    m_pView = pView ? pView : new CGameView;
    // The context ties the view to m_doc while it is being created, so pictures registered later
    // can reach it.
    ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(CPoint(), sizeClient), m_pFrame,
                                AFX_IDW_PANE_FIRST, &context));
    if (bInitialUpdate)
        m_pFrame->InitialUpdateFrame(&m_doc, TRUE);
    m_driver.RunUntilIdle();
}

BOOL CGameViewTest::ShowPicture(CSize size)
{
    const BOOL bShown = m_doc.SetImage(NewTestImage(size.cx, size.cy, 16, VoTestColor(1)), VO_MAINVIEW_ID);
    m_driver.RunUntilIdle();
    return bShown;
}

void CGameViewTest::ResizeFrame(CSize size)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_driver.RunUntilIdle();
}

void CGameViewTest::TearDown()
{
    // The windows go before the document they are registered with.
    if (m_pFrame && IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
}

CSize CGameViewTest::FrameSize() const
{
    CRect rc;
    m_pFrame->GetWindowRect(&rc);
    return rc.Size();
}

CSize CGameViewTest::ViewClientSize() const
{
    CRect rc;
    m_pView->GetClientRect(&rc);
    return rc.Size();
}

CPoint CGameViewTest::Origin() const
{
    CRect rcView;
    m_pView->GetViewRect(&rcView);
    return rcView.TopLeft();
}
