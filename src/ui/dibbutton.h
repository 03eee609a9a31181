// CDIBButton: a push button painted from a four-state image strip (normal, pressed, unused,
// disabled), optionally shaped to the image's opaque pixels and carrying centred text.
// CSpriteButton: the same button under a second class name.
#pragma once

#include "platform/gdi/rgn.h"
#include "platform/window/controls/button.h"

class CDC;
class CDIB;

// m_nShape: the window region is the image's opaque area; any other value keeps the button
// rectangular.
constexpr int DBS_SHAPED = 1;
constexpr int DBS_RECTANGULAR = 2;

// Image columns (phases) of the button states; column 2 is not shown.
constexpr int DBS_COLUMN_NORMAL = 0;
constexpr int DBS_COLUMN_PRESSED = 1;
constexpr int DBS_COLUMN_DISABLED = 3;

class CDIBButton : public CButton {
    DECLARE_DYNAMIC(CDIBButton)

public:
    CDIBButton();
    ~CDIBButton() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // Releases the image and forgets the region; with bDestroyWindow destroys an existing window
    // and answers its result, else 0.
    virtual BOOL DestroyButton(BOOL bDestroyWindow);
    // The strip of a graphic: one row, four columns, own palette; nShape is not used.
    virtual CDIB* LoadStateImage(int nShape, int nGraphicID);
    // region := the image's opaque area; FALSE without an image.
    virtual BOOL BuildRegion(CRgn& region);
    // The image row and column that show the drawn state; nonzero to use them.
    virtual BOOL GetStatePhase(LPDRAWITEMSTRUCT lpDrawItemStruct, int& nRow, int& nColumn);
    virtual void DrawButtonText(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Takes over the caller's reference to pImage; makes the button owner-drawn and updates its
    // region. Answers whether an image is held.
    BOOL SetImage(CDIB* pImage, int nShape, BOOL bDrawText, BOOL bRedraw);
    BOOL SetImageById(int nGraphicID, BOOL bRedraw, BOOL bDrawText);
    // Answers the previous shape.
    int SetShape(int nShape, BOOL bRedraw);
    CDIB* GetImage() const { return m_pImage; }

    // A shaped button answers the parent's colour request with the null brush.
    BOOL OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // The window region follows m_nShape and the image's opaque area.
    void UpdateRegion(BOOL bRedraw);
    // region := the image's opaque area within the client rectangle; FALSE when that is empty.
    BOOL BuildClientShape(CRgn& region);
    void ClipToShape(CDC& dc, const RECT& rcClient);
    void ShowStatePhase(LPDRAWITEMSTRUCT lpDrawItemStruct);
    void ReleaseImage();

    CDIB* m_pImage = nullptr;
    BOOL m_bDrawText = FALSE;
    COLORREF m_crText;
    int m_nShape = DBS_RECTANGULAR;
    // A copy of the region the window holds (the window owns its own); empty without one.
    CRgn m_rgnShape;
};

class CSpriteButton : public CDIBButton {
    DECLARE_DYNAMIC(CSpriteButton)
};
