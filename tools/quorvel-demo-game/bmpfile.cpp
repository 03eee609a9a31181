/*
 * Builds a whole BMP image in a byte vector, then writes it to disk in a single call. Both public
 * writers follow the same path: Headers starts the vector, the pixel rows are appended, and
 * WriteAll creates the file. The sources hold their top row first and the file its bottom row
 * first, so the row loops run backwards.
 */
#include "bmpfile.h"

#include <algorithm>
#include <cmath>

#include "platform/core/file.h"

namespace {

// Low byte first, the order BMP fields need whatever the host's byte order.
void PutWord(std::vector<BYTE>& out, WORD v)
{
    out.push_back(static_cast<BYTE>(v));
    out.push_back(static_cast<BYTE>(v >> 8));
}

void PutDword(std::vector<BYTE>& out, DWORD v)
{
    PutWord(out, static_cast<WORD>(v));
    PutWord(out, static_cast<WORD>(v >> 16));
}

// File header and information header for a bottom-up picture.
std::vector<BYTE> Headers(int width, int height, int bitCount, DWORD tableBytes, DWORD imageBytes)
{
    std::vector<BYTE> out;
    // 14 bytes of file header and 40 of information header; with a 1024-byte colour table the
    // pixels start at 1078.
    const DWORD offBits = 54 + tableBytes;
    PutWord(out, 0x4D42);
    PutDword(out, offBits + imageBytes);
    PutDword(out, 0);
    PutDword(out, offBits);
    PutDword(out, 40);
    PutDword(out, static_cast<DWORD>(width));
    PutDword(out, static_cast<DWORD>(height));
    PutWord(out, 1);
    PutWord(out, static_cast<WORD>(bitCount));
    PutDword(out, 0);
    PutDword(out, imageBytes);
    PutDword(out, 2835);
    PutDword(out, 2835);
    PutDword(out, bitCount == 8 ? 256 : 0);
    PutDword(out, 0);
    return out;
}

BOOL WriteAll(LPCTSTR path, const std::vector<BYTE>& bytes)
{
    CFile file;
    return file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary) &&
           file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// Clamps because film grain can push a channel outside 0 - 255, where the cast would wrap.
BYTE Channel(float v) { return static_cast<BYTE>(std::clamp(static_cast<int>(std::lround(v)), 0, 255)); }

}  // namespace

BOOL WriteBmp8(LPCTSTR path, int width, int height, const std::vector<BYTE>& indices, const Palette256& palette)
{
    // Rounds up to a multiple of four: width 5 gives 8, so three zero bytes follow the indices.
    const int stride = (width + 3) & ~3;
    std::vector<BYTE> out = Headers(width, height, 8, 1024, static_cast<DWORD>(stride * height));
    for (const PaletteColour& c : palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
    for (int y = height - 1; y >= 0; --y) {
        const BYTE* row = indices.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        out.insert(out.end(), row, row + width);
        out.insert(out.end(), static_cast<size_t>(stride - width), 0);
    }
    return WriteAll(path, out);
}

BOOL WriteBmp24(LPCTSTR path, const RgbCanvas& canvas)
{
    // A width of 5 needs 15 bytes, rounded up to 16.
    const int stride = (3 * canvas.nWidth + 3) & ~3;
    std::vector<BYTE> out = Headers(canvas.nWidth, canvas.nHeight, 24, 0, static_cast<DWORD>(stride * canvas.nHeight));
    for (int y = canvas.nHeight - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.nWidth; ++x) {
            const Rgb& c = canvas.At(x, y);
            out.insert(out.end(), {Channel(c.b), Channel(c.g), Channel(c.r)});
        }
        out.insert(out.end(), static_cast<size_t>(stride - 3 * canvas.nWidth), 0);
    }
    return WriteAll(path, out);
}
