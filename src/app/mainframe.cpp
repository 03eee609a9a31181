/*
 * Sizes, places and activates the main window and owns its two modeless dialogs. PreCreateWindow
 * asks GetFixedSize for the size and GetInitialPosition for the place before the window exists,
 * and OnGetMinMaxInfo then holds that size while m_pEditDlg is set. Both dialog pointers are null
 * until an Open method fills them, and CloseDialog nulls them again, so every method tests them
 * first.
 */
#include "app/mainframe.h"

#include "app/apptitle.h"
#include "app/facefiledlg2.h"
#include "app/orvodoc.h"
#include "app/orvoview.h"
#include "app/quorveldlg.h"
#include "platform/core/datapath.h"
#include "platform/core/profile.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/window/dialogs/dialog.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"

IMPLEMENT_DYNCREATE(CMainFrame, CGameFrame)

namespace {

// Both halves of the stored place are 10000 when none was stored.
constexpr int kNoPlace = 10000;
constexpr int kEditWidth = 778;
constexpr int kEditHeight = 552;

// One coordinate of a window span [nPos, nPos + nSize) pulled inside [0, nLimit).
int PullOnScreen(int nPos, int nSize, int nLimit)
{
    // A window larger than the screen starts at 0, which keeps its left or top edge visible.
    // Otherwise one that overhangs is moved back: position 500, size 800, limit 1024 gives 224.
    if (nSize > nLimit || nPos < 0)
        return 0;
    return nPos + nSize > nLimit ? nLimit - nSize : nPos;
}

} // namespace

CMainFrame::~CMainFrame() { CloseDialogs(); }

CSize CMainFrame::GetFixedSize()
{
    // With a sizing frame of 4 and a caption of 19 this gives 8 + 778 + 4 = 790 by 8 + 19 + 552 +
    // 4 = 583.
    return CSize(2 * GetSystemMetrics(SM_CXSIZEFRAME) + kEditWidth + 4,
                 2 * GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION) + kEditHeight + 4);
}

CPoint CMainFrame::GetInitialPosition(CSize sizeWindow)
{
    const UINT nStored = GetWindowProfileInt(AfxGetApp()->GetProfileStore(), "Window", "CQuorvelDlg", "Pos",
                                             (kNoPlace << 16) | kNoPlace);
    // The low word is x and the high word y. The casts to short restore the sign, so 0xFFF6
    // becomes -10 and is then pulled to 0.
    const int x = static_cast<short>(nStored & 0xFFFF);
    const int y = static_cast<short>(nStored >> 16);
    if (x == kNoPlace || y == kNoPlace) {
        const CRect rcWork = GetDesktopWorkArea();
        // Dividing by 8 before multiplying by 4 halves the free height and rounds it down to a
        // multiple of 4: 445 gives 55 * 4 = 220.
        return CPoint((rcWork.Width() - sizeWindow.cx) / 2, (rcWork.Height() - sizeWindow.cy) / 8 * 4);
    }
    return CPoint(PullOnScreen(x, sizeWindow.cx, GetSystemMetrics(SM_CXSCREEN)),
                  PullOnScreen(y, sizeWindow.cy, GetSystemMetrics(SM_CYSCREEN)));
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CGameFrame::PreCreateWindow(cs))
        return FALSE;
    const CSize size = GetFixedSize();
    const CPoint pt = GetInitialPosition(size);
    cs.cx = size.cx;
    cs.cy = size.cy;
    cs.x = pt.x;
    cs.y = pt.y;
    // Without this style the framework does not add the document's title to the caption;
    // OpenEditDialog sets the text itself.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CGameFrame::OnCreate(lpcs) == -1)
        return -1;
    // From here CQuorvelApp::GetMainFrame finds this frame, even before the start-up that creates
    // it has returned.
    AfxGetApp()->m_pMainWnd = this;
    return 0;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    CGameFrame::OnGetMinMaxInfo(pMMI);
    if (m_pEditDlg) {
        const CSize size = GetFixedSize();
        pMMI->ptMaxSize = pMMI->ptMinTrackSize = pMMI->ptMaxTrackSize = CPoint(size.cx, size.cy);
        return;
    }
    pMMI->ptMinTrackSize = CPoint(2 * GetSystemMetrics(SM_CXSIZEFRAME) + 164,
                                  2 * GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION) + 184);
}

void CMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CGameFrame::OnActivate(nState, pWndOther, bMinimized);
    // The dialog may exist hidden, so visibility is tested too. The call only raises it in the
    // window order; activation stays with the frame.
    if (nState != WA_INACTIVE && m_pFaceFileDlg && m_pFaceFileDlg->IsWindowVisible())
        m_pFaceFileDlg->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

COrvoView* CMainFrame::GetOrvoView() const { return dynamic_cast<COrvoView*>(GetActiveView()); }

BOOL CMainFrame::OpenEditDialog()
{
    if (m_pEditDlg)
        return TRUE;
    COrvoDoc* pDoc = GetOrvoDoc();
    COrvoView* pView = GetOrvoView();
    // The background is built first, so a failure here leaves no dialog behind.
    if (!pDoc || !pView || !pDoc->BuildBackground(GetGameFolder() + BACKGROUND_FILE_NAME, kEditWidth, kEditHeight, 100))
        return FALSE;
    m_pEditDlg = CQuorvelDlg::CreateInView(pView);
    if (!m_pEditDlg)
        return FALSE;
    m_pEditDlg->ShowWindow(SW_SHOW);
    SetWindowText(kAppTitle);
    return TRUE;
}

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing. The dialog must come from new and must not delete itself when its window goes.
BOOL CMainFrame::CloseDialog(CDialog*& pDlg)
{
    if (!pDlg)
        return FALSE;
    const BOOL bResult = pDlg->GetSafeHwnd() ? pDlg->DestroyWindow() : FALSE;
    delete pDlg;
    pDlg = nullptr;
    return bResult;
}

BOOL CMainFrame::CloseEditDialog() { return CloseDialog(m_pEditDlg); }

void CMainFrame::UpdateEditButtons()
{
    if (auto* pEditDlg = dynamic_cast<CQuorvelDlg*>(m_pEditDlg))
        pEditDlg->UpdateButtons();
}

// bShow counts only when the dialog is created; an existing one keeps its visibility.
BOOL CMainFrame::OpenFaceFileDialog(BOOL bShow)
{
    if (!m_pFaceFileDlg)
        m_pFaceFileDlg = CFaceFileDlg2::CreateOwned(this, bShow);
    return m_pFaceFileDlg != nullptr;
}

// Needs OpenFaceFileDialog first, and returns FALSE without a dialog. With bCheck set it passes on
// the dialog's answer and shows nothing.
BOOL CMainFrame::LoadFaceFilePicture(BOOL bCheck)
{
    auto* pDlg = dynamic_cast<CFaceFileDlg2*>(m_pFaceFileDlg);
    if (!pDlg || !pDlg->LoadPicture(bCheck))
        return FALSE;
    if (!bCheck)
        pDlg->ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CMainFrame::CloseFaceFileDialog() { return CloseDialog(m_pFaceFileDlg); }

void CMainFrame::CloseDialogs()
{
    CloseEditDialog();
    CloseFaceFileDialog();
}
