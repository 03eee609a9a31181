/*
 * Builds small images and palettes with predictable colours, and carries bytes between memory and
 * the classes under test through temporary files. MakeImage is the base: the palette and sheet
 * helpers start from it, and its colour table comes from TestColor, so a test can compute any
 * expected entry. Reading and writing go through callbacks that get an open CFile. Setup failures
 * are reported by assertions inside the helpers, which do not stop the calling test.
 */
#include "imagetest.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/file.h"
#include "support/tempdir.h"

DWORD RawPixel(const CDIB& dib, int x, int y)
{
    const BYTE* p = dib.GetPixelAddress(x, y);
    switch (dib.GetBitCount()) {
    // Two pixels share a byte, the even x in the high half: 0x5A holds 5 at x = 0 and 10 at x = 1.
    case 4: return (x & 1) ? (*p & 0x0F) : (*p >> 4);
    case 8: return *p;
    case 16: return static_cast<DWORD>(p[0] | p[1] << 8);
    case 24: return RGB(p[2], p[1], p[0]);
    // Other depths give a value that no supported depth can produce.
    default: return 0xFFFFFFFF;
    }
}

// At 4 bits v must be 0 to 15, because it is merged beside the neighbouring pixel without a mask.
void SetRawPixel(CDIB& dib, int x, int y, DWORD v)
{
    BYTE* p = dib.GetPixelAddress(x, y);
    switch (dib.GetBitCount()) {
    case 4:
        *p = (x & 1) ? static_cast<BYTE>((*p & 0xF0) | v) : static_cast<BYTE>((*p & 0x0F) | v << 4);
        break;
    case 8: *p = static_cast<BYTE>(v); break;
    case 16: p[0] = static_cast<BYTE>(v); p[1] = static_cast<BYTE>(v >> 8); break;
    case 24: p[0] = GetBValue(v); p[1] = GetGValue(v); p[2] = GetRValue(v); break;
    default: break;
    }
}

// For example, i = 100 gives (800, -545, 400), which truncates to (32, 223, 144).
COLORREF TestColor(int i) { return RGB(8 * i, 255 - 8 * i, 4 * i); }

void MakeTestPalette(CDIBPal& palette)
{
    CDIB dib;
    MakeImage(dib, 1, 1, 8, 0);
    ASSERT_TRUE(palette.CreateFromDIB(dib, FALSE));
}

void MakeImage(CDIB& dib, int nWidth, int nHeight, int nBitCount, COLORREF crFill)
{
    // The block has room for 256 colours at any depth. The vector zeroes it, so header fields not
    // set below, such as the compression and the used colour count, are 0.
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(block.data());
    pInfo->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    pInfo->bmiHeader.biPlanes = 1;
    pInfo->bmiHeader.biBitCount = static_cast<WORD>(nBitCount);
    auto* pColors = reinterpret_cast<RGBQUAD*>(block.data() + sizeof(BITMAPINFOHEADER));
    for (int i = 0; i < 256; ++i)
        pColors[i] = {GetBValue(TestColor(i)), GetGValue(TestColor(i)), GetRValue(TestColor(i)), 0};
    ASSERT_TRUE(dib.Create(pInfo, nWidth, nHeight, crFill));
}

std::string BytesWrittenBy(const std::function<BOOL(CFile&)>& write)
{
    TempDir dir;
    CFile file;
    EXPECT_TRUE(file.Open(dir.file("out").c_str(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_TRUE(write(file));
    // Closed before reading back, so that buffered data has reached the file. The folder must
    // outlive the read as well.
    file.Close();
    return ReadFileBytes(dir.file("out"));
}

BOOL ReadFromBytes(const std::string& bytes, const std::function<BOOL(CFile&)>& read,
                   const std::string& prefix)
{
    TempDir dir;
    WriteFileBytes(dir.file("in"), prefix + bytes);
    CFile file;
    EXPECT_TRUE(file.Open(dir.file("in").c_str(), CFile::modeRead));
    // Starting behind the prefix shows whether a reader works from the current position and not
    // from the start of the file.
    file.Seek(static_cast<long long>(prefix.size()), CFile::begin);
    return read(file);
}

std::string WriteToBytes(CDIB& dib)
{
    return BytesWrittenBy([&](CFile& file) { return dib.Write(file); });
}

void MakeQuarteredSheet(CPhasedSprite& sheet, int nHeight)
{
    MakeImage(sheet, 4, nHeight, 8, 0);
    // The pixels are set before the grid, while coordinates still span the whole sheet. Pixel (2,
    // 0) gets 1 + 1 + 0 = 2 and pixel (0, 2) gets 1 + 0 + 2 = 3.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            SetRawPixel(sheet, x, y, static_cast<DWORD>(1 + x / 2 + 2 * (y / 2)));
    ASSERT_TRUE(sheet.SetRows(2));
    ASSERT_TRUE(sheet.SetColumns(2));
}
