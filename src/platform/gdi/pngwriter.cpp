/*
 * Turns a DIB into a flat RGB buffer and hands that to libpng. Reading goes through CSurface,
 * which hides depth, row order and colour table, so the PNG code deals with one layout. The
 * bitmap-handle overload rebuilds a header with colour table and forwards to the other one.
 */
#include "platform/gdi/pngwriter.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/gdi/dibsection.h"

namespace {

std::vector<png_byte> RgbRows(const CSurface& surface)
{
    // The cast comes first so that the product is computed in size_t; 32768 x 32768 x 3 would not
    // fit in an int.
    std::vector<png_byte> rows(static_cast<size_t>(surface.GetWidth()) * surface.GetHeight() * 3);
    size_t i = 0;
    for (int y = 0; y < surface.GetHeight(); ++y)
        for (int x = 0; x < surface.GetWidth(); ++x) {
            const COLORREF cr = surface.GetPixel(x, y);
            rows[i++] = GetRValue(cr);
            rows[i++] = GetGValue(cr);
            rows[i++] = GetBValue(cr);
        }
    return rows;
}

bool WriteRgb(std::FILE* pFile, int nWidth, int nHeight, std::vector<png_byte>& rows)
{
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pInfo = pPng ? png_create_info_struct(pPng) : nullptr;
    if (!pInfo) {
        // This also runs when pPng itself is null, which libpng's destroy call accepts.
        png_destroy_write_struct(&pPng, nullptr);
        return false;
    }
    std::vector<png_bytep> aRowPointers(nHeight);
    // Rows are packed without padding: at a width of 2 they start 6 bytes apart. The pointers lead
    // into rows, which must stay unchanged in size until the image is written.
    for (int y = 0; y < nHeight; ++y) aRowPointers[y] = rows.data() + static_cast<size_t>(y) * nWidth * 3;
    // libpng reports errors by longjmp; nothing with a destructor is created after this point.
    if (setjmp(png_jmpbuf(pPng))) {
        png_destroy_write_struct(&pPng, &pInfo);
        return false;
    }
    png_init_io(pPng, pFile);
    png_set_IHDR(pPng, pInfo, nWidth, nHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(pPng, pInfo);
    png_write_image(pPng, aRowPointers.data());
    png_write_end(pPng, nullptr);
    png_destroy_write_struct(&pPng, &pInfo);
    return true;
}

} // namespace

BOOL WriteDibToPng(const char* pszPath, const BITMAPINFO* pbmi, const void* pBits)
{
    if (!pszPath || !pbmi) return FALSE;
    // Null pBits leaves the surface invalid, so the next check covers that as well. The file is
    // opened only after conversion, so rejected input does not truncate an existing one.
    const CSurface surface(pbmi->bmiHeader, pbmi->bmiColors, pBits);
    if (!surface.IsValid()) return FALSE;
    std::vector<png_byte> rows = RgbRows(surface);
    std::FILE* pFile = std::fopen(pszPath, "wb");
    if (!pFile) return FALSE;
    const bool bWritten = WriteRgb(pFile, surface.GetWidth(), surface.GetHeight(), rows);
    // Closing flushes buffered data, so a full disk may show up only here; that counts as a failed
    // write.
    const bool bClosed = std::fclose(pFile) == 0;
    if (bWritten && bClosed) return TRUE;
    std::remove(pszPath);
    return FALSE;
}

BOOL WriteDibToPng(const char* pszPath, HBITMAP hSection)
{
    if (!hSection) return FALSE;
    // Mirrors BITMAPINFO, a header directly followed by colours, with room for 256 entries so that
    // the cast below finds the table where bmiColors lies.
    struct {
        BITMAPINFOHEADER bih;
        RGBQUAD aColors[256];
    } info{hSection->GetHeader(), {}};
    const auto& colors = hSection->GetColorTable();
    std::copy(colors.begin(), colors.end(), info.aColors);
    return WriteDibToPng(pszPath, reinterpret_cast<const BITMAPINFO*>(&info), hSection->GetBits());
}
