// CMessageDIB: a sprite holding a text rendered into an 8-bit image with a transparent
// background, optionally inside a filled rectangle or rounded rectangle with a balloon tail.
#pragma once

#include <climits>
#include <memory>

#include "graphics/sprite.h"
#include "platform/core/cstring.h"
#include "platform/gdi/font.h"
#include "platform/gdi/rgn.h"

class CDC;
class CDIBPal;
class CPalette;

// Key colour that asks BuildLabel to choose the fill index itself.
constexpr int MDS_AUTOKEY = INT_MAX;
// Format given as -1: vertically centred, no prefix processing.
constexpr int MDS_DEFAULTFORMAT = 0x804;

// Shape bits.
constexpr int MDS_OPAQUE = 0x1;    // no transparent colour
constexpr int MDS_ROUNDED = 0x2;   // rounded rectangle; with MDS_OPAQUE or this one the shape is filled
constexpr int MDS_OUTLINE = 0x4;   // the text outlined in the back colour
constexpr int MDS_TAIL = 0x10;     // a balloon tail
constexpr int MDS_TAILNEAR = 0x10000;   // tail near the start of its side
constexpr int MDS_TAILFAR = 0x20000;    // tail near the end of its side
constexpr int MDS_TAILPOSMASK = 0x30000; // neither: centred
constexpr int MDS_TAILLEFT = 0x00000;
constexpr int MDS_TAILRIGHT = 0x40000;
constexpr int MDS_TAILTOP = 0x80000;
constexpr int MDS_TAILBOTTOM = 0xC0000;
constexpr int MDS_TAILSIDEMASK = 0xC0000;

class CMessageDIB : public CSprite {
    DECLARE_DYNCREATE(CMessageDIB)

public:
    CMessageDIB();
    ~CMessageDIB() override;

    // Sets every value without rebuilding, then BuildLabel(pPaletteSource).
    BOOL CreateLabel(const CPalette* pPaletteSource, LPCTSTR pszText, int nShape, COLORREF crText,
                     COLORREF crBack, int nFormat, const LOGFONT* pLogFont);
    // Each stores its value and, with bRebuild and a palette, rebuilds; answers 1 or BuildLabel's
    // result. Null text is empty, format -1 is MDS_DEFAULTFORMAT, a null font the default font.
    BOOL SetLabelText(LPCTSTR pszText, BOOL bRebuild);
    BOOL SetLabelFormat(int nFormat, BOOL bRebuild);
    BOOL SetLabelShape(int nShape, BOOL bRebuild);
    BOOL SetLabelColors(COLORREF crText, COLORREF crBack, BOOL bRebuild);
    BOOL SetLabelFont(const LOGFONT* pLogFont, BOOL bRebuild);
    // The image's rectangle; an empty one sizes the image to the text.
    BOOL SetLabelRect(const RECT& rcRequest, BOOL bRebuild);
    // Lays the label out, takes a copy of pPaletteSource's colours when given, and renders the
    // image; 0 for an empty text without a requested rectangle, without a palette, or when the
    // image cannot be made.
    BOOL BuildLabel(const CPalette* pPaletteSource);

    const CRect& GetTextRect() const { return m_rcText; }
    const CRect& GetBodyRect() const { return m_rcBody; }

protected:
    BOOL Rebuild(BOOL bRebuild);
    // rc := the image rectangle for the text and shape, unless rc is given.
    BOOL Layout(CRect& rc);
    BOOL LayoutText();
    BOOL AddTail();
    // The index the image is filled with; adjusts the key colour for the automatic marker.
    int PrepareFill();
    int FreeIndex() const;
    BOOL Render(CDC& dc);
    BOOL FillShape(CDC& dc);
    BOOL DrawLabelText(CDC& dc);

    CString m_strText;
    CFont m_fontText;
    int m_nFormat = MDS_DEFAULTFORMAT;
    int m_nShape = MDS_ROUNDED;
    COLORREF m_crText = RGB(224, 224, 224);
    COLORREF m_crBack = RGB(0, 0, 0);
    std::unique_ptr<CDIBPal> m_pPalette;
    CRect m_rcText;
    CRect m_rcBody;
    CRect m_rcImage;
    CRect m_rcRequest;
    CRgn m_rgnShape;
};
