// A face-grid page rebuilt inside one update of a 504 x 324 visual-object window over a 16-bit
// background (21 faces straight from 64 x 80 8-bit rows, 21 label images, one highlight) and shown,
// beside a plain 32-bit copy of the same area for scale.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/sprite.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/controls/control.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "vo/gamedoc.h"
#include "vo/redrawsink.h"
#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

namespace {

// 7 columns of 72 and 3 rows of 108 fill 504 x 324 exactly, one cell for each of the 21 faces.
constexpr int kWidth = 504;
constexpr int kHeight = 324;
constexpr int kFaces = 21;

// The block has room for 256 colours behind the header, so bmiColors can be indexed past its
// declared single entry. Width and height stay 0; Create gets them as arguments.
std::vector<BYTE> HeaderBlock(int nBitCount)
{
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(block.data());
    pInfo->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    pInfo->bmiHeader.biPlanes = 1;
    pInfo->bmiHeader.biBitCount = static_cast<WORD>(nBitCount);
    for (int i = 0; i < 256; ++i)
        pInfo->bmiColors[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3), 0};
    return block;
}

// Rows of two pages of small faces, as the graphics store holds them (top row first).
struct CFaceRows {
    CFaceRows()
    {
        // About one byte in seven becomes 0, with i / 64 adding a shift for each row of 64. Byte 0
        // is 0; byte 1 gives 37 % 7 = 2, so it holds 13.
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<BYTE>((i * 37 + i / 64) % 7 == 0 ? 0 : i * 13 + i / 97);
    }
    std::array<BYTE, 2 * kFaces * 64 * 80> rows;
};

// CreateFromBits is given no colour table, so the colours are copied in afterwards, on both paths.
// The sprite comes back with a reference added, which ShowPage drops once the image is detached.
CSprite* NewSprite(int nWidth, int nHeight, BYTE* pRows)
{
    std::vector<BYTE> block = HeaderBlock(8);
    auto* pSprite = new CSprite;
    if (pRows)
        pSprite->CreateFromBits(nWidth, nHeight, pRows, 8);
    else
        pSprite->Create(reinterpret_cast<BITMAPINFO*>(block.data()), nWidth, nHeight, 7);
    std::memcpy(pSprite->GetColors(), block.data() + sizeof(BITMAPINFOHEADER), 256 * sizeof(RGBQUAD));
    pSprite->AddRef();
    return pSprite;
}

// The face edit dialog's grid: a window with its document, background and objects.
class CGridPage {
public:
    // The order matters: the windows need the running window system, and AddObject looks up the
    // list that CreateObjectList makes under 1703, the number shared by window, list and
    // background.
    CGridPage()
    {
        auto pBackend = std::make_unique<CHeadlessBackend>();
        StartWindowSystem(std::move(pBackend));
        LPCTSTR lpszClass = AfxRegisterWndClass(0);
        m_frame.CreateEx(0, lpszClass, "grid", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, 0);
        m_pWindow = new CVOWindow;
        m_pWindow->CreateEx(0, lpszClass, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_frame, 1703);
        m_doc.RegisterWindow(m_pWindow, 1703);
        m_sink.SetWindow(m_pWindow);
        m_doc.CreateObjectList(1703)->SetOwner(&m_sink);
        std::vector<BYTE> block = HeaderBlock(16);
        auto* pBackground = new CDIB;
        pBackground->Create(reinterpret_cast<BITMAPINFO*>(block.data()), kWidth, kHeight, RGB(90, 60, 30));
        pBackground->AddRef();
        m_doc.SetImage(pBackground, 1703);
        m_pHighlight = AddObject(NewSprite(72, 108, nullptr), 0, 0, 0);
        for (int i = 0; i < kFaces; ++i) {
            const int x = 72 * (i % 7), y = 108 * (i / 7);
            // Cell 9 has its corner at (144, 108): the face goes to (148, 112) and its label to
            // (148, 196), 4 pixels below the face. The negative height marks rows stored top
            // first.
            m_apFaces[i] = AddObject(NewSprite(64, -80, FaceRows(i)), x + 4, y + 4, 1);
            m_apLabels[i] = AddObject(NewSprite(64, 16, nullptr), x + 4, y + 88, 2);
        }
    }
    ~CGridPage()
    {
        m_frame.DestroyWindow();
        CDesktop::Stop();
    }

    // Every face and label gets a new image (the next page), the highlight moves.
    void ShowPage(int nPage)
    {
        // 21 faces, 21 labels and the highlight change inside one update instead of 43 separate
        // ones.
        m_pWindow->BeginUpdate();
        for (int i = 0; i < kFaces; ++i) {
            m_apFaces[i]->DetachDIB()->Release();
            m_apFaces[i]->SetDIB(NewSprite(64, -80, FaceRows(nPage * kFaces + i)));
            m_apLabels[i]->DetachDIB()->Release();
            m_apLabels[i]->SetDIB(NewSprite(64, 16, nullptr));
        }
        // 7 and 3 share no factor, so the highlight visits all 21 cells in 21 pages; page 8 puts
        // it at (72, 216).
        m_pHighlight->SetPosition(72 * (nPage % 7), 108 * (nPage % 3));
        m_pWindow->EndUpdate();
    }

private:
    // Wraps after 42 faces, so pages alternate between two sets: page 1 starts at face 21, page 2
    // at 42 % 42 = 0.
    BYTE* FaceRows(int n) { return m_rows.rows.data() + static_cast<size_t>(n % (2 * kFaces)) * 64 * 80; }
    CVisualObject* AddObject(CDIB* pImage, int x, int y, int nLevel)
    {
        auto* pObject = new CVisualObject;
        pObject->SetDIB(pImage);
        pObject->SetPosition(x, y);
        pObject->SetLevel(nLevel);
        m_doc.FindObjectList(1703)->Add(pObject);
        return pObject;
    }

    // Declared first and so destroyed last, after the document whose face sprites were made from
    // these rows.
    CFaceRows m_rows;
    CWnd m_frame;
    CVOWindow* m_pWindow = nullptr;
    CRedrawSink m_sink;
    CGameDoc m_doc;
    CVisualObject* m_pHighlight = nullptr;
    std::array<CVisualObject*, kFaces> m_apFaces{};
    std::array<CVisualObject*, kFaces> m_apLabels{};
};

void FaceGridPage(benchmark::State& state)
{
    CGridPage page;
    int nPage = 0;
    // The constructor set up page 0, so counting from 1 makes the first timed page already bring
    // other faces.
    for (auto _ : state)
        page.ShowPage(++nPage);
}
BENCHMARK(FaceGridPage)->Unit(benchmark::kMicrosecond);

// For scale: one plain copy of the grid's area at 32 bits per pixel.
void PlainCopy32(benchmark::State& state)
{
    std::vector<DWORD> src(kWidth * kHeight, 0x00405060), dst(kWidth * kHeight);
    for (auto _ : state) {
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&dst[static_cast<size_t>(y) * kWidth], &src[static_cast<size_t>(y) * kWidth],
                        kWidth * sizeof(DWORD));
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(PlainCopy32)->Unit(benchmark::kMicrosecond);

} // namespace
