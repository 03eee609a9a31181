#include "stageframe.h"

#include "backgrounds.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"
#include "vo/vowindow.h"

namespace {

constexpr int kStageID = 1;
constexpr UINT_PTR kMoveTimer = 1;
constexpr UINT kMoveMs = 40;
constexpr int kMargin = 8;

// The mover runs to and fro along a line between the faces below and above its level.
constexpr int kMoverSlot = 7;
constexpr int kMoverLeft = 170;
constexpr int kMoverTop = 190;
constexpr int kMoverSteps = 70;
constexpr int kMoverStep = 4;

} // namespace

BOOL CStageFrame::CreateStage()
{
    LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_3DFACE + 1)));
    return CreateEx(0, lpszClass, "UI gallery: visual objects", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 8, 28, 600,
                    440, nullptr, 0);
}

int CStageFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(kMargin, kMargin);
    m_pStage = new CVOWindow;
    if (!m_pStage->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, rc, this, kStageID))
        return -1;
    if (!m_scene.Attach(m_doc, m_pStage, NewSceneryBackground(rc.Width(), rc.Height(), CPoint(120, 150))))
        return -1;
    PlaceObjects(rc.Size());
    m_pMover = m_scene.FindTagged(kMoverSlot);
    SetTimer(kMoveTimer, kMoveMs);
    return 0;
}

// Objects are added out of level order: the list draws them by level all the same.
void CStageFrame::PlaceObjects(CSize sizeStage)
{
    m_scene.AddSprites({
        // A stack: the first face added lies on top, the second at the bottom.
        FacePlacement(1, 30, 24, 3), FacePlacement(2, 54, 44, 1), FacePlacement(3, 78, 64, 2),
        // Emblems on the faces: only their round parts cover them.
        EmblemPlacement(0, 70, 20, 5), EmblemPlacement(4, 100, 120, 5), EmblemPlacement(8, 16, 90, 5),
        // The mover passes over the left face and under the right one.
        FacePlacement(kMoverSlot, kMoverLeft, kMoverTop, 2), FacePlacement(8, 250, 170, 1),
        FacePlacement(9, 350, 210, 3),
        // Hidden by its negative level.
        FacePlacement(10, 450, 30, -1),
        // Cut by the window's edges.
        FacePlacement(11, -30, 150, 1), FacePlacement(12, sizeStage.cx - 34, 120, 1),
        FacePlacement(13, 60, sizeStage.cy - 40, 1),
        EmblemPlacement(2, sizeStage.cx - 16, sizeStage.cy - 12, 4),
        // One image shared by several objects.
        EmblemPlacement(6, 300, 30, 0), EmblemPlacement(6, 340, 46, 0), EmblemPlacement(6, 380, 30, 0),
        EmblemPlacement(6, 420, 46, 0),
    });
}

void CStageFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kMoveTimer || !m_pMover)
        return CWnd::OnTimer(nIDEvent);
    m_nTicks = (m_nTicks + 1) % (2 * kMoverSteps);
    const int nStep = m_nTicks < kMoverSteps ? m_nTicks : 2 * kMoverSteps - m_nTicks;
    m_pStage->BeginUpdate();
    m_pMover->SetPosition(kMoverLeft + nStep * kMoverStep, kMoverTop);
    m_pStage->EndUpdate();
}

void CStageFrame::OnDestroy()
{
    KillTimer(kMoveTimer);
    m_pMover = nullptr;
    CWnd::OnDestroy();
    PostQuitMessage(0);
}
