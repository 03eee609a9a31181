/*
 * Plays a decoded movie in a child window, with a pop-up covering the screen on request. Play
 * starts a timer and notes the tick and frame it began at; OnTimer then has FrameDue work out the
 * frame from the elapsed time, so late ticks skip frames instead of slowing playback. Show only
 * moves m_nPosition and invalidates; the frame is decoded and scaled when a window paints through
 * DrawFrame. Play and Seek fail until Open has succeeded.
 */
#include "platform/media/videownd.h"

#include <algorithm>

#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdiobject.h"
#include "platform/gdi/sysmetrics.h"
#include "platform/media/mediafunctions.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/timers.h"
#include "platform/window/system/winclass.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;

UINT g_nLastDeviceId = 0;

LPCTSTR VideoWindowClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS, nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Nearest-neighbour scaling of a frame.
void ScaleFrame(const std::vector<DWORD>& src, CSize sizeSrc, CSize sizeDst, std::vector<DWORD>& dst)
{
    dst.resize(static_cast<size_t>(sizeDst.cx) * sizeDst.cy);
    for (int y = 0; y < sizeDst.cy; ++y) {
        // The product is 64 bits wide against overflow, and as y stays below the target height,
        // the source row stays inside the picture: two rows stretched to three read rows 0, 0 and
        // 1. DrawFrame keeps empty targets away from this division.
        const DWORD* pRow = src.data() + static_cast<size_t>(y * static_cast<long long>(sizeSrc.cy) / sizeDst.cy) * sizeSrc.cx;
        DWORD* pOut = dst.data() + static_cast<size_t>(y) * sizeDst.cx;
        for (int x = 0; x < sizeDst.cx; ++x)
            pOut[x] = pRow[x * static_cast<long long>(sizeSrc.cx) / sizeDst.cx];
    }
}

// The largest rectangle of the video's shape centred in the area.
CRect FitInto(CSize sizeVideo, const CRect& rcArea)
{
    // Full width is tried first: a 320 x 240 video in 1280 x 800 would need 960 rows, so it falls
    // back to full height, giving 1066 x 800 with 107 pixels free on the left.
    CSize size(rcArea.Width(), static_cast<int>(static_cast<long long>(rcArea.Width()) * sizeVideo.cy / sizeVideo.cx));
    if (size.cy > rcArea.Height())
        size = CSize(static_cast<int>(static_cast<long long>(rcArea.Height()) * sizeVideo.cx / sizeVideo.cy),
                     rcArea.Height());
    const CPoint pt(rcArea.left + (rcArea.Width() - size.cx) / 2, rcArea.top + (rcArea.Height() - size.cy) / 2);
    return CRect(pt, size);
}

bool IsForwardedMouse(UINT nMsg) { return nMsg >= WM_MOUSEMOVE && nMsg <= WM_RBUTTONDOWN; }

} // namespace

// Full-screen playback: a pop-up over the screen showing the frames as large as they fit.
class CVideoFullScreenWnd : public CWnd {
public:
    explicit CVideoFullScreenWnd(CVideoWnd* pVideo) : m_pVideo(pVideo) {}

protected:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (IsForwardedMouse(nMsg)) {
            m_pVideo->ForwardMouse(this, nMsg, wParam, lParam);
            return 0;
        }
        return CWnd::WindowProc(nMsg, wParam, lParam);
    }
    void OnPaint() override
    {
        PAINTSTRUCT ps;
        CDC* pDC = BeginPaint(&ps);
        CRect rcClient;
        GetClientRect(&rcClient);
        m_pVideo->DrawFrame(pDC, FitInto(m_pVideo->GetSourceRect().Size(), rcClient));
        EndPaint(&ps);
    }

private:
    // Not owned; the video window owns this one and destroys it in Stop.
    CVideoWnd* m_pVideo;
};

BOOL IsVideoPlaybackAvailable()
{
    const CMediaFunctions* pFunctions = GetMediaFunctions();
    return pFunctions && pFunctions->av_find_input_format("avi") != nullptr;
}

// Defaulted here, where CVideoFullScreenWnd is complete, as its unique_ptr member needs.
CVideoWnd::CVideoWnd() = default;

