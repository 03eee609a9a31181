#include "facedata/exiforientation.h"

#include <cstring>

namespace {

constexpr WORD ORIENTATION_TAG = 0x0112;
constexpr WORD SHORT_TYPE = 3;
constexpr size_t EXIF_ID_SIZE = 6;  // "Exif\0\0"
constexpr size_t ENTRY_SIZE = 12;

// A TIFF block in either byte order, every read bounded by its size.
class CTiffReader {
public:
    CTiffReader(const BYTE* pData, size_t nSize, bool bBigEndian) : m_pData(pData), m_nSize(nSize), m_bBigEndian(bBigEndian) {}

    bool Fits(size_t nOffset, size_t nBytes) const { return nOffset <= m_nSize && nBytes <= m_nSize - nOffset; }
    DWORD Get(size_t nOffset, int nBytes) const
    {
        DWORD v = 0;
        for (int i = 0; i < nBytes; ++i)
            v |= static_cast<DWORD>(m_pData[nOffset + (m_bBigEndian ? nBytes - 1 - i : i)]) << (8 * i);
        return v;
    }

private:
    const BYTE* m_pData;
    size_t m_nSize;
    bool m_bBigEndian;
};

} // namespace

int GetExifOrientation(const BYTE* pData, size_t nSize)
{
    if (nSize < EXIF_ID_SIZE + 8 || std::memcmp(pData, "Exif\0\0", EXIF_ID_SIZE) != 0)
        return 1;
    const BYTE* pTiff = pData + EXIF_ID_SIZE;
    const bool bBigEndian = pTiff[0] == 'M' && pTiff[1] == 'M';
    if (!bBigEndian && !(pTiff[0] == 'I' && pTiff[1] == 'I'))
        return 1;
    const CTiffReader tiff(pTiff, nSize - EXIF_ID_SIZE, bBigEndian);
    const size_t nDirectory = tiff.Get(4, 4);
    if (tiff.Get(2, 2) != 42 || !tiff.Fits(nDirectory, 2))
        return 1;
    const size_t nEntries = tiff.Get(nDirectory, 2);
    for (size_t i = 0; i < nEntries; ++i) {
        const size_t nEntry = nDirectory + 2 + i * ENTRY_SIZE;
        if (!tiff.Fits(nEntry, ENTRY_SIZE))
            return 1;
        if (tiff.Get(nEntry, 2) != ORIENTATION_TAG)
            continue;
        const DWORD nValue = tiff.Get(nEntry + 8, 2);
        return tiff.Get(nEntry + 2, 2) == SHORT_TYPE && nValue >= 1 && nValue <= 8 ? static_cast<int>(nValue) : 1;
    }
    return 1;
}

bool SwapsSides(int nOrientation) { return nOrientation >= 5 && nOrientation <= 8; }

void GetStoredPixel(int nOrientation, int w, int h, int x, int y, int* pX, int* pY)
{
    const int rx = w - 1 - x, by = h - 1 - y;     // mirrored, same sides
    const int ty = w - 1 - y, tx = h - 1 - x;     // mirrored, swapped sides
    switch (nOrientation) {
    case 2: *pX = rx, *pY = y; break;             // mirrored left to right
    case 3: *pX = rx, *pY = by; break;            // turned half round
    case 4: *pX = x, *pY = by; break;             // mirrored top to bottom
    case 5: *pX = y, *pY = x; break;              // mirrored along the main diagonal
    case 6: *pX = y, *pY = tx; break;             // stored a quarter turn left: turned right
    case 7: *pX = ty, *pY = tx; break;            // mirrored along the other diagonal
    case 8: *pX = ty, *pY = x; break;             // stored a quarter turn right: turned left
    default: *pX = x, *pY = y; break;
    }
}
