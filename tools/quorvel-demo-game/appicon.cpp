#include "appicon.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "app/appicon.h"
#include "facepainter.h"
#include "platform/gdi/pngwriter.h"

namespace {

// The slot whose portrait became the icon, and the part of its 160 x 180 face that the icon shows.
constexpr int kIconSlot = 0;
constexpr float kFaceLeft = 18.0f;
constexpr float kFaceTop = 30.0f;
constexpr float kFaceSpan = 124.0f;

// 0x00RRGGBB pixels, top row first.
std::vector<DWORD> PaintIcon()
{
    // The painter starts at the face's top row: the rows above kFaceTop are painted and left out.
    const float fScale = APP_ICON_SIDE / kFaceSpan;
    const int nSkipped = static_cast<int>(std::lround(kFaceTop * fScale));
    RgbCanvas canvas(APP_ICON_SIDE, APP_ICON_SIDE + nSkipped);
    PaintFace(MakeFaceLook(kIconSlot, false), fScale, kFaceLeft, canvas);
    const auto channel = [](float v) { return static_cast<DWORD>(std::clamp(std::lround(v), 0L, 255L)); };
    std::vector<DWORD> pixels;
    for (int y = nSkipped; y < canvas.nHeight; ++y)
        for (int x = 0; x < canvas.nWidth; ++x) {
            const Rgb& c = canvas.At(x, y);
            pixels.push_back(channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b));
        }
    return pixels;
}

} // namespace

bool WriteAppIconPng(const std::string& strPath)
{
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = APP_ICON_SIDE;
    bmi.bmiHeader.biHeight = -APP_ICON_SIDE; // top row first
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    const std::vector<DWORD> pixels = PaintIcon();
    return WriteDibToPng(strPath.c_str(), &bmi, pixels.data());
}

bool WriteAppIconSource(const std::string& strPath)
{
    std::ofstream out(strPath, std::ios::trunc);
    out << "// Made by quorvel-demo-game --icon-source: the program's icon, 0x00RRGGBB pixels, top row first.\n"
           "#include \"app/appicon.h\"\n\nconst DWORD g_adwAppIcon[APP_ICON_PIXELS] = {";
    const std::vector<DWORD> pixels = PaintIcon();
    for (size_t i = 0; i < pixels.size(); ++i)
        out << (i % 8 ? " " : "\n    ") << "0x" << std::hex << pixels[i] << ",";
    out << "\n};\n";
    return static_cast<bool>(out);
}
