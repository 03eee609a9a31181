// The 21 name labels of the face grid drawn into 8-bit images, with the glyph cache against rendering
// every glyph afresh.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/fontengine.h"

namespace {

const char* const kNames[21] = {"織田信長", "豊臣秀吉", "徳川家康", "武田信玄", "上杉謙信", "伊達政宗", "真田幸村",
                                "明智光秀", "柴田勝家", "前田利家", "毛利元就", "島津義久", "北条氏康", "今川義元",
                                "浅井長政", "朝倉義景", "長宗我部元親", "大友宗麟", "竜造寺隆信", "斎藤道三", "123"};

// Laid out like a BITMAPINFO with a full 256-entry table, which the cast for CreateDIBSection
// relies on.
struct LabelInfo {
    BITMAPINFOHEADER bih;
    RGBQUAD aColors[256];
};

template <bool Cached>
void DrawNameLabels(benchmark::State& state)
{
    LabelInfo info{{sizeof(BITMAPINFOHEADER), 120, 40, 1, 8, BI_RGB, 0, 0, 0, 0, 0}, {}};
    for (int i = 0; i < 256; ++i) info.aColors[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
    void* pBits = nullptr;
    HBITMAP hSection =
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits, nullptr, 0);
    LOGFONT lf{};
    // A negative value asks for a character height of 16 pixels rather than a cell height.
    lf.lfHeight = -16;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "ＭＳ 明朝");
    CFont font;
    font.CreateFontIndirect(&lf);
    {
        // The inner scope ends the DC, with its old bitmap and font selected back, before the
        // section is deleted.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOldBitmap = dc.SelectObject(hSection);
        CFont* pOldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(232, 232, 224));
        for (auto _ : state) {
            for (const char* pszName : kNames) {
                // Cleared once per label, within the timed loop: the drawing call below can still
                // reuse whatever the measuring call left cached.
                if (!Cached) static_cast<HFONT>(font)->GetInstance().ClearGlyphCache();
                CRect rc(0, 0, 0, 0);
                // DT_CALCRECT only sizes rc and draws nothing; the second call draws into that box
                // moved by 10 pixels each way.
                dc.DrawText(pszName, -1, &rc, DT_NOPREFIX | DT_VCENTER | DT_CALCRECT);
                rc.OffsetRect(10, 10);
                dc.DrawText(pszName, -1, &rc, DT_NOPREFIX | DT_VCENTER | DT_NOCLIP);
            }
            benchmark::DoNotOptimize(pBits);
        }
        // Rate and invert together give the time per label: 21 labels in 2.1 ms show as 100
        // microseconds. The 21 has to follow the length of kNames.
        state.counters["per_label_us"] =
            benchmark::Counter(21, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                               benchmark::Counter::kIs1000);
        dc.SelectObject(pOldFont);
        dc.SelectObject(hOldBitmap);
    }
    DeleteObject(hSection);
}

} // namespace

BENCHMARK(DrawNameLabels<false>)->Name("NameLabels21/uncached_glyphs")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawNameLabels<true>)->Name("NameLabels21/glyph_cache")->Unit(benchmark::kMillisecond);
