// WriteVideoFile: makes a short AVI movie from frames painted by a callback (the demo game's movie,
// test fixtures).
#pragma once

#include <functional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/types.h"

enum class VideoCodec {
    Mjpeg, // small, lossy
    Raw,   // uncompressed 24-bit frames, exact
    Mpeg4, // key frames every 8 frames, two B-frames between the others: frames come out of order
};

// Fills frame n of the size, 0x00RRGGBB pixels top row first (already sized).
using VideoFramePainter = std::function<void(int n, std::vector<DWORD>& pixels)>;

// FALSE when the file cannot be written or the codec is missing.
BOOL WriteVideoFile(const char* pszPath, CSize size, int nFrames, int nFramesPerSecond, VideoCodec codec,
                    const VideoFramePainter& paint);
