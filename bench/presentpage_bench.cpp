// Presenting a page change of the face grid ("∨", one row back) through the sdl backend on an X
// server of the benchmark's own (Xvfb), beside the same change rendered headless: the difference
// is what putting the changed pixels on a real display costs, at window scale 1 and 2 (the argument).
// Without Xvfb the sdl half reports why and is skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/resources/edittemplate.h"
#include "editscreen.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/backend/sdl/sdlbackend.h"
#include "support/tempdir.h"
#include "support/xvfbserver.h"

namespace {

// One X server for the whole run, started when the sdl half first needs it.
const CXvfbServer& SharedXvfb()
{
    static TempDir s_folder;
    static CXvfbServer s_server(s_folder.path().string(), 1280, 800);
    return s_server;
}

void PresentPageChanges(benchmark::State& state, std::unique_ptr<DisplayBackend> pBackend)
{
    CDemoGame game;
    if (!game.IsMade()) {
        state.SkipWithError("quorvel-demo-game did not run");
        return;
    }
    CEditScreen screen(game, std::move(pBackend));
    if (!screen.Dlg()) {
        state.SkipWithError("no face edit dialog");
        return;
    }
    for (auto _ : state) {
        const int nFirst = screen.Dlg()->GetFirstSlot();
        screen.Press(IDC_PAGE_PREV_ROW);
        if (screen.Dlg()->GetFirstSlot() == nFirst)
            state.SkipWithError("the click did not page");
    }
}

void GridPageChangeHeadless(benchmark::State& state) { PresentPageChanges(state, std::make_unique<CHeadlessBackend>()); }
BENCHMARK(GridPageChangeHeadless)->Unit(benchmark::kMillisecond);

void GridPageChangeSdlOnXvfb(benchmark::State& state)
{
    const CXvfbServer& xvfb = SharedXvfb();
    if (!xvfb.IsRunning()) {
        state.SkipWithError(("no X server: " + xvfb.Failure()).c_str());
        return;
    }
    setenv("DISPLAY", xvfb.Display().c_str(), 1);
    std::unique_ptr<CSdlBackend> pBackend = CSdlBackend::Create(static_cast<int>(state.range(0)));
    if (!pBackend) {
        state.SkipWithError(("SDL cannot open " + xvfb.Display()).c_str());
        return;
    }
    PresentPageChanges(state, std::move(pBackend));
}
BENCHMARK(GridPageChangeSdlOnXvfb)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
