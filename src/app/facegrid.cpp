/*
 * Builds the visual objects of the face grid and converts between slots, cells and points. Cells
 * are numbered row by row, and the slot arithmetic goes through StepSlot, which handles the
 * wrap-around. Faces and highlights get a new image for each object, while CGridLabels keeps one
 * label image per cell and shares it with the objects it returns.
 */
#include "app/facegrid.h"

#include "facedata/facelayout.h"
#include "facedata/slotlabel.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "graphics/dibpal.h"
#include "ui/messagedib.h"
#include "ui/newimage.h"
#include "ui/skinimage.h"
#include "vo/visualobject.h"

namespace {

// Within a cell: the face's corner, the label's centre line and top.
constexpr int kFaceInset = 4;
constexpr int kLabelCentre = GRID_CELL_WIDTH / 2;
constexpr int kLabelTop = 78;

// An object holding the image (it takes over the caller's reference), or null without an image.
CVisualObject* NewGridObject(CDIB* pImage, CPoint pt, int nLevel)
{
    if (!pImage)
        return nullptr;
    auto* pObject = new CVisualObject;
    pObject->SetDIB(pImage);
    pObject->SetPosition(pt.x, pt.y);
    pObject->SetLevel(nLevel);
    return pObject;
}

} // namespace

int GetGridCellSlot(int first, int cell) { return StepSlot(first, cell); }

int FindGridCell(int first, int slot)
{
    // Steps the slot back by the index of first, so that the index left over is the distance from
    // first even across the wrap: with first 1860, slot 1119 is five steps on and lies in cell 5.
    const int cell = GetSlotIndex(StepSlot(slot, -GetSlotIndex(first)));
    return cell < GRID_CELLS ? cell : -1;
}

// Point (100, 120) gives 7 * 1 + 1 = 8. The range is not checked here: x = 504 would count as the
// first cell of the next row.
int GetGridCellAt(int x, int y) { return GRID_COLUMNS * (y / GRID_CELL_HEIGHT) + x / GRID_CELL_WIDTH; }

CPoint GetGridCellOrigin(int cell)
{
    return CPoint(GRID_CELL_WIDTH * (cell % GRID_COLUMNS), GRID_CELL_HEIGHT * (cell / GRID_COLUMNS));
}

CVisualObject* NewGridFace(int slot, int cell)
{
    BYTE* pRows = GetGraphicsPackStore().GetImageBits(slot);
    CDIB* pFace = NewImage<CDIB>([&](CDIB& face) {
        return pRows && face.CreateFromBits(GetGraphicPalette(slot), SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT, pRows, 8);
    });
    return NewGridObject(pFace, GetGridCellOrigin(cell) + CSize(kFaceInset, kFaceInset), GRID_FACE_LEVEL);
}

CVisualObject* NewGridHighlight(int cell)
{
    return NewGridObject(CreateBlankDIB16(GRID_CELL_WIDTH, GRID_CELL_HEIGHT, GRID_HIGHLIGHT_COLOR),
                         GetGridCellOrigin(cell), GRID_HIGHLIGHT_LEVEL);
}

CGridLabels::~CGridLabels()
{
    for (CMessageDIB* pImage : m_apImages)
        if (pImage)
            pImage->Release();
}

BOOL CGridLabels::DrawLabel(int cell, const CString& strText, COLORREF crText, const LOGFONT* pFont)
{
    CMessageDIB*& pImage = m_apImages[static_cast<size_t>(cell)];
    // A later page redraws the same image object, so an older visual object still holding it shows
    // the new text too.
    if (pImage)
        return pImage->SetLabelText(strText, FALSE) && pImage->SetLabelColors(crText, GRID_LABEL_BACK_COLOR, TRUE);
    pImage = NewImage<CMessageDIB>([&](CMessageDIB& label) {
        return label.CreateLabel(GetDefaultPalette(), strText, 0, crText, GRID_LABEL_BACK_COLOR, -1, pFont);
    });
    return pImage != nullptr;
}

CVisualObject* CGridLabels::NewLabel(int slot, int cell, bool bModified, const LOGFONT* pFont)
{
    if (!DrawLabel(cell, GetSlotLabel(slot), bModified ? GRID_MODIFIED_LABEL_COLOR : GRID_LABEL_COLOR, pFont))
        return nullptr;
    CMessageDIB* pImage = m_apImages[static_cast<size_t>(cell)];
    // NewGridObject takes over one reference, and the table needs its own until the destructor
    // releases it.
    pImage->AddRef();
    const CPoint ptCell = GetGridCellOrigin(cell);
    // A label 40 wide in cell 8, whose origin is (72, 108), goes to x = 72 + 36 - 20 = 88 and y =
    // 186.
    return NewGridObject(pImage, CPoint(ptCell.x + kLabelCentre - pImage->GetWidth() / 2, ptCell.y + kLabelTop),
                         GRID_LABEL_LEVEL);
}
