/*
 * Computes fixture pixels purely from frame number and position, so a test can work out what a
 * decoded frame must hold, and keeps the WM_COMMAND messages a parent receives in order of arrival
 * for later filtering and counting.
 */
#include "movietest.h"

#include <algorithm>

#include "platform/media/videowriter.h"
#include "platform/window/system/messages.h"
#include "vo/moviectrl.h"

DWORD MovieTestPixel(int n, int x, int y)
{
    if ((x + y) % 8 == n % 8)
        return 0xFFFFFF;
    // Frame 1 at (0, 0) gives 0x28AA00. The masks keep each channel in its byte: in frame 7 green
    // comes to -10 and wraps to 246 without spilling into red.
    return static_cast<DWORD>(((40 * n) & 0xFF) << 16 | ((200 - 30 * n) & 0xFF) << 8 | (x * 7 & 0xFF));
}

std::string WriteTestMovie(const TempDir& dir, const std::string& strName, int nFrames, VideoCodec codec)
{
    const std::string strPath = dir.file(strName);
    const BOOL bWritten = WriteVideoFile(strPath.c_str(), CSize(kMovieCx, kMovieCy), nFrames, kMovieFps,
                                         codec, [](int n, std::vector<DWORD>& pixels) {
                                             for (int y = 0; y < kMovieCy; ++y)
                                                 for (int x = 0; x < kMovieCx; ++x)
                                                     pixels[y * kMovieCx + x] = MovieTestPixel(n, x, y);
                                         });
    // An empty path tells the caller that writing failed.
    return bWritten ? strPath : std::string();
}

LRESULT CMovieParent::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Commands stop here and never reach CWnd. Only MCN_FINISHED gets the answer the test has set.
    if (nMsg == WM_COMMAND) {
        m_reports.push_back({HIWORD(wParam), LOWORD(wParam), lParam});
        return HIWORD(wParam) == MCN_FINISHED ? m_nFinishedAnswer : 0;
    }
    return CWnd::WindowProc(nMsg, wParam, lParam);
}

std::vector<CMovieReport> CMovieParent::Presses() const
{
    std::vector<CMovieReport> out;
    std::copy_if(m_reports.begin(), m_reports.end(), std::back_inserter(out),
                 [](const CMovieReport& r) { return r.nCode != VOCN_MOUSEMOVE; });
    return out;
}

int CMovieParent::Count(int nCode) const
{
    return static_cast<int>(std::count_if(m_reports.begin(), m_reports.end(),
                                          [nCode](const CMovieReport& r) { return r.nCode == nCode; }));
}
