/*
 * Opens a movie file in a child playback window, places it in the control and tells the parent
 * about mouse events and the end of playback. CreateMovie or OnNcCreate takes the options first;
 * SetPlayOptions then stores what Open and Play read, so it comes before them. Open places the
 * video and Play starts it. WindowProc leads mouse messages and MM_MCINOTIFY to Notify, whose
 * answer decides whether a finished movie plays again. m_bOpen tells the methods whether there is
 * a playback window to use.
 */
#include "vo/moviectrl.h"

#include "platform/gdi/brush.h"
#include "platform/gdi/gdiobject.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowtree.h"
#include "vo/ctrlclass.h"

IMPLEMENT_DYNAMIC(CMovieCtrl, CWnd)

namespace {

// The report code of a mouse message, 0 for others.
int MouseCode(UINT nMsg)
{
    switch (nMsg) {
    case WM_LBUTTONDOWN: return VOCN_LBUTTONDOWN;
    case WM_LBUTTONUP: return VOCN_LBUTTONUP;
    case WM_RBUTTONDOWN: return VOCN_RBUTTONDOWN;
    case WM_LBUTTONDBLCLK: return VOCN_LBUTTONDBLCLK;
    case WM_MOUSEMOVE: return VOCN_MOUSEMOVE;
    default: return 0;
    }
}

// Moves [nLow, nHigh) apart by nGrow: on both sides (the first half rounded down) or at the far end.
void Grow(LONG& nLow, LONG& nHigh, int nGrow, bool bBothSides)
{
    // Integer division rounds towards zero, so shrinking needs its own formula to round down.
    // Growing by 5 moves the low edge by -2 and the high edge by +3; shrinking by 5 moves them by
    // +3 and -2.
    const int nBefore = bBothSides ? (nGrow >= 0 ? nGrow / 2 : -((1 - nGrow) / 2)) : 0;
    nLow -= nBefore;
    nHigh += nGrow - nBefore;
}

} // namespace

BOOL RegisterMovieCtrlClass() { return RegisterCtrlClass<CMovieCtrl>(MOVIECTRL_CLASSNAME, CS_SAVEBITS | CS_DBLCLKS); }

CMovieCtrl::CMovieCtrl() = default;

CMovieCtrl::~CMovieCtrl() { Close(); }

BOOL CMovieCtrl::CreateMovie(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nOptions = static_cast<int>(dwStyle & 0xFFFF);
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_DBLCLKS, nullptr,
                                            static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (!Create(lpszClass, "", dwStyle & 0xFFFF0000, rect, pParentWnd, nID))
        return FALSE;
    // The window stays created even when this answers FALSE; the caller then has to drop the
    // control.
    return IsVideoPlaybackAvailable();
}

BOOL CMovieCtrl::OnNcCreate(LPCREATESTRUCT lpcs)
{
    // CreateMovie has taken the options already and passes none in the style.
    if (lpcs->style & 0xFFFF) {
        // This path serves controls whose options arrive in the window style, as from a dialog
        // template. The bits are cleared in the structure and in the window itself, which already
        // holds the style by now.
        m_nOptions = static_cast<int>(lpcs->style & 0xFFFF);
        lpcs->style &= ~0xFFFFL;
        SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(GetStyle() & ~0xFFFFu));
    }
    return CWnd::OnNcCreate(lpcs);
}

int CMovieCtrl::SetPlayOptions(int nPlayFlags, const RECT* pRect, int nSpeed)
{
    const int nOld = m_nPlayFlags;
    m_nPlayFlags = nPlayFlags;
    if (pRect)
        m_rcDest = *pRect;
    m_nSpeed = nSpeed;
    return nOld;
}

BOOL CMovieCtrl::OpenOnce(LPCTSTR lpszPath)
{
    // Held locally until it has opened, so a failed try leaves m_pVideo alone and the next one
    // starts with a fresh window.
    auto pVideo = std::make_unique<CVideoWnd>();
    if (!pVideo->Open(lpszPath, this))
        return FALSE;
    m_pVideo = std::move(pVideo);
    return TRUE;
}

