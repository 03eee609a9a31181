// Blt of a window-sized 8-bit image into a 16-bit one against a per-pixel loop that converts each
// pixel's colour-table entry where it is used.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "graphics/dib.h"

namespace {

constexpr int kWidth = 778;
constexpr int kHeight = 552;

// One zeroed block, a header followed by 256 colours, describes both images: only the bit count
// changes between the two Create calls, which take the size as arguments.
void MakeImages(CDIB& src, CDIB& dst)
{
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(block.data());
    pInfo->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    pInfo->bmiHeader.biPlanes = 1;
    pInfo->bmiHeader.biBitCount = 8;
    auto* pColors = reinterpret_cast<RGBQUAD*>(block.data() + sizeof(BITMAPINFOHEADER));
    for (int i = 0; i < 256; ++i)
        pColors[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3), 0};
    src.Create(pInfo, kWidth, kHeight, 0);
    // 31 is odd, so neighbouring bytes run through all 256 indices before repeating, and i / 777
    // shifts the run by a step now and then. Byte 777 gets 24087 + 1 = 24088, stored as 24. Key 0
    // thus skips about one pixel in 256.
    for (int i = 0; i < src.GetImageSize(); ++i)
        src.GetBits()[i] = static_cast<BYTE>(i * 31 + i / 777);
    pInfo->bmiHeader.biBitCount = 16;
    dst.Create(pInfo, kWidth, kHeight, 0);
}

// The reference: every pixel fetches its colour-table entry and converts it on the spot.
void ReferenceBlt(CDIB& src, CDIB& dst, int nKey)
{
    const RGBQUAD* pColors = src.GetColors();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const BYTE nIndex = *src.GetPixelAddress(x, y);
            // The key is compared with the index, not the colour, and a match leaves the target
            // pixel as it was.
            if (nKey != DIB_NOKEY && nIndex == nKey)
                continue;
            const RGBQUAD& c = pColors[nIndex];
            // Five bits per channel, red on top: index 200 has red 88, green 55 and blue 200,
            // giving 11264 + 192 + 25 = 11481.
            const WORD v = static_cast<WORD>(((c.rgbRed >> 3) << 10) + ((c.rgbGreen >> 3) << 5) +
                                             (c.rgbBlue >> 3));
            std::memcpy(dst.GetPixelAddress(x, y), &v, sizeof v);
        }
}

template <bool bReference>
void Blt8To16(benchmark::State& state)
{
    const int nKey = static_cast<int>(state.range(0));
    CDIB src, dst;
    MakeImages(src, dst);
    for (auto _ : state) {
        if (bReference)
            ReferenceBlt(src, dst, nKey);
        else
            src.Blt(&dst, 0, 0, kWidth, kHeight, 0, 0, nKey);
        benchmark::DoNotOptimize(dst.GetBits());
    }
}

} // namespace

BENCHMARK(Blt8To16<true>)->Name("Blt8To16/per_pixel_reference")->Arg(DIB_NOKEY)->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Blt8To16<false>)->Name("Blt8To16/blt")->Arg(DIB_NOKEY)->Arg(0)
    ->Unit(benchmark::kMillisecond);
