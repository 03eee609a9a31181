/*
 * Runs a visual-object window as a dialog control that turns to its parent for data and decisions.
 * Creation turns the low style word into flags, which decide whether the background and object
 * list are first asked from the parent and whether mouse events are reported. Requests are
 * synchronous messages carrying the control ID and the address of a local variable, which the
 * parent reads or fills before the call returns. Dispatch and OnRecompose also go to the parent
 * instead of the base class.
 */
#include "vo/voctrl.h"

#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowtree.h"
#include "vo/ctrlclass.h"
#include "vo/gamedoc.h"
#include "vo/visualobjectlist.h"

IMPLEMENT_DYNCREATE(CVOCtrl, CVOWindow)

BOOL RegisterVOCtrlClass() { return RegisterCtrlClass<CVOCtrl>(VOCTRL_CLASSNAME, CS_DBLCLKS); }

BOOL CVOCtrl::OnNcCreate(LPCREATESTRUCT lpcs)
{
    // A style of 0x50010003 gives flags 3 (notify and hit object) and leaves 0x50010000. The low
    // word is cleared both in the creation data and in the window itself, so it is not taken for
    // style bits later.
    m_nCtrlFlags = static_cast<int>(lpcs->style & 0xFFFF);
    lpcs->style &= ~0xFFFFL;
    SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(GetStyle() & ~0xFFFFu));
    m_nID = static_cast<int>(lpcs->hMenu);
    return CVOWindow::OnNcCreate(lpcs);
}

LRESULT CVOCtrl::SendToParent(UINT nMsg, LPARAM lParam) const
{
    CWnd* pParent = GetParent();
    if (!pParent)
        return 0;
    return pParent->SendMessage(nMsg, static_cast<WPARAM>(m_nID), lParam);
}

void* CVOCtrl::AskParent(UINT nMsg) const
{
    void* pAnswer = nullptr;
    // A zero reply counts as no answer, even if pAnswer was filled.
    return SendToParent(nMsg, reinterpret_cast<LPARAM>(&pAnswer)) ? pAnswer : nullptr;
}

CDIB* CVOCtrl::GetBackground()
{
    if (m_nCtrlFlags & VOCF_PARENTBACKGROUND)
        if (auto* pImage = static_cast<CDIB*>(AskParent(WM_VOCTRL_GETBACKGROUND)))
            return pImage;
    return CVOWindow::GetBackground();
}

CVisualObjectList* CVOCtrl::GetObjectList()
{
    if (m_nCtrlFlags & VOCF_PARENTLIST)
        if (auto* pList = static_cast<CVisualObjectList*>(AskParent(WM_VOCTRL_GETLIST)))
            return pList;
    return CVOWindow::GetObjectList();
}

int CVOCtrl::Dispatch(int nType, int a, int b, int c)
{
    int aValues[4] = {nType, a, b, c};
    return static_cast<int>(SendToParent(WM_VOCTRL_DISPATCH, reinterpret_cast<LPARAM>(aValues)));
}

// Type 0 is VOD_RECOMPOSE. The Dispatch above sends it to the parent, whereas the base one would
// call back into OnRecompose.
int CVOCtrl::OnRecompose() { return Dispatch(0, 0, 0, 0); }

void CVOCtrl::ReportMouse(int nCode, CPoint ptClient)
{
    if (!(m_nCtrlFlags & VOCF_NOTIFY))
        return;
    const CPoint pt = ptClient + CSize(m_rcView.left, m_rcView.top);
    LPARAM lParam = 0;
    if (m_nCtrlFlags & VOCF_HITOBJECT) {
        CGameDoc* pDoc = GetGameDoc();
        CVisualObjectList* pList = pDoc ? pDoc->FindObjectList(m_nID) : nullptr;
        lParam = reinterpret_cast<LPARAM>(pList ? pList->HitTest(pt.x, pt.y) : nullptr);
    } else {
        // World x 300 and y 200 pack to 0x00C8012C; each coordinate keeps only its low 16 bits.
        lParam = static_cast<LPARAM>((static_cast<DWORD>(pt.y) << 16) | (static_cast<DWORD>(pt.x) & 0xFFFF));
    }
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, (static_cast<WPARAM>(nCode) << 16) | (static_cast<WPARAM>(m_nID) & 0xFFFF),
                             lParam);
}

void CVOCtrl::OnLButtonDown(UINT, CPoint point) { ReportMouse(VOCN_LBUTTONDOWN, point); }
void CVOCtrl::OnLButtonUp(UINT, CPoint point) { ReportMouse(VOCN_LBUTTONUP, point); }
void CVOCtrl::OnRButtonDown(UINT, CPoint point) { ReportMouse(VOCN_RBUTTONDOWN, point); }
void CVOCtrl::OnLButtonDblClk(UINT, CPoint point) { ReportMouse(VOCN_LBUTTONDBLCLK, point); }
void CVOCtrl::OnMouseMove(UINT, CPoint point) { ReportMouse(VOCN_MOUSEMOVE, point); }
