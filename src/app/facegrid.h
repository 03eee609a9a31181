// The face grid of the face edit dialog: 21 small faces of consecutive face slots in 7 columns and
// 3 rows of 72 x 108 cells, each with the slot's label under its face, and a highlight behind the
// selected slot's cell. Slots count on with wrap-around: after 1863 comes 1118.
#pragma once

#include <array>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/gdi/gditypes.h"

class CMessageDIB;
class CVisualObject;

constexpr int GRID_COLUMNS = 7;
constexpr int GRID_ROWS = 3;
constexpr int GRID_CELLS = GRID_COLUMNS * GRID_ROWS;
constexpr int GRID_CELL_WIDTH = 72;
constexpr int GRID_CELL_HEIGHT = 108;
constexpr int GRID_WIDTH = GRID_COLUMNS * GRID_CELL_WIDTH;    // 504
constexpr int GRID_HEIGHT = GRID_ROWS * GRID_CELL_HEIGHT;     // 324

// Drawing levels: the highlight behind the face, the label over it.
constexpr int GRID_HIGHLIGHT_LEVEL = 0;
constexpr int GRID_FACE_LEVEL = 1;
constexpr int GRID_LABEL_LEVEL = 2;

constexpr COLORREF GRID_BACKGROUND_COLOR = RGB(64, 88, 64);
constexpr COLORREF GRID_HIGHLIGHT_COLOR = RGB(88, 144, 200);
constexpr COLORREF GRID_LABEL_COLOR = RGB(232, 232, 224);
constexpr COLORREF GRID_MODIFIED_LABEL_COLOR = RGB(248, 208, 80);
constexpr COLORREF GRID_LABEL_BACK_COLOR = RGB(17, 16, 14);

// The slot shown in a cell (0 - 20, row by row) when first is in the top-left cell.
int GetGridCellSlot(int first, int cell);
// The cell that shows slot, or -1 when it is not among the 21 visible slots.
int FindGridCell(int first, int slot);
// The cell under a point of the grid (0 <= x < 504, 0 <= y < 324).
int GetGridCellAt(int x, int y);
// The top-left corner of a cell.
CPoint GetGridCellOrigin(int cell);

// New objects for a cell, not yet in a list; null when the image cannot be made.
// The slot's small face straight from the graphics pack store's rows, nothing copied.
CVisualObject* NewGridFace(int slot, int cell);
CVisualObject* NewGridHighlight(int cell);

// The label images of the 21 cells. They live as long as the grid and are drawn again for each new
// page: making a label's font costs far more than drawing its text.
class CGridLabels {
public:
    CGridLabels() = default;
    ~CGridLabels();
    CGridLabels(const CGridLabels&) = delete;
    CGridLabels& operator=(const CGridLabels&) = delete;

    // A new object showing the slot's label centred under the cell's face, in the modified colour
    // when bModified; null when the label cannot be drawn. pFont (null: the default font) is taken
    // when the cell's image is first made.
    CVisualObject* NewLabel(int slot, int cell, bool bModified, const LOGFONT* pFont);

private:
    // The cell's image drawn with the text and colour; FALSE when that fails.
    BOOL DrawLabel(int cell, const CString& strText, COLORREF crText, const LOGFONT* pFont);

    std::array<CMessageDIB*, GRID_CELLS> m_apImages{};
};
