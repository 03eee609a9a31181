// FFmpeg reports damaged input and format details on stderr; the media code's own results say enough.
#pragma once

extern "C" {
#include <libavutil/log.h>
}

inline void QuietMediaLibraries()
{
    static const bool bDone = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)bDone;
}
