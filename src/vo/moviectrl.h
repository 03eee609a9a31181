// CMovieCtrl: a child window that plays a movie file through the platform's playback window, of the
// window class "MovieCtrl" in dialog templates or made by CreateMovie. It reports mouse events and
// the end of playback to its parent.
#pragma once

#include <memory>

#include "platform/media/videownd.h"
#include "platform/window/system/wnd.h"
#include "vo/ctrlclass.h"

// Control options: the low word of the creation style.
constexpr int MCO_NOTIFY = 0x1;   // mouse reports to the parent; the video is centred
constexpr int MCO_AUTOPLAY = 0x4; // Open plays at once

// Play flags.
constexpr int MCP_WINDOW = 0x1;     // the initial flags
constexpr int MCP_FULLSCREEN = 0x2; // FitToVideo: grow symmetrically in height
constexpr int MCP_REPEAT = 0x4;     // FitToVideo: grow symmetrically in width
constexpr int MCP_REVERSE = 0x8;
constexpr int MCP_PUTDEST = 0x10;   // m_rcDest is put after opening
constexpr int MCP_SPEED = 0x20;     // m_nSpeed is applied before playing
constexpr int MCP_FOLLOWSIZE = 0x40; // m_rcDest follows the client area

// Reports in the high word of WM_COMMAND: the VOCN_ mouse codes with lParam 1 when the point lies on
// the video, else 0; the end of playback with lParam 0, where a nonzero answer plays again. The
// parent must not delete the control inside a report.
constexpr int MCN_FINISHED = 7;

// Tries of Open before it gives up.
constexpr int MC_OPENTRIES = 5;

constexpr LPCTSTR MOVIECTRL_CLASSNAME = "MovieCtrl";

// Registers "MovieCtrl" once; whether the class of that name runs this control.
BOOL RegisterMovieCtrlClass();

class CMovieCtrl : public CWnd {
    DECLARE_DYNAMIC(CMovieCtrl)

public:
    CMovieCtrl();
    ~CMovieCtrl() override;

    // The low word of the style becomes the options; 0 when the window or the playback device fails.
    BOOL CreateMovie(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Stores the flags, the rectangle (when given) and the speed; answers the previous flags.
    int SetPlayOptions(int nPlayFlags, const RECT* pRect, int nSpeed);
    // Opens the file (closing an open one), trying MC_OPENTRIES times; 0 when it cannot be played.
    BOOL Open(LPCTSTR lpszPath);
    BOOL Play();
    BOOL Close();

    // Resizes the control so that its client area has the video's size (nFlags: MCP_FULLSCREEN and
    // MCP_REPEAT bits split the growth on both sides).
    void FitToVideo(int nFlags);
    // Moves the playback window to the middle of the area at the video's size.
    void CenterVideo(const RECT& rcArea);
    void GetVideoRect(RECT* pRect);
    void PutDestination();

    int GetOptions() const { return m_nOptions; }
    int GetPlayFlags() const { return m_nPlayFlags; }
    BOOL IsOpen() const { return m_bOpen; }
    UINT GetDeviceId() const { return m_nDeviceId; }
    // The playback window while a file is open, else null.
    CVideoWnd* GetVideoWnd() const { return m_bOpen ? m_pVideo.get() : nullptr; }

protected:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNcCreate(LPCREATESTRUCT lpcs) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;

    // The mouse message's report to the parent, with or without option MCO_NOTIFY.
    void ReportMouse(UINT nMsg, LPARAM lParam);
    LRESULT Notify(int nCode, LPARAM lParam);
    void OnPlaybackFinished(WPARAM wCode, LPARAM lDeviceId);
    BOOL OpenOnce(LPCTSTR lpszPath);

    int m_nOptions = 0;
    UINT m_nDeviceId = 0;
    BOOL m_bOpen = FALSE;
    int m_nPlayFlags = MCP_WINDOW;
    CRect m_rcDest;
    int m_nSpeed = VIDEO_NORMAL_SPEED;
    std::unique_ptr<CVideoWnd> m_pVideo;
};
