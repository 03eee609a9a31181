// ui-gallery: the program's own windows and controls on the demo game's graphics.
//   ui-gallery [--game DIR]                     runs on the display (sdl when there is one)
//   ui-gallery [--game DIR] --screenshot OUT.png  renders headless until idle, writes the desktop, exits
// Without --game it looks for build/demo/Orvo (quorvel-demo-game writes it) from the current folder
// and from the program's folder upwards.
#include <cstdio>
#include <cstring>
#include <memory>

#include "gamedata/gamedoc.h"
#include "gamefolder.h"
#include "gallerywindows.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/desktop.h"
#include "platform/window/messagequeue.h"

namespace {

constexpr char kUsage[] = "usage: ui-gallery [--game DIR] [--screenshot OUT.png]\n";
// Timer ticks the screenshot waits: the moving face then overlaps the face below and the face above
// it, and the close button's tool tip has come up (after 500 ms) without going yet.
constexpr int kScreenshotTicks = 32;
constexpr DWORD kTickMs = 40;

struct CGalleryOptions {
    const char* pszGame = nullptr;
    const char* pszScreenshot = nullptr;
};

// FALSE on anything but the two options, each at most once with its value.
BOOL ParseOptions(int argc, char** argv, CGalleryOptions& options)
{
    for (int i = 1; i < argc; i += 2) {
        const bool bGame = std::strcmp(argv[i], "--game") == 0;
        const char*& pszValue = bGame ? options.pszGame : options.pszScreenshot;
        if ((!bGame && std::strcmp(argv[i], "--screenshot") != 0) || i + 1 >= argc || pszValue)
            return FALSE;
        pszValue = argv[i + 1];
    }
    return TRUE;
}

// Rests the pointer on a caption button, lets the stage's timer run a while, clicks a face of the
// dialog and writes the desktop.
BOOL WriteScreenshot(CHeadlessBackend& backend, CGalleryWindows& windows, const char* pszPath)
{
    PumpUntilIdle();
    windows.HoverCloseButton();
    for (int i = 0; i < kScreenshotTicks; ++i) {
        backend.AdvanceTime(kTickMs);
        PumpUntilIdle();
    }
    windows.ClickFace();
    PumpUntilIdle();
    return backend.WriteScreenshot(pszPath);
}

int Run(const char* pszScreenshot)
{
    std::unique_ptr<CHeadlessBackend> pScreenshotBackend;
    if (pszScreenshot)
        pScreenshotBackend = std::make_unique<CHeadlessBackend>();
    CHeadlessBackend* pHeadless = pScreenshotBackend.get();
    CDesktop::Start(pHeadless ? std::move(pScreenshotBackend) : CreateDisplayBackend(false));
    int nResult = 0;
    {
        CGameDoc doc; // outlives the windows that show its images and lists
        CGalleryWindows windows(doc);
        if (!windows.Create()) {
            std::fputs("ui-gallery: the gallery windows could not be created\n", stderr);
            nResult = 1;
        } else {
            windows.Show();
            if (pHeadless && !WriteScreenshot(*pHeadless, windows, pszScreenshot)) {
                std::fprintf(stderr, "ui-gallery: cannot write %s\n", pszScreenshot);
                nResult = 1;
            } else if (!pHeadless) {
                nResult = RunMessageLoop();
            }
        }
    }
    CDesktop::Stop();
    return nResult;
}

} // namespace

int main(int argc, char** argv)
{
    CGalleryOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string strGame = FindGameFolder(options.pszGame);
    if (strGame.empty()) {
        std::fputs("ui-gallery: no game data found: give --game DIR, or write the demo game with\n"
                   "  quorvel-demo-game build/demo/Orvo   (./run.sh does it once)\n",
                   stderr);
        return 1;
    }
    CString strError;
    if (!LoadGameGraphics(strGame, strError)) {
        std::fprintf(stderr, "ui-gallery: %s\n", strError.GetString());
        return 1;
    }
    return Run(options.pszScreenshot);
}
