// CVideoDecoder: the video stream of an AVI movie file (Cinepak, Indeo, MJPEG, raw, or any other
// codec FFmpeg decodes), decoded frame by frame into 32-bit pixels. Frames already decoded are kept up
// to a memory budget, so short clips play backwards without decoding again; a step back past them
// decodes from the nearest key frame, not from the start.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/types.h"

// Whether the file opens as a video whose first frame decodes; no window is needed. The entry point
// for checking untrusted files.
BOOL ProbeVideoFile(const char* pszPath);

class CVideoDecoder {
public:
    // Largest frame side accepted; larger headers are taken as damaged.
    static constexpr int kMaxSide = 8192;
    // Bytes of decoded frames kept for stepping back.
    static constexpr size_t kCacheBudget = 64u << 20;

    explicit CVideoDecoder(size_t nCacheBudget = kCacheBudget);
    ~CVideoDecoder();
    CVideoDecoder(const CVideoDecoder&) = delete;
    CVideoDecoder& operator=(const CVideoDecoder&) = delete;

    // Opens a regular file and decodes its first frame; FALSE (and closed) when that fails.
    BOOL Open(const char* pszPath);
    void Close();
    BOOL IsOpen() const;

    CSize GetFrameSize() const { return m_size; }
    // The stream's packets, until decoding reaches an earlier end.
    int GetFrameCount() const { return m_nFrames; }
    // Frames per second in thousandths.
    int GetFrameRate() const { return m_nRateMilli; }

    // Frame n (0-based) as 0x00RRGGBB pixels, top row first; null when it cannot be decoded. The
    // pointer stays valid until the next call.
    const std::vector<DWORD>* GetFrame(int n);
    // Frames decoded since the file was opened: the work that showing frames has cost.
    int GetDecodeCount() const { return m_nDecoded; }

private:
    struct CState;
    // A frame that decodes on its own, and its packet's time in the stream's units.
    struct CKeyFrame {
        int nFrame;
        long long nTime;
    };

    // Counts the stream's packets and goes back to the start.
    int CountFrames();
    BOOL Rewind();
    // Goes back to the last key frame at or before frame n (or the start); FALSE when even that fails.
    BOOL GoBackTo(int n);
    BOOL SeekToKey(const CKeyFrame& key);
    // Decodes the next frame into m_current; FALSE at the end or on an error.
    BOOL DecodeNext();
    void Remember(int n);

    std::unique_ptr<CState> m_pState;
    const size_t m_nCacheBudget;
    std::vector<CKeyFrame> m_keys;
    int m_nDecoded = 0;
    CSize m_size;
    int m_nFrames = 0;
    int m_nRateMilli = 0;
    int m_nNext = 0; // index of the frame DecodeNext gives
    std::vector<DWORD> m_current;
    int m_nCurrent = -1;
    std::map<int, std::vector<DWORD>> m_cache;
    size_t m_nCacheBytes = 0;
};