BOOL CMovieCtrl::Open(LPCTSTR lpszPath)
{
    Close();
    bool bOpened = false;
    for (int i = 0; i < MC_OPENTRIES && !bOpened; ++i)
        bOpened = OpenOnce(lpszPath);
    if (!bOpened)
        return FALSE;
    m_nDeviceId = m_pVideo->GetDeviceId();
    m_bOpen = TRUE;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (m_nPlayFlags & MCP_PUTDEST)
        PutDestination();
    if (m_nPlayFlags & MCP_FOLLOWSIZE) {
        // With both flags set the client area wins over the rectangle put just before.
        m_rcDest = rcClient;
        PutDestination();
    }
    if (m_nOptions & MCO_NOTIFY)
        CenterVideo(rcClient);
    else
        FitToVideo(1);
    m_pVideo->ShowWindow(SW_SHOW);
    return (m_nOptions & MCO_AUTOPLAY) ? Play() : TRUE;
}

BOOL CMovieCtrl::Play()
{
    if (!m_bOpen)
        return FALSE;
    if ((m_nPlayFlags & MCP_SPEED) && m_nSpeed != VIDEO_NORMAL_SPEED)
        m_pVideo->SetSpeed(m_nSpeed);
    // For a movie of 100 frames, reverse playback starts at frame 99.
    const bool bReverse = (m_nPlayFlags & MCP_REVERSE) != 0;
    // Backward playback starts at the last frame, or it would end at once.
    m_pVideo->Seek(bReverse ? m_pVideo->GetFrameCount() - 1 : 0);
    const UINT nFlags = ((m_nPlayFlags & MCP_FULLSCREEN) ? VIDEO_PLAY_FULLSCREEN : 0) |
                        ((m_nPlayFlags & MCP_REPEAT) ? VIDEO_PLAY_REPEAT : 0) | (bReverse ? VIDEO_PLAY_REVERSE : 0);
    m_pVideo->Play(nFlags, m_hWnd);
    return TRUE;
}

// Works with nothing open too, so Open, OnDestroy and the destructor can call it freely. With
// m_bOpen cleared, a late MM_MCINOTIFY has no effect.
BOOL CMovieCtrl::Close()
{
    m_pVideo.reset();
    m_nDeviceId = 0;
    m_bOpen = FALSE;
    return TRUE;
}

void CMovieCtrl::GetVideoRect(RECT* pRect)
{
    // With either flag the destination rectangle counts even while no file is open; otherwise a
    // closed control gives an empty one.
    if (m_nPlayFlags & (MCP_PUTDEST | MCP_FOLLOWSIZE))
        *pRect = m_rcDest;
    else
        *pRect = m_bOpen ? m_pVideo->GetSourceRect() : CRect();
}

void CMovieCtrl::PutDestination()
{
    if (m_bOpen)
        m_pVideo->SetDestination(m_rcDest);
}

void CMovieCtrl::CenterVideo(const RECT& rcArea)
{
    if (!m_bOpen)
        return;
    CRect rcVideo;
    GetVideoRect(&rcVideo);
    if (IsIconic()) {
        m_pVideo->ShowWindow(SW_HIDE);
        return;
    }
    // An area 640 wide and a video 321 wide give x = 320 - 160 = 160, where halving the difference
    // would give 159. A video wider than the area gets a negative x and is cut on both sides.
    const CRect rc(rcArea);
    // Each half is rounded down on its own.
    m_pVideo->MoveWindow(rc.Width() / 2 - rcVideo.Width() / 2, rc.Height() / 2 - rcVideo.Height() / 2,
                         rcVideo.Width(), rcVideo.Height());
}

