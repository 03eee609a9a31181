// ui-gallery: the program's own windows and controls on the demo game's graphics.
//   ui-gallery [--game DIR] [--page N]                     runs on the display (sdl when there is one)
//   ui-gallery [--game DIR] [--page N] --screenshot OUT.png  renders headless until idle, writes the desktop, exits
// Page 1 (the default) shows visual objects and skinned dialogs, page 2 the dialog controls: the
// extended dialog's buttons, the record list, colour labels and the progress window, page 3 the movie
// control and a port view steering a game view.
// Without --game it looks for build/demo/Orvo (quorvel-demo-game writes it) from the current folder
// and from the program's folder upwards.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "gallerypage.h"
#include "gamefolder.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/controls/control.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "vo/gamedoc.h"

namespace {

constexpr char kUsage[] = "usage: ui-gallery [--game DIR] [--page 1|2|3] [--screenshot OUT.png]\n";

struct CGalleryOptions {
    const char* pszGame = nullptr;
    const char* pszPage = nullptr;
    const char* pszScreenshot = nullptr;
};

// Where the value of the option named pszName goes; null for a name that is no option.
const char** OptionValue(CGalleryOptions& options, const char* pszName)
{
    if (std::strcmp(pszName, "--game") == 0)
        return &options.pszGame;
    if (std::strcmp(pszName, "--page") == 0)
        return &options.pszPage;
    return std::strcmp(pszName, "--screenshot") == 0 ? &options.pszScreenshot : nullptr;
}

// FALSE on anything but the options, each at most once with its value.
BOOL ParseOptions(int argc, char** argv, CGalleryOptions& options)
{
    for (int i = 1; i < argc; i += 2) {
        const char** ppszValue = OptionValue(options, argv[i]);
        if (!ppszValue || i + 1 >= argc || *ppszValue)
            return FALSE;
        *ppszValue = argv[i + 1];
    }
    return TRUE;
}

// The page asked for: 1 without --page, 0 for anything but a page's number.
int PageNumber(const char* pszPage)
{
    if (!pszPage)
        return 1;
    for (int nPage = 1; nPage <= GALLERY_PAGE_COUNT; ++nPage)
        if (std::strcmp(pszPage, std::to_string(nPage).c_str()) == 0)
            return nPage;
    return 0;
}

BOOL WriteScreenshot(CHeadlessBackend& backend, CGalleryPage& page, const char* pszPath)
{
    PumpUntilIdle();
    page.PrepareScreenshot(backend);
    PumpUntilIdle();
    return backend.WriteScreenshot(pszPath);
}

int Run(int nPage, const char* pszScreenshot)
{
    std::unique_ptr<CHeadlessBackend> pScreenshotBackend;
    if (pszScreenshot)
        pScreenshotBackend = std::make_unique<CHeadlessBackend>();
    CHeadlessBackend* pHeadless = pScreenshotBackend.get();
    StartWindowSystem(pHeadless ? std::move(pScreenshotBackend) : CreateDisplayBackend(false, 0));
    int nResult = 0;
    {
        CGameDoc doc; // outlives the windows that show its images and lists
        const std::unique_ptr<CGalleryPage> pPage = NewGalleryPage(nPage, doc);
        if (!pPage->Create()) {
            std::fputs("ui-gallery: the gallery windows could not be created\n", stderr);
            nResult = 1;
        } else {
            pPage->Show();
            if (pHeadless && !WriteScreenshot(*pHeadless, *pPage, pszScreenshot)) {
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
    const int nPage = ParseOptions(argc, argv, options) ? PageNumber(options.pszPage) : 0;
    if (nPage == 0) {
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
    return Run(nPage, options.pszScreenshot);
}
