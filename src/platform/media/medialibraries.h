// FFmpeg's libraries (libavformat, libavcodec, libswscale, libavutil) are opened by soname the first
// time a movie is opened, probed or written: a run that plays no movie never loads them. Without
// them a movie fails to open as an unreadable file does, and writing one fails.
#pragma once

#include <string>
#include <vector>

// The sonames opened, in order.
std::vector<std::string> GetMediaLibraryNames();
