// Shared pieces of the movie tests: small AVI fixtures and a parent window that records the movie
// control's reports and answers them.
#pragma once

#include <string>
#include <vector>

#include "platform/media/videowriter.h"
#include "platform/window/system/wnd.h"
#include "support/tempdir.h"

constexpr int kMovieCx = 32;
constexpr int kMovieCy = 24;
constexpr int kMovieFrames = 6;
constexpr int kMovieFps = 10; // 100 ms a frame

// Frame n: a colour of its own with a diagonal stripe, so scaling and order show.
DWORD MovieTestPixel(int n, int x, int y);
// Writes the fixture movie (uncompressed unless told, every frame a key frame) into the folder; its path.
std::string WriteTestMovie(const TempDir& dir, const std::string& strName = "clip.avi", int nFrames = kMovieFrames,
                           VideoCodec codec = VideoCodec::Raw);

struct CMovieReport {
    int nCode;
    int nID;
    LPARAM lParam;
    bool operator==(const CMovieReport&) const = default;
};

class CMovieParent : public CWnd {
public:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // Reports other than mouse moves.
    std::vector<CMovieReport> Presses() const;
    int Count(int nCode) const;

    std::vector<CMovieReport> m_reports;
    LRESULT m_nFinishedAnswer = 0;
};
