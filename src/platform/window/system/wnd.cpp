// CWnd: attachment to window handles, creation and destruction, the common window procedure.
#include "platform/window/system/wnd.h"

#include <vector>

#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowmetrics.h"
#include "platform/window/system/windowtree.h"

// Ties CWnd objects to window records and routes window messages through them. A record's pWnd and
// the object's m_hWnd point at each other while attached, and AfxWndProc uses that link to find
// the object whose WindowProc gets the message. During creation the object waits in g_pWndCreating
// until AttachCreatingWnd links it to the new record. Messages in progress are kept on a stack,
// from which Default() takes the innermost one and passes it to the replaced procedure or the
// system default.
IMPLEMENT_DYNCREATE(CWnd, CObject)

namespace {

CWnd* g_pWndCreating = nullptr;

// The messages being handled, innermost last, for Default().
std::vector<MSG>& CurrentMessages()
{
    static std::vector<MSG> stack;
    return stack;
}

} // namespace

LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd) return DefWindowProc(hWnd, nMsg, wParam, lParam);
    // Handlers can send further messages, so each nested call pushes its own entry and Default()
    // sees the innermost. The pop afterwards does not touch pWnd, which may have deleted itself
    // while handling the message.
    CurrentMessages().push_back(MSG{hWnd, nMsg, wParam, lParam, 0, {}});
    const LRESULT lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    CurrentMessages().pop_back();
    return lResult;
}

CWnd::~CWnd()
{
    // Only the attached object destroys the window; a temporary wrapper fails this test. Derived
    // parts are already gone here, so messages sent during destruction reach CWnd's own handlers,
    // not overrides.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
    if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    return pRec ? pRec->pWnd : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec) return nullptr;
    if (pRec->pWnd) return pRec->pWnd;
    // The wrapper is made once and kept in the record, so repeated calls return the same pointer.
    // The record owns it, and callers must not delete it.
    if (!pRec->pTempWnd) {
        pRec->pTempWnd = new CWnd;
        pRec->pTempWnd->m_hWnd = hWnd;
        pRec->pTempWnd->m_bTempWrapper = true;
    }
    return pRec->pTempWnd;
}

void CWnd::DeleteTempWrapper(CWindowRecord* pRec)
{
    if (!pRec->pTempWnd) return;
    // With the handle cleared first, the destructor skips both destroying the window and
    // detaching.
    pRec->pTempWnd->m_hWnd = nullptr;
    delete pRec->pTempWnd;
    pRec->pTempWnd = nullptr;
}

BOOL CWnd::Attach(HWND hWnd)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    // The link is one to one: neither an object that has a window nor a window that has an object
    // can be attached again.
    if (!pRec || m_hWnd || pRec->pWnd) return FALSE;
    pRec->pWnd = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // The record is cleared only if it points at this object, so a temporary wrapper cannot cut
    // off the attached one.
    if (CWindowRecord* pRec = LookupWindow(hWnd); pRec && pRec->pWnd == this) pRec->pWnd = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd)) return FALSE;
    CWindowRecord* pRec = LookupWindow(hWnd);
    // If AfxWndProc is already installed it must not be saved as m_pfnSuper, or DefWindowProc
    // would call back into WindowProc without end.
    if (pRec->pfnWndProc != AfxWndProc) {
        m_pfnSuper = pRec->pfnWndProc;
        pRec->pfnWndProc = AfxWndProc;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWnd = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return hWnd && SubclassWindow(hWnd);
}

HWND CWnd::UnsubclassWindow()
{
    CWindowRecord* pRec = LookupWindow(m_hWnd);
    if (!pRec) return nullptr;
    // The old procedure goes back before the detach, because Detach clears the handle.
    if (m_pfnSuper) pRec->pfnWndProc = m_pfnSuper;
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::AttachCreatingWnd(CWindowRecord* pRec)
{
    CWnd* pWnd = g_pWndCreating;
    if (!pWnd) return;
    // The pointer is cleared as soon as it is claimed, so a child window created by a handler
    // during this creation does not attach to the same object.
    g_pWndCreating = nullptr;
    pRec->pWnd = pWnd;
    pWnd->m_hWnd = pRec->hWnd;
    pWnd->m_pfnSuper = pRec->pfnWndProc == AfxWndProc ? nullptr : pRec->pfnWndProc;
    pRec->pfnWndProc = AfxWndProc;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int cx, int cy, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd) return FALSE;
    CREATESTRUCT cs{lpParam, nullptr, nIDorHMenu, hWndParent, cy, cx, y, x, static_cast<LONG>(dwStyle),
                    lpszWindowName, lpszClassName, dwExStyle};
    // PreCreateWindow may rewrite any field of cs, which is why the creation below reads its
    // arguments from cs. On refusal PostNcDestroy may delete the object, so nothing of it is
    // touched afterwards.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    g_pWndCreating = this;
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // This covers a creation that failed before the object was claimed; a pointer left behind
    // would attach to the next window created.
    g_pWndCreating = nullptr;
    return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rectangle is turned into position and size: left 10 and right 110 give x 10 and a width
    // of 100.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    static_cast<HMENU>(nID), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper) return CallWindowProc(m_pfnSuper, m_hWnd, nMsg, wParam, lParam);
    return ::DefWindowProc(m_hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::Default()
{
    if (CurrentMessages().empty()) return 0;
    // The parameters are those the message arrived with, so changes a handler made to its own
    // arguments do not reach the default processing.
    const MSG msg = CurrentMessages().back();
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd && hWnd != hWndStop; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg)) return TRUE;
        // GetParent would go on from a top-level window to its owner, so the walk stops at a
        // window without a parent. The lookup is repeated because PreTranslateMessage may have
        // destroyed the window.
        if (!LookupWindow(hWnd) || !LookupWindow(hWnd)->pParent) break;
    }
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::ReflectToChild(HWND hWndChild, UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hWndChild);
    LRESULT lIgnored = 0;
    // A caller without interest in the result may pass null; the handler still gets a valid place
    // to write to.
    return pChild && pChild->OnChildNotify(nMsg, wParam, lParam, pResult ? pResult : &lIgnored);
}

// The rectangle is enlarged in place from client to window size, using the window's current styles
// and no menu. The adjust type is ignored.
void CWnd::CalcWindowRect(RECT* pClientRect, UINT)
{
    ::AdjustWindowRectEx(pClientRect, GetStyle(), FALSE, GetExStyle());
}
