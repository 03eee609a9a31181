// CMessageDIB: label values, the build steps and rendering.
#include "ui/messagedib.h"

#include <algorithm>

#include "graphics/dibpal.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/sysmetrics.h"

IMPLEMENT_DYNCREATE(CMessageDIB, CSprite)

CMessageDIB::CMessageDIB() { SetLabelFont(nullptr, FALSE); }

// Defined here because the header only declares CDIBPal, and unique_ptr needs the complete type to
// delete it.
CMessageDIB::~CMessageDIB() = default;

BOOL CMessageDIB::CreateLabel(const CPalette* pPaletteSource, LPCTSTR pszText, int nShape, COLORREF crText,
                              COLORREF crBack, int nFormat, const LOGFONT* pLogFont)
{
    // Each setter only stores its value, so the label is built once, at the end. A rectangle set
    // earlier with SetLabelRect stays in force.
    SetLabelText(pszText, FALSE);
    SetLabelShape(nShape, FALSE);
    SetLabelColors(crText, crBack, FALSE);
    SetLabelFormat(nFormat, FALSE);
    SetLabelFont(pLogFont, FALSE);
    return BuildLabel(pPaletteSource);
}

BOOL CMessageDIB::Rebuild(BOOL bRebuild)
{
    // Before a palette exists there is nothing to build with, so the value is just stored and the
    // answer is TRUE. The null source makes BuildLabel reuse the palette it has.
    return bRebuild && m_pPalette ? BuildLabel(nullptr) : TRUE;
}

BOOL CMessageDIB::SetLabelText(LPCTSTR pszText, BOOL bRebuild)
{
    m_strText = pszText ? pszText : "";
    return Rebuild(bRebuild);
}

BOOL CMessageDIB::SetLabelFormat(int nFormat, BOOL bRebuild)
{
    m_nFormat = nFormat == -1 ? MDS_DEFAULTFORMAT : nFormat;
    return Rebuild(bRebuild);
}

BOOL CMessageDIB::SetLabelShape(int nShape, BOOL bRebuild)
{
    m_nShape = nShape;
    return Rebuild(bRebuild);
}

BOOL CMessageDIB::SetLabelColors(COLORREF crText, COLORREF crBack, BOOL bRebuild)
{
    m_crText = crText;
    m_crBack = crBack;
    return Rebuild(bRebuild);
}

// The default font is the message-box font.
BOOL CMessageDIB::SetLabelFont(const LOGFONT* pLogFont, BOOL bRebuild)
{
    const LOGFONT lf = pLogFont ? *pLogFont : GetMessageBoxFont();
    // The old font is released first, so that the object is free to take the new one.
    m_fontText.DeleteObject();
    m_fontText.CreateFontIndirect(&lf);
    return Rebuild(bRebuild);
}

BOOL CMessageDIB::SetLabelRect(const RECT& rcRequest, BOOL bRebuild)
{
    m_rcRequest = rcRequest;
    return Rebuild(bRebuild);
}

BOOL CMessageDIB::BuildLabel(const CPalette* pPaletteSource)
{
    // Layout writes the computed size into its argument. Working on a copy keeps the request
    // empty, so a later text is measured afresh.
    m_rcImage = m_rcRequest;
    if (!Layout(m_rcImage))
        return FALSE;
    if (pPaletteSource) {
        m_pPalette = std::make_unique<CDIBPal>();
        // If the copy fails, the previous palette is gone as well, and setters store without
        // building until a new source is given.
        if (!m_pPalette->CreateFromPalette(*pPaletteSource, FALSE))
            m_pPalette.reset();
    }
    if (!m_pPalette)
        return FALSE;
    // Needs the palette, in which FreeIndex looks up the label's colours, and must precede Create,
    // which takes the fill index.
    const int nFill = PrepareFill();
    if (!Create(m_pPalette.get(), m_rcImage.Width(), m_rcImage.Height(), static_cast<COLORREF>(nFill)))
        return FALSE;
    CDC* pDC = GetMemoryDC(nullptr);
    // The result is held so that the memory DC is released after a failed rendering too.
    const BOOL bDone = pDC && Render(*pDC);
    ReleaseMemoryDC();
    return bDone;
}

