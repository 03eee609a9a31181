/*
 * Turns PNG files and in-memory pixels into one form, 0x00RRGGBB rows from the top, and compares
 * them. LoadPng clears the byte above the colour, so ComparePixels can test whole DWORDs for
 * equality. DifferenceImage relies on Crop's black filling to bring two images to a common size
 * first.
 */
#include "desktop/rgbimage.h"

#include <algorithm>

#include <png.h>

#include "platform/gdi/pngwriter.h"
#include "platform/gdi/surface.h"

CRgbImage CRgbImage::Crop(const CRect& rc) const
{
    CRgbImage part;
    part.cx = rc.Width();
    part.cy = rc.Height();
    part.pixels.assign(static_cast<size_t>(part.cx) * part.cy, 0);
    // Starting at -rc.top skips rows above the image: with rc.top = -3 the first row written is y
    // = 3, read from image row 0. Pixels the loops never reach keep the black they were assigned.
    for (int y = std::max(0, -rc.top); y < part.cy && rc.top + y < cy; ++y)
        for (int x = std::max(0, -rc.left); x < part.cx && rc.left + x < cx; ++x)
            part.pixels[static_cast<size_t>(y) * part.cx + x] = At(rc.left + x, rc.top + y);
    return part;
}

CRgbImage CRgbImage::Enlarged(int nScale) const
{
    CRgbImage large;
    large.cx = cx * nScale;
    large.cy = cy * nScale;
    large.pixels.reserve(static_cast<size_t>(large.cx) * large.cy);
    // Integer division repeats the source: with nScale 2, x = 0 and 1 read column 0, x = 2 and 3
    // read column 1.
    for (int y = 0; y < large.cy; ++y)
        for (int x = 0; x < large.cx; ++x) large.pixels.push_back(At(x / nScale, y / nScale));
    return large;
}

CRect EnlargedRect(const CRect& rc, int nScale)
{
    return CRect(rc.left * nScale, rc.top * nScale, rc.right * nScale, rc.bottom * nScale);
}

bool LoadPng(const std::string& strPath, CRgbImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, strPath.c_str())) return false;
    png.format = PNG_FORMAT_BGRA; // little-endian 0xAARRGGBB
    image.cx = static_cast<int>(png.width);
    image.cy = static_cast<int>(png.height);
    image.pixels.assign(static_cast<size_t>(image.cx) * image.cy, 0);
    // A row stride of 0 means tightly packed rows, which is how the vector is laid out.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return false;
    for (DWORD& pixel : image.pixels) pixel &= 0xFFFFFF;
    return true;
}

bool SavePng(const std::string& strPath, const CRgbImage& image)
{
    BITMAPINFO bmi{};
    bmi.bmiHeader = TopDownHeader32(image.cx, image.cy);
    return WriteDibToPng(strPath.c_str(), &bmi, image.pixels.data());
}

CPixelDifference ComparePixels(const CRgbImage& a, const CRgbImage& b, const std::vector<CRect>& masks)
{
    CPixelDifference diff;
    if (a.cx != b.cx || a.cy != b.cy) {
        // With no common size there is nothing to pair up, so the larger area counts as different
        // and the masks are not consulted.
        diff.nCount = std::max(a.cx * a.cy, b.cx * b.cy);
        diff.rcBounds = CRect(0, 0, std::max(a.cx, b.cx), std::max(a.cy, b.cy));
        return diff;
    }
    for (int y = 0; y < a.cy; ++y)
        for (int x = 0; x < a.cx; ++x) {
            const CPoint pt(x, y);
            const bool bMasked = std::any_of(masks.begin(), masks.end(), [&](const CRect& rc) { return rc.PtInRect(pt); });
            if (bMasked || a.At(x, y) == b.At(x, y)) continue;
            ++diff.nCount;
            diff.rcBounds |= CRect(x, y, x + 1, y + 1);
        }
    return diff;
}

CRgbImage DifferenceImage(const CRgbImage& a, const CRgbImage& b)
{
    CRgbImage image = b.Crop(CRect(0, 0, std::max(a.cx, b.cx), std::max(a.cy, b.cy)));
    const CRgbImage first = a.Crop(CRect(0, 0, image.cx, image.cy));
    // The shift quarters each channel and the mask removes bits that slid in from the channel
    // above: 0x80FF40 becomes 0x203FD0, then 0x203F10.
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = image.pixels[i] == first.pixels[i] ? (image.pixels[i] >> 2) & 0x3F3F3F : 0xFF0000;
    return image;
}
