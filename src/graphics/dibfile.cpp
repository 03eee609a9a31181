// CDIB files and resources: the BMP reader and writer, file paths, bitmap resources.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "graphics/dib.h"
#include "graphics/dibprompt.h"
#include "platform/core/archive.h"
#include "platform/core/largememory.h"
#include "platform/core/file.h"
#include "platform/core/resources.h"

namespace {

constexpr WORD kBmpType = 0x4D42; // "BM"
// The file header is handled as plain bytes: type at 0, file size at 2, pixel offset at 10. A
// struct could gain padding after the two-byte type.
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);

// Builds the value from the last byte down, so 42 4D in the file reads as 0x4D42. At most four
// bytes fit.
DWORD Le(const BYTE* p, int nBytes)
{
    DWORD v = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void PutLe(BYTE* p, DWORD v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i, v >>= 8)
        p[i] = static_cast<BYTE>(v & 0xFF);
}

// What the reader handles: a 40-byte header of an uncompressed bottom-up image of a known depth and
// a size the program accepts. Top-down and compressed files are refused.
bool IsReadableHeader(const BITMAPINFOHEADER& h)
{
    // A negative result from ImageSize marks a size that is not accepted. The height test is what
    // refuses top-down files, whose height is negative.
    return h.biSize == kInfoHeaderSize && h.biCompression == BI_RGB && h.biWidth > 0 &&
           h.biHeight > 0 && dib::IsValidBitCount(h.biBitCount) &&
           dib::ImageSize(h.biWidth, h.biHeight, h.biBitCount) >= 0;
}

} // namespace

void CDIB::Serialize(CArchive& ar)
{
    if (!ar.GetFile())
        return;
    // The archive only supplies the file and the direction; the bytes go directly through the
    // file.
    if (ar.IsLoading())
        Read(*ar.GetFile());
    else
        Write(*ar.GetFile());
}

// ---- Reading -------------------------------------------------------------------------------------

BOOL CDIB::Read(CFile& file)
{
    // The image may begin in the middle of a larger file, and its pixel offset counts from this
    // point.
    const long long nStart = static_cast<long long>(file.GetPosition());
    BYTE fileHeader[kFileHeaderSize];
    if (file.Read(fileHeader, kFileHeaderSize) != kFileHeaderSize || Le(fileHeader, 2) != kBmpType)
        return FALSE;
    BITMAPINFOHEADER header;
    if (file.Read(&header, kInfoHeaderSize) != kInfoHeaderSize || !IsReadableHeader(header))
        return FALSE;
    const int nColors = dib::ColorCount(header);
    const long long nPixelOffset = Le(fileHeader + 10, 4);
    // The length comes from the file header, not from the image's dimensions: size 1142 and offset
    // 1078 give 64. An offset beyond the size makes it negative, which ReadBits refuses.
    const long long nPixelBytes = static_cast<long long>(Le(fileHeader + 2, 4)) - nPixelOffset;

    InfoBlockPtr pInfo = NewInfoBlock(nColors);
    if (!pInfo)
        return FALSE;
    pInfo->bmiHeader = header;
    const UINT nTableBytes = static_cast<UINT>(sizeof(RGBQUAD) * nColors);
    // The colour table is read into the space right behind the header. The seek then allows for a
    // gap between the table and the pixels.
    if (file.Read(&pInfo->bmiHeader + 1, nTableBytes) != nTableBytes ||
        file.Seek(nStart + nPixelOffset, CFile::begin) < 0)
        return FALSE;
    BYTE* pRows = ReadBits(file, pInfo.get(), nPixelBytes);
    if (!pRows)
        return FALSE;
    // The new header and pixels are handed over only after every read has succeeded.
    Adopt(std::move(pInfo), pRows, TRUE, FALSE);
    OnImageChanged();
    return TRUE;
}

// Refuses sizes past the end of the file before allocating anything.
BYTE* CDIB::ReadBits(CFile& file, const BITMAPINFO* pHeader, long long nSize)
{
    const BITMAPINFOHEADER& h = pHeader->bmiHeader;
    const long long nImageSize = dib::ImageSize(h.biWidth, h.biHeight, h.biBitCount);
    const long long nRemaining =
        static_cast<long long>(file.GetLength()) - static_cast<long long>(file.GetPosition());
    if (nSize < 0 || nSize > nRemaining || nImageSize < 0)
        return nullptr;
    // Takes the larger of the two sizes. If the file gives 60 bytes for an image of 64, the buffer
    // still covers all rows; if it gives more, the extra bytes fit.
    MemoryArray<BYTE> pRows(dib::AllocBits(std::max(nSize, nImageSize)));
    if (!pRows || file.Read(pRows.get(), static_cast<UINT>(nSize)) != nSize)
        return nullptr;
    // Until here the holder frees the buffer on a short read; now the caller owns it.
    return pRows.release();
}

