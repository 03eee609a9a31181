// CVideoWnd: the playback window of a movie file, a child of its owner. It shows the decoder's
// frames scaled into a destination rectangle, steps through them on a window timer at the file's
// frame rate (so a test clock drives it), plays forwards or backwards, once or repeated, at a
// speed, in place or over the whole screen, posts MM_MCINOTIFY to a window when playback ends, and
// passes its mouse messages to its owner in the owner's client coordinates.
#pragma once

#include <memory>
#include <vector>

#include "platform/media/videodecoder.h"
#include "platform/window/system/wnd.h"

// Playback finished: wParam MCI_NOTIFY_SUCCESSFUL, lParam the device ID.
constexpr UINT MM_MCINOTIFY = 0x3B9;
constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 0x1;

// Flags of CVideoWnd::Play.
constexpr UINT VIDEO_PLAY_FULLSCREEN = 0x1;
constexpr UINT VIDEO_PLAY_REPEAT = 0x2;
constexpr UINT VIDEO_PLAY_REVERSE = 0x4;

// Speed of normal playback, in thousandths.
constexpr int VIDEO_NORMAL_SPEED = 1000;
constexpr int VIDEO_MAX_SPEED = 1000000;

// Whether movie files can be played at all (the AVI reader is present).
BOOL IsVideoPlaybackAvailable();

class CVideoFullScreenWnd;

class CVideoWnd : public CWnd {
public:
    CVideoWnd();
    ~CVideoWnd() override;

    // Opens the file and makes the hidden playback window, at the video's size in the owner's corner;
    // FALSE (and no window) when the file does not open as a video.
    BOOL Open(LPCTSTR lpszPath, CWnd* pOwner);
    // Stops and destroys the window.
    void Close();

    UINT GetDeviceId() const { return m_nDeviceId; }
    CRect GetSourceRect() const { return CRect(CPoint(), m_decoder.GetFrameSize()); }
    CRect GetDestination() const { return m_rcDest; }
    // The window grows to hold a destination that reaches beyond it.
    void SetDestination(const RECT& rc);
    // Thousandths of normal speed, kept within 1 to VIDEO_MAX_SPEED.
    void SetSpeed(int nSpeed);
    int GetFrameCount() const { return m_decoder.GetFrameCount(); }
    int GetPosition() const { return m_nPosition; }
    BOOL Seek(int nFrame);
    // Plays from the current position with VIDEO_PLAY_ flags; MM_MCINOTIFY goes to hwndNotify at the end.
    BOOL Play(UINT nFlags, HWND hwndNotify);
    void Stop();
    BOOL IsPlaying() const { return m_bPlaying; }
    // The shown frame's pixels at the video's size, or null.
    const std::vector<DWORD>* GetShownFrame() { return m_decoder.GetFrame(m_nPosition); }
    // Draws the shown frame scaled into rcDest of the DC.
    void DrawFrame(CDC* pDC, const CRect& rcDest);
    // Passes a mouse message of this or the full-screen window (client point of pFrom) to the owner.
    void ForwardMouse(CWnd* pFrom, UINT nMsg, WPARAM wParam, LPARAM lParam);

protected:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnTimer(UINT_PTR nIDEvent) override;

    // The frame the clock has reached; FALSE when playback ran past its end.
    bool FrameDue(int* pFrame) const;
    void Show(int nFrame);
    void FinishPlayback();
    UINT FrameInterval() const;

    CVideoDecoder m_decoder;
    std::unique_ptr<CVideoFullScreenWnd> m_pFullScreen;
    CWnd* m_pOwner = nullptr;
    UINT m_nDeviceId = 0;
    CRect m_rcDest;
    int m_nSpeed = VIDEO_NORMAL_SPEED;
    int m_nPosition = 0;
    bool m_bPlaying = false;
    UINT m_nPlayFlags = 0;
    HWND m_hwndNotify = nullptr;
    DWORD m_dwStartTick = 0;
    int m_nStartFrame = 0;
    // The last scaled picture, kept while frame and size stay.
    std::vector<DWORD> m_scaled;
    int m_nScaledFrame = -1;
    CSize m_scaledSize;
};