void CMovieCtrl::FitToVideo(int nFlags)
{
    CRect rcVideo;
    GetVideoRect(&rcVideo);
    const DWORD dwStyle = GetStyle();
    const bool bBorder = (dwStyle & WS_BORDER) != 0;
    // The window must exceed the video by both borders and by its scroll bars. A bordered control
    // 100 wide, with borders of 1 and a video 320 wide, grows by 320 + 2 - 100 = 222.
    const int cxExtra = (bBorder ? 2 * GetSystemMetrics(SM_CXBORDER) : 0) +
                        ((dwStyle & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    const int cyExtra = (bBorder ? 2 * GetSystemMetrics(SM_CYBORDER) : 0) +
                        ((dwStyle & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    CRect rc;
    GetWindowRect(&rc);
    Grow(rc.top, rc.bottom, rcVideo.Height() + cyExtra - rc.Height(), (nFlags & MCP_FULLSCREEN) != 0);
    Grow(rc.left, rc.right, rcVideo.Width() + cxExtra - rc.Width(), (nFlags & MCP_REPEAT) != 0);
    // GetWindowRect answers in screen coordinates, but MoveWindow expects a child's place relative
    // to its parent.
    if ((dwStyle & WS_CHILD) && GetParent())
        GetParent()->ScreenToClient(&rc);
    MoveWindow(&rc, TRUE);
}

void CMovieCtrl::OnSize(UINT nType, int cx, int cy)
{
    CRect rcClient(0, 0, cx, cy);
    // This can run before a file is open: m_rcDest is still updated, while PutDestination and
    // CenterVideo return at once.
    if (m_nPlayFlags & MCP_FOLLOWSIZE) {
        m_rcDest = rcClient;
        PutDestination();
        CenterVideo(rcClient);
    } else if (m_nOptions & MCO_NOTIFY) {
        CenterVideo(rcClient);
    }
    CWnd::OnSize(nType, cx, cy);
}

void CMovieCtrl::OnDestroy()
{
    // The playback window is released while its parent window still exists.
    Close();
    CWnd::OnDestroy();
}

LRESULT CMovieCtrl::Notify(int nCode, LPARAM lParam)
{
    CWnd* pParent = GetParent();
    if (!pParent)
        return 0;
    // The ID goes into the low word and the code into the high one: ID 100 with MCN_FINISHED (7)
    // gives 0x00070064. It is sent, not posted, because the caller needs the answer.
    const WPARAM wParam = MAKELONG(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(nCode));
    return pParent->SendMessage(WM_COMMAND, wParam, lParam);
}

void CMovieCtrl::ReportMouse(UINT nMsg, LPARAM lParam)
{
    const int nCode = MouseCode(nMsg);
    if (!nCode || !(m_nOptions & MCO_NOTIFY))
        return;
    // The casts keep the sign: with the mouse captured, a point left of the client area can arrive
    // as 0xFFFB, which means -5.
    const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    bool bInside = false;
    if (CVideoWnd* pVideo = GetVideoWnd(); pVideo && pVideo->IsWindowVisible()) {
        CRect rcVideo;
        pVideo->GetWindowRect(&rcVideo);
        ScreenToClient(&rcVideo);
        bInside = rcVideo.PtInRect(pt) != FALSE;
    }
    Notify(nCode, bInside ? 1 : 0);
}

void CMovieCtrl::OnPlaybackFinished(WPARAM wCode, LPARAM lDeviceId)
{
    // Drops notices of aborted or failed playback and those of a device opened earlier.
    if (!m_bOpen || wCode != MCI_NOTIFY_SUCCESSFUL || static_cast<UINT>(lDeviceId) != m_nDeviceId)
        return;
    // m_bOpen is tested again because the parent may have closed the movie during the report.
    if (Notify(MCN_FINISHED, 0) && m_bOpen)
        Play();
}

LRESULT CMovieCtrl::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case MM_MCINOTIFY:
        OnPlaybackFinished(wParam, lParam);
        return 0;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        if (m_bOpen)
            return m_pVideo->SendMessage(nMsg, wParam, lParam);
        break;
    default:
        // The report comes first; the message then still gets its default handling.
        ReportMouse(nMsg, lParam);
        break;
    }
    return CWnd::WindowProc(nMsg, wParam, lParam);
}
