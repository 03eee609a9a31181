// CSprite, an image with a transparent key colour, and CPhasedSprite, a sheet of equally sized
// phases of which one is current.
#pragma once

#include "graphics/dib.h"

class CSprite : public CDIB {
    DECLARE_DYNCREATE(CSprite)

public:
    void Serialize(CArchive& ar) override;
    BOOL Copy(CDIB* pSrc) override;
    // Without an explicit key, the sprite's own key colour is left out.
    void Blt(CDIB* pDst, int dx, int dy, int w, int h, int sx, int sy, int nKey) override;
    // Whether (x, y) lies on the sprite and, when hits follow the key, not on a key pixel.
    virtual BOOL HitTest(int x, int y);

    int GetKeyColor() const { return m_nKeyColor; }
    void SetKeyColor(int nKey) { m_nKeyColor = nKey; }
    BOOL GetHitByKey() const { return m_bHitByKey; }
    void SetHitByKey(BOOL bHitByKey) { m_bHitByKey = bHitByKey; }

protected:
    // A palette index up to 8 bits, the raw 5-5-5 value at 16, a colour reference at 24; -1: none.
    int m_nKeyColor = 0;
    BOOL m_bHitByKey = TRUE;
};

class CPhasedSprite : public CSprite {
    DECLARE_DYNCREATE(CPhasedSprite)

public:
    BOOL OnImageChanged() override;
    BOOL Copy(CDIB* pSrc) override;
    BYTE* GetPixelAddress(int x, int y) const override;
    BOOL Draw(CDC* pDC, int x, int y) override;
    int GetWidth() const override;
    int GetHeight() const override;
    CRect GetRect() const override;
    int GetPhase() const override;
    // -1 selects the next phase, wrapping to the first; answers the phase or -1.
    int SetPhase(int nPhase) override;
    int GetPhaseCount() const override;

    BOOL SetRows(int nRows);
    BOOL SetColumns(int nColumns);
    BOOL SetRow(int nRow);
    BOOL SetColumn(int nColumn);

protected:
    int m_nRows = 1;
    int m_nCols = 1;
    int m_nRow = 0;
    int m_nCol = 0;
    int m_nPhaseHeight = 0;
    int m_nPhaseWidth = 0;
};