CVideoWnd::~CVideoWnd() { Close(); }

BOOL CVideoWnd::Open(LPCTSTR lpszPath, CWnd* pOwner)
{
    Close();
    if (!pOwner || !m_decoder.Open(lpszPath))
        return FALSE;
    m_rcDest = GetSourceRect();
    if (!Create(VideoWindowClass(), "", WS_CHILD | WS_CLIPSIBLINGS, m_rcDest, pOwner, 0)) {
        m_decoder.Close();
        return FALSE;
    }
    m_pOwner = pOwner;
    // Numbers begin at 1, as 0 stands for a closed window.
    m_nDeviceId = ++g_nLastDeviceId;
    m_nPosition = 0;
    return TRUE;
}

void CVideoWnd::Close()
{
    Stop();
    if (m_hWnd)
        DestroyWindow();
    m_decoder.Close();
    m_pOwner = nullptr;
    m_nDeviceId = 0;
    m_scaled.clear();
    // Frame numbers start over with the next file, so a scaled picture still marked valid could be
    // drawn for the wrong movie.
    m_nScaledFrame = -1;
}

void CVideoWnd::SetDestination(const RECT& rc)
{
    m_rcDest = rc;
    if (!m_hWnd)
        return;
    // A destination reaching beyond the window would be cut off: the window grows to hold it.
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // The window does not shrink here: at 320 x 240, a destination ending at 650, 200 makes it 650
    // x 240.
    const CSize size(std::max(rcWindow.Width(), static_cast<int>(m_rcDest.right)),
                     std::max(rcWindow.Height(), static_cast<int>(m_rcDest.bottom)));
    if (!(size == rcWindow.Size()))
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate(TRUE);
}

void CVideoWnd::SetSpeed(int nSpeed)
{
    m_nSpeed = std::clamp(nSpeed, 1, VIDEO_MAX_SPEED);
    if (m_bPlaying) {
        // The clock restarts at the present frame, because FrameDue applies one speed to all the
        // elapsed time: after 2 s at 15 frames per second, doubling the speed would jump from
        // frame 30 to 60.
        m_dwStartTick = GetTickCount();
        m_nStartFrame = m_nPosition;
        SetTimer(kFrameTimer, FrameInterval());
    }
}

BOOL CVideoWnd::Seek(int nFrame)
{
    if (!m_decoder.IsOpen() || nFrame < 0 || nFrame >= GetFrameCount())
        return FALSE;
    // Playback has to end first, or the next tick would put back the position the clock dictates.
    // No notification is posted.
    Stop();
    Show(nFrame);
    return TRUE;
}

BOOL CVideoWnd::Play(UINT nFlags, HWND hwndNotify)
{
    if (!m_hWnd)
        return FALSE;
    Stop();
    m_nPlayFlags = nFlags;
    m_hwndNotify = hwndNotify;
    m_bPlaying = true;
    m_dwStartTick = GetTickCount();
    m_nStartFrame = m_nPosition;
    if (nFlags & VIDEO_PLAY_FULLSCREEN) {
        m_pFullScreen = std::make_unique<CVideoFullScreenWnd>(this);
        m_pFullScreen->CreateEx(WS_EX_TOPMOST, VideoWindowClass(), "", WS_POPUP | WS_VISIBLE, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, 0);
    }
    SetTimer(kFrameTimer, FrameInterval());
    return TRUE;
}

void CVideoWnd::Stop()
{
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    KillTimer(kFrameTimer);
    m_pFullScreen.reset();
}

UINT CVideoWnd::FrameInterval() const
{
    // Milliseconds per frame; rate and speed are both in thousandths, hence the 10^9. A rate of
    // 15000 at normal speed gives 66. Very fast playback is held at 1 ms, where FrameDue skips
    // frames to keep up.
    const long long nPerFrame = 1000000000LL / (static_cast<long long>(m_decoder.GetFrameRate()) * m_nSpeed);
    return static_cast<UINT>(std::max(1LL, nPerFrame));
}

