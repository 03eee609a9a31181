/*
 * Draws a short movie frame by frame and hands it to the video writer. WriteDemoMovie passes
 * PaintFrame as a callback, which computes a picture from the frame number alone, so frames share
 * no state.
 */
#include "demomovie.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/media/videowriter.h"

namespace {

// Clamps before the cast, since converting a negative double to an unsigned type is undefined;
// fractions are cut off.
DWORD Pack(double r, double g, double b)
{
    auto channel = [](double v) { return static_cast<DWORD>(std::clamp(v, 0.0, 255.0)); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// Height of the ridge line above the bottom at column x.
double Ridge(int x) { return 28 + 10 * std::sin(x * 0.07) + 6 * std::sin(x * 0.19 + 1.3); }

// Writes by index without resizing, so pixels must already hold width times height entries.
void PaintFrame(int n, std::vector<DWORD>& pixels)
{
    // Dividing by one less than the frame count makes t exactly 1 in the last frame, so the sun
    // travels from x = 20 to 140.
    const double t = static_cast<double>(n) / (DEMO_MOVIE_FRAMES - 1);
    const double sunX = 20 + t * (DEMO_MOVIE_WIDTH - 40);
    // Rows grow downwards: the sun starts at 70, climbs to 25 halfway and returns to 70.
    const double sunY = 70 - 45 * std::sin(t * 3.14159);
    for (int y = 0; y < DEMO_MOVIE_HEIGHT; ++y)
        for (int x = 0; x < DEMO_MOVIE_WIDTH; ++x) {
            const double sky = static_cast<double>(y) / DEMO_MOVIE_HEIGHT;
            const double dist = std::hypot(x - sunX, y - sunY);
            const double glow = std::max(0.0, 1.0 - dist / 60.0);
            DWORD c = Pack(60 + 150 * sky + 90 * glow, 40 + 60 * sky + 70 * glow, 110 - 40 * sky + 20 * glow);
            if (dist < 9)
                c = Pack(255, 226, 140);
            // Tested last, so the ridge covers both sky and sun.
            if (DEMO_MOVIE_HEIGHT - y < Ridge(x))
                c = Pack(30 + 10 * sky, 24 + 8 * sky, 40);
            pixels[static_cast<size_t>(y) * DEMO_MOVIE_WIDTH + x] = c;
        }
}

} // namespace

BOOL WriteDemoMovie(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / DEMO_MOVIE_NAME).string();
    return WriteVideoFile(path.c_str(), CSize(DEMO_MOVIE_WIDTH, DEMO_MOVIE_HEIGHT), DEMO_MOVIE_FRAMES, DEMO_MOVIE_FPS,
                          VideoCodec::Mjpeg, &PaintFrame);
}
