// A page change of the face edit dialog on a demo game, headless: a click on "∧∧∧" until the new
// page is presented (21 faces, 21 labels and the highlight rebuilt in one update of the grid), beside
// the plainest form of a page for scale: 21 small faces looked up through their palette into a
// 16-bit grid picture. Needs quorvel-demo-game built beside the benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/facegrid.h"
#include "editscreen.h"
#include "platform/backend/headless/headlessbackend.h"

namespace {

void FaceEditPageChange(benchmark::State& state)
{
    CDemoGame game;
    if (!game.IsMade()) {
        state.SkipWithError("quorvel-demo-game did not run");
        return;
    }
    CEditScreen screen(game, std::make_unique<CHeadlessBackend>());
    if (!screen.Dlg()) {
        state.SkipWithError("no face edit dialog");
        return;
    }
    for (auto _ : state) {
        const int nFirst = screen.Dlg()->GetFirstSlot();
        screen.Click(IDC_PAGE_NEXT_PAGE);
        if (screen.Dlg()->GetFirstSlot() == nFirst)
            state.SkipWithError("the click did not page");
    }
}
BENCHMARK(FaceEditPageChange)->Unit(benchmark::kMillisecond);

// For scale: the faces of a page through a 16-bit colour table into a 504 x 324 picture.
void PlainFacePage(benchmark::State& state)
{
    std::vector<WORD> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = static_cast<WORD>(((i >> 3) << 10) | ((i * 7 & 0xFF) >> 3 << 5) | ((255 - i) >> 3));
    std::vector<BYTE> faces(static_cast<size_t>(GRID_CELLS) * SMALL_FACE_SIZE);
    for (size_t i = 0; i < faces.size(); ++i)
        faces[i] = static_cast<BYTE>(i * 13 + i / 97);
    std::vector<WORD> grid(static_cast<size_t>(GRID_WIDTH) * GRID_HEIGHT);
    for (auto _ : state) {
        for (int cell = 0; cell < GRID_CELLS; ++cell) {
            const CPoint pt = GetGridCellOrigin(cell);
            const BYTE* pFace = &faces[static_cast<size_t>(cell) * SMALL_FACE_SIZE];
            for (int y = 0; y < SMALL_FACE_HEIGHT; ++y)
                for (int x = 0; x < SMALL_FACE_WIDTH; ++x)
                    grid[static_cast<size_t>(pt.y + 4 + y) * GRID_WIDTH + pt.x + 4 + x] =
                        colours[pFace[y * SMALL_FACE_WIDTH + x]];
        }
        benchmark::DoNotOptimize(grid.data());
    }
}
BENCHMARK(PlainFacePage)->Unit(benchmark::kMillisecond);

} // namespace
