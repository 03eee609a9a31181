// Movie files: opened, every frame decoded forwards, then the first frame again (a rewind), as
// playback with repeat or reverse does.
#include "platform/media/videodecoder.h"
#include "support/fuzzfolder.h"

namespace {
// Enough frames to pass the first key frame of any seed while keeping each input quick.
constexpr int kMaxFrames = 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVideoDecoder decoder;
    if (!decoder.Open(WriteFuzzFile("movie.avi", data, size).c_str()))
        return 0;
    const int nFrames = decoder.GetFrameCount() < kMaxFrames ? decoder.GetFrameCount() : kMaxFrames;
    for (int n = 0; n < nFrames; ++n)
        if (!decoder.GetFrame(n))
            break;
    decoder.GetFrame(0);
    return 0;
}
