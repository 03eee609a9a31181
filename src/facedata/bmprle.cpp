#include "facedata/bmprle.h"

namespace {

constexpr BYTE END_OF_LINE = 0, END_OF_PICTURE = 1, DELTA = 2;

// Reads the codes one after another, writing pixels at the current position.
class CRunDecoder {
public:
    CRunDecoder(const BYTE* pData, size_t nSize, const BmpLayout& layout, DecodedPicture& picture)
        : m_pData(pData), m_nEnd(nSize), m_nPos(layout.nPixelOffset), m_bFour(layout.coding == BmpCoding::Rle4),
          m_nWidth(layout.nWidth), m_nHeight(layout.nHeight),
          m_nStride(ResetPictureRows(picture, 8, layout.nWidth, layout.nHeight)), m_pRows(picture.rows.data())
    {
    }

    PictureError Decode()
    {
        BYTE code[2];
        while (Take(code, 2)) {
            const bool bDone = code[0] ? Run(code[0], code[1]) : Escape(code[1]);
            if (m_bDamaged)
                return PictureError::Damaged;
            if (bDone)
                return PictureError::None;
        }
        return m_nY >= m_nHeight ? PictureError::None : PictureError::Damaged;
    }

private:
    // Copies the next n bytes of the codes; false when the codes end first.
    bool Take(BYTE* pOut, size_t n)
    {
        if (m_nEnd - m_nPos < n)
            return false;
        for (size_t i = 0; i < n; ++i)
            pOut[i] = m_pData[m_nPos++];
        return true;
    }

    // Whether n pixels fit from the current position to the end of its row.
    bool Fits(int n)
    {
        m_bDamaged = m_bDamaged || m_nY >= m_nHeight || m_nX + n > m_nWidth;
        return !m_bDamaged;
    }

    // Index i of the bytes: each byte one index, or (RLE4) two, high half first.
    BYTE Index(const BYTE* pBytes, int i) const
    {
        return m_bFour ? static_cast<BYTE>(i % 2 ? pBytes[i / 2] & 0x0F : pBytes[i / 2] >> 4) : pBytes[i];
    }

    // n pixels from the bytes; a run repeats its byte (RLE4: the byte's two indices in turn).
    void Put(const BYTE* pBytes, int n, bool bRun)
    {
        BYTE* pRow = m_pRows + m_nStride * static_cast<size_t>(m_nY);
        for (int i = 0; i < n; ++i)
            pRow[m_nX + i] = Index(pBytes, !bRun ? i : m_bFour ? i % 2 : 0);
        m_nX += n;
    }

    bool Run(int n, BYTE value)
    {
        if (Fits(n))
            Put(&value, n, true);
        return false;
    }

    // n pixels given one by one, their bytes padded to an even count.
    bool Copy(int n)
    {
        BYTE bytes[256];
        const size_t nBytes = m_bFour ? (n + 1) / 2 : n;
        m_bDamaged = !Take(bytes, nBytes + nBytes % 2);
        if (Fits(n))
            Put(bytes, n, false);
        return false;
    }

    bool Move(int dx, int dy)
    {
        m_nX += dx;
        m_nY += dy;
        m_bDamaged = m_nX > m_nWidth || m_nY > m_nHeight;
        return false;
    }

    bool Escape(BYTE nCode)
    {
        BYTE offset[2];
        switch (nCode) {
        case END_OF_LINE: return Move(-m_nX, 1);
        case END_OF_PICTURE: return true;
        case DELTA:
            m_bDamaged = !Take(offset, 2);
            return !m_bDamaged && Move(offset[0], offset[1]);
        default: return Copy(nCode);
        }
    }

    const BYTE* m_pData;
    size_t m_nEnd;
    size_t m_nPos;
    bool m_bFour;
    int m_nWidth, m_nHeight;
    size_t m_nStride;
    BYTE* m_pRows;
    int m_nX = 0, m_nY = 0;
    bool m_bDamaged = false;
};

} // namespace

PictureError DecodeBmpRuns(const BYTE* pData, size_t nSize, const BmpLayout& layout, DecodedPicture& picture)
{
    return CRunDecoder(pData, nSize, layout, picture).Decode();
}