bool CVideoWnd::FrameDue(int* pFrame) const
{
    // Wide enough for any clock reading at any rate and speed.
    const __int128 nElapsed = static_cast<DWORD>(GetTickCount() - m_dwStartTick);
    // One second at rate 15000 and speed 1000 makes 15 steps. The DWORD difference above stays
    // right when the tick count wraps.
    const auto nSteps = static_cast<long long>(nElapsed * m_decoder.GetFrameRate() * m_nSpeed / 1000000000);
    const long long nCount = GetFrameCount();
    const bool bReverse = (m_nPlayFlags & VIDEO_PLAY_REVERSE) != 0;
    long long nFrame = m_nStartFrame + (bReverse ? -nSteps : nSteps);
    // The remainder keeps the sign of nFrame, so the count is added before the second one: of 10
    // frames, three steps back from frame 0 give -3, then 7.
    if (m_nPlayFlags & VIDEO_PLAY_REPEAT)
        nFrame = ((nFrame % nCount) + nCount) % nCount;
    *pFrame = static_cast<int>(std::clamp(nFrame, 0LL, nCount - 1));
    // Judged on the unclamped number, so the last frame stays up for its own interval before
    // playback ends.
    return nFrame >= 0 && nFrame < nCount;
}

void CVideoWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFrameTimer || !m_bPlaying)
        return;
    int nFrame = 0;
    const bool bRunning = FrameDue(&nFrame);
    // Shown before finishing, so the end frame appears even when a late tick jumped past it.
    Show(nFrame);
    if (!bRunning)
        FinishPlayback();
}

void CVideoWnd::FinishPlayback()
{
    Stop();
    if (m_hwndNotify)
        ::PostMessage(m_hwndNotify, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(m_nDeviceId));
}

void CVideoWnd::Show(int nFrame)
{
    if (nFrame == m_nPosition)
        return;
    m_nPosition = nFrame;
    Invalidate(FALSE);
    if (m_pFullScreen)
        m_pFullScreen->Invalidate(FALSE);
}

void CVideoWnd::DrawFrame(CDC* pDC, const CRect& rcDest)
{
    const std::vector<DWORD>* pFrame = GetShownFrame();
    if (!pFrame || rcDest.IsRectEmpty())
        return;
    const CSize sizeVideo = m_decoder.GetFrameSize();
    const CSize sizeDest = rcDest.Size();
    const std::vector<DWORD>* pShown = pFrame;
    if (!(sizeDest == sizeVideo)) {
        if (m_nScaledFrame != m_nPosition || !(m_scaledSize == sizeDest)) {
            ScaleFrame(*pFrame, sizeVideo, sizeDest, m_scaled);
            m_nScaledFrame = m_nPosition;
            m_scaledSize = sizeDest;
        }
        pShown = &m_scaled;
    }
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = sizeDest.cx;
    // The negative height marks the rows as running from top to bottom, as the decoder delivers
    // them.
    bmi.bmiHeader.biHeight = -sizeDest.cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    pDC->SetDIBitsToDevice(rcDest.left, rcDest.top, sizeDest.cx, sizeDest.cy, 0, 0, 0, sizeDest.cy, pShown->data(),
                           &bmi, DIB_RGB_COLORS);
}

void CVideoWnd::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    CRect rcClient;
    GetClientRect(&rcClient);
    // The area around the destination stays black.
    pDC->FillSolidRect(&rcClient, RGB(0, 0, 0));
    DrawFrame(pDC, m_rcDest);
    EndPaint(&ps);
}

void CVideoWnd::ForwardMouse(CWnd* pFrom, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (!m_pOwner || !m_pOwner->m_hWnd)
        return;
    // Read as signed shorts, since a point left of or above the window is negative. It then goes
    // by way of the screen, because pFrom may be the full-screen pop-up, which does not lie inside
    // the owner.
    CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    pFrom->ClientToScreen(&pt);
    m_pOwner->ScreenToClient(&pt);
    m_pOwner->SendMessage(nMsg, wParam, MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}

LRESULT CVideoWnd::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (IsForwardedMouse(nMsg)) {
        ForwardMouse(this, nMsg, wParam, lParam);
        return 0;
    }
    return CWnd::WindowProc(nMsg, wParam, lParam);
}