BOOL CDIB::LoadFromFile(LPCTSTR pszPath)
{
    // A null or empty path opens the dialog, and cancelling that ends the load without a message.
    CString strPath = pszPath && *pszPath ? CString(pszPath) : PromptForImagePath(FALSE);
    if (strPath.IsEmpty())
        return FALSE;
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    return Read(file);
}

// The resource's header and colour table are used in place; its pixels are borrowed.
BOOL CDIB::LoadFromResource(UINT nID)
{
    size_t nSize = 0;
    BYTE* pData = FindBitmapResource(nID & 0xFFFF, &nSize);
    if (!pData || nSize < kInfoHeaderSize)
        return FALSE;
    BITMAPINFOHEADER header;
    std::memcpy(&header, pData, kInfoHeaderSize);
    // The lowest 32-bit height has no positive counterpart, so it must be refused before std::abs
    // below.
    if (header.biSize != kInfoHeaderSize || header.biHeight == INT32_MIN)
        return FALSE;
    // Unlike Read, this accepts a negative height and measures the image by its absolute value.
    const long long nImageSize =
        dib::ImageSize(header.biWidth, std::abs(header.biHeight), header.biBitCount);
    // The pixels are taken to follow the colour table at once: with 256 colours they start at 40 +
    // 1024 = 1064.
    const size_t nBitsOffset = kInfoHeaderSize + sizeof(RGBQUAD) * dib::ColorCount(header);
    if (nImageSize < 0 || nBitsOffset + static_cast<size_t>(nImageSize) > nSize)
        return FALSE;
    return Create(reinterpret_cast<BITMAPINFO*>(pData), pData + nBitsOffset, FALSE);
}

// ---- Writing -------------------------------------------------------------------------------------

BOOL CDIB::Write(CFile& file) { return WriteHeader(file) && WriteBits(file); }

BOOL CDIB::WriteHeader(CFile& file)
{
    if (!m_pInfo)
        return FALSE;
    // This is both the offset of the pixels and the part of the file size that is not pixels. With
    // 256 colours it is 14 + 40 + 1024 = 1078.
    const DWORD nHeaders = static_cast<DWORD>(kFileHeaderSize + kInfoHeaderSize +
                                              sizeof(RGBQUAD) * GetColorCount());
    // Zeroed because the reserved bytes 6 to 9 are not set below.
    BYTE fileHeader[kFileHeaderSize] = {};
    PutLe(fileHeader, kBmpType, 2);
    PutLe(fileHeader + 2, static_cast<DWORD>(GetImageSize()) + nHeaders, 4);
    PutLe(fileHeader + 10, nHeaders, 4);
    if (!file.Write(fileHeader, kFileHeaderSize))
        return FALSE;
    // A deferred image's pixels are fetched here and dropped by WriteBits, so that the two work on
    // their own as well as through Write.
    LoadBits();
    if (file.Write(m_pInfo.get(), nHeaders - static_cast<DWORD>(kFileHeaderSize)))
        return TRUE;
    // Write does not go on to WriteBits after a failure, so the pixels are dropped here instead.
    UnloadBits();
    return FALSE;
}

// Files are always bottom-up: a top-down image is written from its last row to its first.
BOOL CDIB::WriteBits(CFile& file)
{
    // The result is kept so that the pixels are dropped whether or not the rows were written.
    const BOOL bWritten = WriteRows(file);
    UnloadBits();
    return bWritten;
}

BOOL CDIB::WriteRows(CFile& file) const
{
    if (!m_pBits || !m_pInfo)
        return FALSE;
    if (!m_bTopDown)
        return file.Write(m_pBits, static_cast<UINT>(GetImageSize()));
    const UINT nStride = static_cast<UINT>(GetStride());
    // Whole strides are written, padding included, so the file has the same size as in the
    // bottom-up case. Three rows go out as 2, 1, 0.
    for (int nRow = CDIB::GetHeight() - 1; nRow >= 0; --nRow)
        if (!file.Write(m_pBits + static_cast<size_t>(nRow) * nStride, nStride))
            return FALSE;
    return TRUE;
}

BOOL CDIB::SaveToFile(LPCTSTR pszPath)
{
    CString strPath = pszPath && *pszPath ? CString(pszPath) : PromptForImagePath(TRUE);
    if (strPath.IsEmpty())
        return FALSE;
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive |
                                CFile::typeBinary)) {
        ReportImageFileError("Failed to open file");
        return FALSE;
    }
    const BOOL bWritten = Write(file);
    // Closed before any message, so the file is not held open exclusively while the box waits for
    // the user.
    file.Close();
    if (!bWritten)
        ReportImageFileError("Failed to save file");
    return bWritten;
}
