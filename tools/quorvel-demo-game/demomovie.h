// The demo game's short movie: a sun crossing a dusk sky over ridges, as a small MJPEG AVI.
#pragma once

#include <string>

#include "platform/core/types.h"

constexpr int DEMO_MOVIE_WIDTH = 160;
constexpr int DEMO_MOVIE_HEIGHT = 120;
constexpr int DEMO_MOVIE_FRAMES = 45;
constexpr int DEMO_MOVIE_FPS = 15;
constexpr const char* DEMO_MOVIE_NAME = "demo_movie.avi";

// Writes DEMO_MOVIE_NAME into the folder (made when missing); whether it was written.
BOOL WriteDemoMovie(const std::string& folder);
