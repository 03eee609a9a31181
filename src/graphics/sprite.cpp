// CSprite and CPhasedSprite: key colours, hit tests and the phase grid.
#include "graphics/sprite.h"

#include <cstring>

#include "platform/core/archive.h"

namespace {

// The pixel as a key compares with it; -1 for depths without keys.
int KeyValueAt(const BYTE* p, int x, int nBitCount)
{
    // p is the address of the byte that holds the pixel; x matters only at 4 bits, where two
    // pixels share a byte.
    switch (nBitCount) {
    case 4:
        // The even pixel is the high nibble: of a byte 0xA3, x = 0 gives 0xA and x = 1 gives 3.
        return (x & 1) ? (*p & 0x0F) : (*p >> 4);
    case 8:
        return *p;
    case 16: {
        WORD v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case 24:
        // Bytes lie blue, green, red, so blue lands in the top byte as in a COLORREF: 0x10, 0x20,
        // 0x30 gives 0x102030, which is RGB(0x30, 0x20, 0x10).
        return (p[0] << 16) + (p[1] << 8) + p[2];
    default:
        return -1;
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CSprite, CDIB)
IMPLEMENT_DYNCREATE(CPhasedSprite, CSprite)

// ---- CSprite -------------------------------------------------------------------------------------

void CSprite::Serialize(CArchive& ar)
{
    CDIB::Serialize(ar);
    // This must follow the base call, because the CPhasedSprite override derives its phase size
    // from the image just read.
    if (ar.IsLoading())
        OnImageChanged();
}

BOOL CSprite::Copy(CDIB* pSrc)
{
    if (!CDIB::Copy(pSrc))
        return FALSE;
    // A plain CDIB has no key settings to give, so the sprite then keeps its own.
    if (const CSprite* pSprite = pSrc->IsKindOf(RUNTIME_CLASS(CSprite)) ? static_cast<const CSprite*>(pSrc) : nullptr) {
        m_nKeyColor = pSprite->m_nKeyColor;
        m_bHitByKey = pSprite->m_bHitByKey;
    }
    return TRUE;
}

void CSprite::Blt(CDIB* pDst, int dx, int dy, int w, int h, int sx, int sy, int nKey)
{
    // Up to 8 bits the key is an index and has to be marked as one: index 5 goes on as 0x01000005.
    // Deeper keys pass unchanged.
    if (nKey == DIB_NOKEY && m_nKeyColor != DIB_NOKEY)
        nKey = GetBitCount() > 8 ? m_nKeyColor : static_cast<int>(PALETTEINDEX(m_nKeyColor));
    CDIB::Blt(pDst, dx, dy, w, h, sx, sy, nKey);
}

BOOL CSprite::HitTest(int x, int y)
{
    // GetRect is virtual, so a phased sprite is tested against one phase, not the sheet. The right
    // and bottom edges are outside.
    if (!GetRect().PtInRect(CPoint(x, y)))
        return FALSE;
    if (!m_bHitByKey || m_nKeyColor == DIB_NOKEY)
        return TRUE;
    CBitsHold hold(*this);
    const BYTE* p = GetPixelAddress(x, y);
    return !p || KeyValueAt(p, x, GetBitCount()) != m_nKeyColor;
}

// ---- CPhasedSprite -------------------------------------------------------------------------------

BOOL CPhasedSprite::OnImageChanged()
{
    // The CDIB:: calls give the sheet's size, as the overrides here answer the phase size.
    // Division rounds down: 100 rows of pixels in 3 phases give 33 each, and the last one is
    // unused.
    m_nPhaseHeight = CDIB::GetHeight() / m_nRows;
    m_nPhaseWidth = CDIB::GetWidth() / m_nCols;
    return TRUE;
}

BOOL CPhasedSprite::Copy(CDIB* pSrc)
{
    if (!CSprite::Copy(pSrc))
        return FALSE;
    if (const CPhasedSprite* pPhased = pSrc->IsKindOf(RUNTIME_CLASS(CPhasedSprite)) ? static_cast<const CPhasedSprite*>(pSrc) : nullptr) {
        m_nRows = pPhased->m_nRows;
        m_nCols = pPhased->m_nCols;
        m_nRow = pPhased->m_nRow;
        m_nCol = pPhased->m_nCol;
        m_nPhaseHeight = pPhased->m_nPhaseHeight;
        m_nPhaseWidth = pPhased->m_nPhaseWidth;
    }
    return TRUE;
}

BYTE* CPhasedSprite::GetPixelAddress(int x, int y) const
{
    // With 32x32 phases at row 1, column 2, the point (5, 3) becomes (69, 35) on the sheet.
    return CDIB::GetPixelAddress(x + m_nPhaseWidth * m_nCol, y + m_nPhaseHeight * m_nRow);
}

BOOL CPhasedSprite::Draw(CDC* pDC, int x, int y)
{
    CBitsHold hold(*this);
    return DrawPart(pDC, x, y,
                    CRect(CPoint(m_nPhaseWidth * m_nCol, m_nPhaseHeight * m_nRow),
                          CSize(m_nPhaseWidth, m_nPhaseHeight)));
}

int CPhasedSprite::GetWidth() const { return m_nPhaseWidth; }

int CPhasedSprite::GetHeight() const { return m_nPhaseHeight; }

CRect CPhasedSprite::GetRect() const { return CRect(0, 0, m_nPhaseWidth, m_nPhaseHeight); }

int CPhasedSprite::GetPhase() const { return m_nCol + m_nRow * m_nCols; }

int CPhasedSprite::GetPhaseCount() const { return m_nRows * m_nCols; }

int CPhasedSprite::SetPhase(int nPhase)
{
    if (nPhase == -1)
        nPhase = GetPhase() + 1 < GetPhaseCount() ? GetPhase() + 1 : 0;
    // Phases count along the rows: with 3 columns, phase 5 is row 1, column 2. In a grid of 2
    // rows, phase 6 asks for row 2 and is refused before anything moves.
    if (!SetRow(nPhase / m_nCols))
        return -1;
    if (m_nCols != 1 && !SetColumn(nPhase % m_nCols))
        return -1;
    return nPhase;
}

namespace {

// Splits an image size into nCount phases: the count, the position reset to 0, the phase size.
BOOL SplitInto(int nCount, int nImageSize, int& nCountField, int& nPosition, int& nPhaseSize)
{
    // A count above the image size would give phases of 0 pixels, so it is refused too, with all
    // fields untouched.
    if (nCount <= 0 || nImageSize / nCount <= 0)
        return FALSE;
    nCountField = nCount;
    // The old position could lie beyond the new count.
    nPosition = 0;
    nPhaseSize = nImageSize / nCount;
    return TRUE;
}

BOOL MoveTo(int nPosition, int nCount, int& nPositionField)
{
    if (nPosition < 0 || nPosition >= nCount)
        return FALSE;
    nPositionField = nPosition;
    return TRUE;
}

} // namespace

BOOL CPhasedSprite::SetRows(int nRows)
{
    return SplitInto(nRows, CDIB::GetHeight(), m_nRows, m_nRow, m_nPhaseHeight);
}

BOOL CPhasedSprite::SetColumns(int nColumns)
{
    return SplitInto(nColumns, CDIB::GetWidth(), m_nCols, m_nCol, m_nPhaseWidth);
}

BOOL CPhasedSprite::SetRow(int nRow) { return MoveTo(nRow, m_nRows, m_nRow); }

BOOL CPhasedSprite::SetColumn(int nColumn) { return MoveTo(nColumn, m_nCols, m_nCol); }
