// The face-colour mapping of 24-bit pictures against the literal grouping walk: photo-like pictures,
// and a picture of noise (a colour group for nearly every pixel, the mapping's worst case).
#include <benchmark/benchmark.h>

#include "facedata/colourmatch.h"
#include "support/photopicture.h"
#include "support/truecolourwalk.h"

namespace {

// Each run also reports the picture's number of colour groups: the literal walk scans the rest of the
// image once per group.
template <bool Literal, bool Noise>
void MapPicture(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const std::vector<BYTE> src = Noise ? MakeNoisePicture(w, h, 1) : MakePhotoPicture(w, h, 1);
    const FacePaletteColours palette = MakeFaceLikePalette(1);
    const int t = TrueColourTolerance(w, h);
    std::vector<BYTE> dst(((static_cast<size_t>(w) + 3) & ~size_t{3}) * static_cast<size_t>(h));
    state.counters["groups"] = static_cast<double>(MapTrueColourPixelsByWalk(src.data(), w, h, palette, t, dst.data()));
    for (auto _ : state) {
        if (Literal) MapTrueColourPixelsByWalk(src.data(), w, h, palette, t, dst.data());
        else MapTrueColourPixels(src.data(), w, h, palette, t, dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["tolerance"] = t;
}

}  // namespace

BENCHMARK(MapPicture<true, false>)->Name("ColourMap/literal_walk")->Args({200, 300})->Args({1600, 1200})
    ->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(MapPicture<false, false>)->Name("ColourMap/grouped")->Args({200, 300})->Args({1600, 1200})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MapPicture<true, true>)->Name("ColourMap/literal_walk_noise")->Args({400, 300})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MapPicture<false, true>)->Name("ColourMap/grouped_noise")->Args({400, 300})
    ->Unit(benchmark::kMillisecond);
