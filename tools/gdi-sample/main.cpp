// gdi-sample OUT.png: draws the same scene on an 8-bit and a 32-bit image and writes both side by
// side as a PNG, so the text rendering, regions and shapes of the drawing layer can be looked at.
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/pngwriter.h"

namespace {

// Size of one panel in pixels; the output holds two of them side by side, 720 x 240.
constexpr int kPanelWidth = 360;
constexpr int kPanelHeight = 240;

// Laid out like BITMAPINFO, which declares just one colour entry, but with room for the 256 an
// 8-bit bitmap can use. Pointers to it are cast to BITMAPINFO, so the colours must directly follow
// the header.
struct SampleInfo {
    BITMAPINFOHEADER bih;
    RGBQUAD aColors[256];
};

// A 6 x 6 x 6 colour cube followed by a grey ramp: enough entries for nearest-colour mapping.
SampleInfo MakeInfo(int nWidth, int nHeight, int nBits)
{
    // The negative height makes the bitmap top-down. The colour table stays zeroed for depths
    // other than 8.
    SampleInfo info{{sizeof(BITMAPINFOHEADER), nWidth, -nHeight, 1, static_cast<WORD>(nBits), BI_RGB, 0, 0, 0, 0, 0},
                    {}};
    if (nBits != 8) return info;
    // The index is blue + 6 * green + 36 * red, each level 0 to 5 and scaled by 51 to reach 255.
    // Entry 37 has blue 1, green 0, red 1, so it becomes (51, 0, 51). RGBQUAD lists blue first.
    for (int i = 0; i < 216; ++i)
        info.aColors[i] = RGBQUAD{static_cast<BYTE>(i % 6 * 51), static_cast<BYTE>(i / 6 % 6 * 51),
                                  static_cast<BYTE>(i / 36 * 51), 0};
    // The 40 entries left run from 0 to 234 in steps of 6; pure white is already cube entry 215.
    for (int i = 216; i < 256; ++i) info.aColors[i] = RGBQUAD{BYTE((i - 216) * 6), BYTE((i - 216) * 6), BYTE((i - 216) * 6), 0};
    return info;
}

void CreateMincho(CFont& font, int nHeight)
{
    LOGFONT lf{};
    // Callers pass a negative height, which asks for the character height without the internal
    // leading.
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "ＭＳ 明朝");
    font.CreateFontIndirect(&lf);
}

// Light along the top-left edges, shadow along the bottom-right ones, two pixels deep.
void DrawBevel(CDC& dc, CRgn& rgn, COLORREF crLight, COLORREF crShadow)
{
    for (int nDepth = 1; nDepth <= 2; ++nDepth) {
        CRgn moved, edge;
        // CopyRgn and CombineRgn write into regions that must already exist, so both start out
        // empty.
        moved.CreateRectRgn(0, 0, 0, 0);
        edge.CreateRectRgn(0, 0, 0, 0);
        CBrush light(crLight), shadow(crShadow);
        moved.CopyRgn(&rgn);
        moved.OffsetRgn(nDepth, nDepth);
        // What the region covers but its copy shifted down and right does not is the strip along
        // the top and left edges.
        edge.CombineRgn(&rgn, &moved, RGN_DIFF);
        dc.FillRgn(&edge, &light);
        // The copy stands at +nDepth, so going back twice that leaves it at -nDepth: for depth 2,
        // +2 - 4 = -2. The difference is then the bottom and right strip.
        moved.OffsetRgn(-2 * nDepth, -2 * nDepth);
        edge.CombineRgn(&rgn, &moved, RGN_DIFF);
        dc.FillRgn(&edge, &shadow);
    }
}

void DrawScene(CDC& dc, const char* pszTitle)
{
    dc.FillSolidRect(0, 0, kPanelWidth, kPanelHeight, RGB(17, 16, 14));
    dc.SetBkMode(TRANSPARENT);
    CFont font16, font14;
    CreateMincho(font16, -16);
    CreateMincho(font14, -14);
    // The first font is kept and selected again at the end, since font16 and font14 are destroyed
    // on return and must not still be in use by the DC.
    CFont* pOld = dc.SelectObject(&font16);
    dc.SetTextColor(RGB(232, 232, 224));
    dc.TextOut(10, 8, pszTitle);
    dc.TextOut(10, 30, "顔編集 16px: 顔ファイルを作成する");
    dc.SelectObject(&font14);
    dc.SetTextColor(RGB(248, 208, 80));
    dc.TextOut(10, 52, "14px: 選択された顔に張り付ける Orvo");

    CRgn rgn;
    rgn.CreateRoundRectRgn(10, 80, 170, 130, 20, 20);
    CBrush face(RGB(96, 120, 144));
    dc.FillRgn(&rgn, &face);
    DrawBevel(dc, rgn, RGB(144, 180, 216), RGB(48, 60, 72));
    CRect rcButton(10, 80, 170, 130);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.DrawText("顔ファイルを開く", &rcButton, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    CBrush fill(RGB(200, 60, 40));
    CPen pen(PS_SOLID, 2, RGB(255, 255, 255));
    CBrush* pOldBrush = dc.SelectObject(&fill);
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.Ellipse(190, 80, 350, 150);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);

    CRect rcLines(10, 150, 350, 230);
    dc.Draw3dRect(&rcLines, RGB(255, 255, 255), RGB(96, 96, 96));
    dc.SetTextColor(RGB(200, 230, 255));
    // Without DT_SINGLELINE the newline starts a second line; DT_VCENTER would have no effect on
    // such text.
    dc.DrawText("複数行の中央揃え\n二行目 (DrawText)", &rcLines, DT_CENTER | DT_NOPREFIX);
    dc.SelectObject(pOld);
}

// A panel of the given depth, drawn and copied into the output at x.
void DrawPanel(CDC& dcOut, int x, int nBits, const char* pszTitle)
{
    const SampleInfo info = MakeInfo(kPanelWidth, kPanelHeight, nBits);
    void* pBits = nullptr;
    HBITMAP hSection =
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits, nullptr, 0);
    {
        // The inner scope ends the DC before the section is deleted, and the old bitmap is put
        // back first: a bitmap cannot be deleted while a DC has it selected.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = dc.SelectObject(hSection);
        DrawScene(dc, pszTitle);
        // The copy also converts the 8-bit panel to the 32-bit output, so palette mapping remains
        // visible in the PNG.
        dcOut.BitBlt(x, 0, kPanelWidth, kPanelHeight, &dc, 0, 0, SRCCOPY);
        dc.SelectObject(hOld);
    }
    DeleteObject(hSection);
}

} // namespace

// Exits with 2 on wrong usage, 1 when the PNG cannot be written and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gdi-sample OUT.png\n");
        return 2;
    }
    const SampleInfo info = MakeInfo(2 * kPanelWidth, kPanelHeight, 32);
    void* pBits = nullptr;
    HBITMAP hOut =
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits, nullptr, 0);
    bool bOk = false;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = dc.SelectObject(hOut);
        DrawPanel(dc, 0, 8, "8 ビット: モノクロ文字");
        DrawPanel(dc, kPanelWidth, 32, "32 ビット: アンチエイリアス");
        dc.SelectObject(hOld);
        // The image is written once both panels are in it and it is out of the DC, but before
        // DeleteObject frees its pixels.
        bOk = WriteDibToPng(argv[1], hOut);
    }
    DeleteObject(hOut);
    if (!bOk) {
        std::fprintf(stderr, "gdi-sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
