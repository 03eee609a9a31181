// CDIBStatic: a static control that paints an image, opaquely or composed over what the parent
// has painted behind it, aligned in its client area.
#pragma once

#include "platform/window/controls/static.h"

class CDC;
class CDIB;

// m_nDrawMode: composed over the parent's background; any other value draws opaquely.
constexpr int DSM_COMPOSED = 1;
constexpr int DSM_OPAQUE = 2;

// m_nAlign: low two bits horizontal, next two vertical; 0 leaves the image where it is.
constexpr int DSA_LEFT = 0x1;
constexpr int DSA_RIGHT = 0x2;
constexpr int DSA_HCENTER = 0x3;
constexpr int DSA_TOP = 0x4;
constexpr int DSA_BOTTOM = 0x8;
constexpr int DSA_VCENTER = 0xC;

class CDIBStatic : public CStatic {
    DECLARE_DYNAMIC(CDIBStatic)

public:
    CDIBStatic() = default;
    ~CDIBStatic() override;

    // Takes over the caller's reference to pImage and repaints the parent under the control at
    // once. Answers whether an image is held.
    BOOL SetImage(CDIB* pImage, int nAlign);
    // One row of nColumns phases of the graphic, in its own palette.
    BOOL SetImageById(int nGraphicID, int nColumns, int nAlign);
    // Answers the previous mode; takes effect at the next paint.
    int SetDrawMode(int nDrawMode);
    CDIB* GetImage() const { return m_pImage; }

protected:
    void OnPaint() override;
    void Paint(CDC* pDC);
    // Draws the image aligned over a copy of the pixels under the control.
    void DrawComposed(CDC* pDC);

    CDIB* m_pImage = nullptr;
    int m_nDrawMode = DSM_OPAQUE;
    int m_nAlign = DSA_LEFT | DSA_TOP;
};

// rcImage moved inside rcClient by the alignment bits.
CRect AlignImageRect(CRect rcImage, const CRect& rcClient, int nAlign);