int CMessageDIB::PrepareFill()
{
    // A key colour chosen explicitly is also the fill, so pixels that nothing draws on stay
    // transparent.
    if (m_nKeyColor != MDS_AUTOKEY)
        return m_nKeyColor;
    if (m_nShape & MDS_OPAQUE) {
        m_nKeyColor = DIB_NOKEY;
        return MDS_AUTOKEY;
    }
    return FreeIndex();
}

// The first entry from 10 on that neither text colour nor back colour draws with.
int CMessageDIB::FreeIndex() const
{
    // A fill equal to either index would make the text or the shape transparent too.
    const int nText = static_cast<int>(m_pPalette->GetNearestPaletteIndex(m_crText));
    const int nBack = static_cast<int>(m_pPalette->GetNearestPaletteIndex(m_crBack));
    // With 256 entries the search covers 10 to 244. If the text uses 10 and the back colour 11,
    // the answer is 12; a palette of 10 entries or fewer skips the loop and gives 10.
    const int nEnd = std::min(m_pPalette->GetEntryCount(), 245);
    for (int i = 10; i < nEnd; ++i)
        if (i != nText && i != nBack)
            return i;
    return 10;
}

BOOL CMessageDIB::Render(CDC& dc)
{
    CFont* pOldFont = dc.SelectObject(&m_fontText);
    // The order matters: the shape would cover a text drawn before it, and SyncFromDC comes after
    // all drawing. A failed step skips the rest.
    const BOOL bDone = FillShape(dc) && DrawLabelText(dc) && SyncFromDC();
    // Deselects m_fontText, which SetLabelFont may delete later.
    dc.SelectObject(pOldFont);
    return bDone;
}

BOOL CMessageDIB::FillShape(CDC& dc)
{
    // Without either bit the text stands directly on the fill.
    if (!(m_nShape & (MDS_OPAQUE | MDS_ROUNDED)))
        return TRUE;
    CBrush brush;
    return brush.CreateSolidBrush(m_crBack) && dc.FillRgn(&m_rgnShape, &brush);
}

BOOL CMessageDIB::DrawLabelText(CDC& dc)
{
    CPalette* pOldPalette = dc.SelectPalette(m_pPalette.get(), FALSE);
    if (!pOldPalette)
        return FALSE;
    // Moves the text by half the size difference, so an 80 pixel text in a 100 pixel body moves
    // 10. This centres it only because Layout leaves both rectangles with the same top left
    // corner; a second call without a new layout would move it again.
    m_rcText.OffsetRect((m_rcBody.right + m_rcText.left - m_rcText.right - m_rcBody.left) / 2,
                        (m_rcText.top + m_rcBody.bottom - m_rcText.bottom - m_rcBody.top) / 2);
    dc.RealizePalette();
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    if (m_nShape & MDS_OUTLINE) {
        dc.SetTextColor(m_crBack);
        // Copies shifted by one pixel down, diagonally and right are drawn first, so the text
        // proper lies on top of them.
        for (const CPoint& ptShift : {CPoint(0, 1), CPoint(1, 1), CPoint(1, 0)}) {
            CRect rc = m_rcText;
            rc.OffsetRect(ptShift);
            dc.DrawText(m_strText, &rc, static_cast<UINT>(m_nFormat));
        }
    }
    dc.SetTextColor(m_crText);
    CRect rc = m_rcText;
    dc.DrawText(m_strText, &rc, static_cast<UINT>(m_nFormat) | DT_NOCLIP);
    dc.SetBkMode(nOldMode);
    // The label's palette must leave the DC before a later build replaces it.
    dc.SelectPalette(pOldPalette, FALSE);
    return TRUE;
}
