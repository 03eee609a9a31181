// The face grid of the face edit dialog: paging with wrap-around, the cells under clicks, the
// highlight, the labels and the take-in by double click.
#include "quorveldlgtest.h"

#include <climits>
#include <cstring>

#include "facedata/slotlabel.h"
#include "gamedata/packstore.h"
#include "graphics/sprite.h"
#include "platform/backend/keys.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messages.h"
#include "vo/visualobjectlist.h"

namespace {

using QuorvelDlgGrid = QuorvelDlgTest;

// The ink of a label image: its pixels in the colour, and their bounding box.
struct Ink {
    int nPixels = 0;
    // Starts inside out so that the first pixel found sets all four sides. Without ink it stays
    // that way, so nPixels has to be checked before the box is used.
    CRect rcBox{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

// Compares colours through the colour table, not palette indexes, so it does not matter which
// index the text was drawn with. The label's image has to be a CSprite with such a table.
Ink FindInk(const CVisualObject& label, COLORREF cr)
{
    auto* pImage = static_cast<CSprite*>(label.GetDIB());
    const RGBQUAD* pColors = pImage->GetColors();
    Ink ink;
    for (int y = 0; y < pImage->GetHeight(); ++y) {
        for (int x = 0; x < pImage->GetWidth(); ++x) {
            const RGBQUAD& c = pColors[*pImage->GetPixelAddress(x, y)];
            if (RGB(c.rgbRed, c.rgbGreen, c.rgbBlue) != cr)
                continue;
            ++ink.nPixels;
            // Right and bottom are exclusive: a single pixel at (3, 5) gives the box (3, 5, 4, 6).
            ink.rcBox = CRect(std::min<int>(ink.rcBox.left, x), std::min<int>(ink.rcBox.top, y),
                              std::max<int>(ink.rcBox.right, x + 1), std::max<int>(ink.rcBox.bottom, y + 1));
        }
    }
    return ink;
}

TEST_F(QuorvelDlgGrid, PagingWrapsAroundAndKeepsTheSelection)
{
    OpenDialog();
    struct Case {
        int nFirst;
        int nButton;
        int nExpected;
    };
    // The slots run from 1118 to 1863, 746 in all; a row is 7 and a page 21. From 1860 a row on is
    // 1867, less 746 gives 1121; from 1130 a page back is 1109, plus 746 gives 1855.
    const Case cases[] = {
        {1118, IDC_PAGE_PREV_SLOT, 1863}, {1863, IDC_PAGE_NEXT_SLOT, 1118}, {1860, IDC_PAGE_NEXT_ROW, 1121},
        {1120, IDC_PAGE_PREV_ROW, 1859},  {1850, IDC_PAGE_NEXT_PAGE, 1125}, {1130, IDC_PAGE_PREV_PAGE, 1855},
    };
    for (const Case& c : cases) {
        PageTo(c.nFirst);
        ASSERT_EQ(Dlg().GetFirstSlot(), c.nFirst);
        ClickButton(c.nButton);
        EXPECT_EQ(Dlg().GetFirstSlot(), c.nExpected) << c.nFirst << " " << c.nButton;
        // Paging moves the view only; the selection is still the slot selected when the dialog
        // opened.
        EXPECT_EQ(Dlg().GetSelectedSlot(), 1118);
    }
}

// Page Up and Page Down do what the page buttons do, wherever the focus is but in the face-file list.
TEST_F(QuorvelDlgGrid, PageKeysPageAsThePageButtonsUnlessTheListHasTheFocus)
{
    OpenDialog();
    struct Case {
        int nFocusID;
        UINT nKey;
        int nExpected;
    };
    // Page Up goes 21 slots on, 1850 to 1871 and so around to 1125, while Page Down goes back to
    // 1829. With the focus in the list the grid stays at 1850.
    const Case cases[] = {
        {IDC_FACE_GRID, VK_PRIOR, 1125}, {IDC_PAGE_NEXT_SLOT, VK_PRIOR, 1125}, {IDC_PASTE, VK_NEXT, 1829},
        {IDC_FACE_FILE_LIST, VK_NEXT, 1850},
    };
    for (const Case& c : cases) {
        PageTo(1850);
        ::SetFocus(Dlg().GetDlgItem(c.nFocusID)->GetSafeHwnd());
        m_driver.PressKey(c.nKey);
        EXPECT_EQ(Dlg().GetFirstSlot(), c.nExpected) << c.nFocusID << " " << c.nKey;
    }
}

// Over the grid a notch of the wheel pages by a row as "∧" (turned away) and "∨" do; half notches
// add up; elsewhere the wheel pages nothing.
TEST_F(QuorvelDlgGrid, TheWheelOverTheGridPagesByRows)
{
    OpenDialog();
    CRect rcGrid, rcList;
    Dlg().GetDlgItem(IDC_FACE_GRID)->GetWindowRect(&rcGrid);
    Dlg().GetDlgItem(IDC_FACE_FILE_LIST)->GetWindowRect(&rcList);
    struct Case {
        CPoint pt;
        std::vector<int> deltas;
        int nExpected;
    };
    // A notch away from the user adds a row of 7, and two notches towards the user take off 14.
    // Two halves of 60 make one WHEEL_DELTA of 120.
    const Case cases[] = {
        {rcGrid.CenterPoint(), {WHEEL_DELTA}, 1857},  {rcGrid.CenterPoint(), {-2 * WHEEL_DELTA}, 1836},
        {rcGrid.CenterPoint(), {60, 60}, 1857},       {rcList.CenterPoint(), {WHEEL_DELTA}, 1850},
    };
    for (const Case& c : cases) {
        PageTo(1850);
        // The message goes to the grid in each case, so it is the point in it, in screen
        // coordinates, that decides whether the grid pages.
        for (int nDelta : c.deltas)
            Dlg().GetDlgItem(IDC_FACE_GRID)->SendMessage(WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(nDelta)),
                                                         MAKELONG(static_cast<WORD>(c.pt.x), static_cast<WORD>(c.pt.y)));
        EXPECT_EQ(Dlg().GetFirstSlot(), c.nExpected) << c.pt.x << "," << c.pt.y << " " << c.deltas.front();
    }
}

TEST_F(QuorvelDlgGrid, CellsShowTheStoresFacesAcrossTheWrap)
{
    OpenDialog();
    PageTo(1860);
    const std::vector<CVisualObject*> faces = GridObjects(GRID_FACE_LEVEL);
    const std::vector<CVisualObject*> labels = GridObjects(GRID_LABEL_LEVEL);
    ASSERT_EQ(faces.size(), 21u);
    ASSERT_EQ(labels.size(), 21u);
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        // Cells 0 to 3 hold 1860 to 1863, the last slots, and cell 4 goes on with 1118.
        const int slot = cell < 4 ? 1860 + cell : 1118 + cell - 4;
        const CPoint pt = GetGridCellOrigin(cell);
        // A face of 64 x 80 sits 4 pixels inside its cell.
        EXPECT_EQ(faces[cell]->GetRect(), CRect(pt.x + 4, pt.y + 4, pt.x + 68, pt.y + 84)) << cell;
        // Straight from the store's rows: nothing copied.
        EXPECT_EQ(faces[cell]->GetDIB()->GetBits(), GetGraphicsPackStore().GetImageBits(slot)) << cell;
        const CRect rcLabel = labels[cell]->GetRect();
        // 36 is half the cell width of 72, so the label is centred whatever its own width is.
        EXPECT_EQ(rcLabel.left, pt.x + 36 - rcLabel.Width() / 2) << cell;
        EXPECT_EQ(rcLabel.top, pt.y + 78) << cell;
        // The text lies centred under the face, below it.
        const Ink ink = FindInk(*labels[cell], GRID_LABEL_COLOR);
        ASSERT_GT(ink.nPixels, 0) << cell;
        EXPECT_LE(std::abs(rcLabel.left + ink.rcBox.CenterPoint().x - (pt.x + 36)), 2) << cell;
        // The label image starts at 78 and overlaps the face, which ends at 84; only its ink has
        // to stay below.
        EXPECT_GE(rcLabel.top + ink.rcBox.top, pt.y + 84) << cell;
    }
    ClickCell(4);
    EXPECT_EQ(Dlg().GetSelectedSlot(), 1118);
    EXPECT_STREQ(TextOf(IDC_SELECTED_LABEL), GetSlotLabel(1118));
}

TEST_F(QuorvelDlgGrid, AClickSelectsTheCellUnderThePoint)
{
    OpenDialog();
    PageTo(1860);
    struct Case {
        int x, y;
        int nSlot;
    };
    // Cells are 72 x 108, so these points lie on both sides of the edges. (71, 108) is in cell 7:
    // 1860 + 7 = 1867, which wraps to 1121. (503, 323) is the last pixel of cell 20, slot 1134.
    const Case cases[] = {{0, 0, 1860},    {71, 107, 1860},  {72, 107, 1861}, {71, 108, 1121},
                          {72, 108, 1122}, {503, 323, 1134}, {288, 0, 1118}};
    for (const Case& c : cases) {
        ClickGrid(c.x, c.y);
        EXPECT_EQ(Dlg().GetSelectedSlot(), c.nSlot) << c.x << "," << c.y;
    }
}

TEST_F(QuorvelDlgGrid, TheHighlightFollowsTheSelectedSlotInAndOutOfView)
{
    OpenDialog();
    // Cell 8 is column 1 of row 1, hence the rectangle starting at (72, 108).
    ClickCell(8);
    ASSERT_EQ(Dlg().GetSelectedSlot(), 1126);
    auto highlight = [this] {
        const std::vector<CVisualObject*> found = GridObjects(GRID_HIGHLIGHT_LEVEL);
        EXPECT_LE(found.size(), 1u);
        // No highlight object exists while the slot is out of view, which reads as an empty
        // rectangle.
        return found.empty() ? CRect() : found[0]->GetRect();
    };
    EXPECT_EQ(highlight(), CRect(72, 108, 144, 216));
    ClickButton(IDC_PAGE_NEXT_SLOT);
    EXPECT_EQ(highlight(), CRect(0, 108, 72, 216)) << "the same slot one cell on";
    ClickButton(IDC_PAGE_NEXT_PAGE);
    EXPECT_EQ(highlight(), CRect()) << "paged out of view";
    // This point lies in the margin of cell 7 outside the face, so it shows either the background
    // or the highlight.
    EXPECT_TRUE(IsNear(GridPixel(1, 109), GRID_BACKGROUND_COLOR));
    ClickButton(IDC_PAGE_PREV_PAGE);
    EXPECT_EQ(highlight(), CRect(0, 108, 72, 216));
    EXPECT_TRUE(IsNear(GridPixel(1, 109), GRID_HIGHLIGHT_COLOR));
    EXPECT_EQ(Dlg().GetSelectedSlot(), 1126);
}

TEST_F(QuorvelDlgGrid, LabelsOfModifiedSlotsTakeTheirColourUntilRestored)
{
    OpenDialog();
    // Fetches the label objects anew for each call, so the result reflects the grid after the last
    // button.
    const auto labelInk = [this](int cell, COLORREF cr) { return FindInk(*GridObjects(GRID_LABEL_LEVEL)[cell], cr).nPixels; };
    EXPECT_GT(labelInk(2, GRID_LABEL_COLOR), 0);
    EXPECT_EQ(labelInk(2, GRID_MODIFIED_LABEL_COLOR), 0);
    // Fills the preview from slot 1118, still selected, so that there is something to paste into
    // cell 2.
    ClickButton(IDC_TAKE_IN);
    ClickCell(2);
    ClickButton(IDC_PASTE);
    EXPECT_EQ(labelInk(2, GRID_LABEL_COLOR), 0);
    EXPECT_GT(labelInk(2, GRID_MODIFIED_LABEL_COLOR), 0);
    EXPECT_GT(labelInk(1, GRID_LABEL_COLOR), 0) << "other slots keep theirs";
    // Cell 2 is still selected, so it is its slot that is restored.
    ClickButton(IDC_RESTORE);
    EXPECT_GT(labelInk(2, GRID_LABEL_COLOR), 0);
    EXPECT_EQ(labelInk(2, GRID_MODIFIED_LABEL_COLOR), 0);
}

TEST_F(QuorvelDlgGrid, ADoubleClickTakesTheCellIntoThePreviewOnce)
{
    OpenDialog();
    DoubleClickCell(5);
    EXPECT_EQ(Dlg().GetSelectedSlot(), 1123);
    EXPECT_EQ(Dlg().GetSlots().GetPreviewSource(), 1123);
    EXPECT_TRUE(IsShown(IDC_PREVIEW_SLOT_LABEL));
    EXPECT_FALSE(IsShown(IDC_PREVIEW_FILE_LABEL));
    EXPECT_STREQ(TextOf(IDC_PREVIEW_SLOT_LABEL), GetSlotLabel(1123));
    EXPECT_FALSE(IsEnabled(IDC_TAKE_IN));
    const struct {
        int nID, id, cx, cy;
    } previews[] = {{IDC_PREVIEW_SMALL, 1123, 64, 80}, {IDC_PREVIEW_LARGE, 1123 - 746, 160, 180}};
    for (const auto& preview : previews) {
        CDIB* pImage = m_doc.GetImage(preview.nID);
        ASSERT_EQ(pImage->GetBitCount(), 8);
        ASSERT_FALSE(pImage->IsTopDown());
        // Both widths are multiples of 4, so rows have no padding and cx * cy bytes cover the
        // whole picture.
        const std::string rows(reinterpret_cast<const char*>(pImage->GetBits()), preview.cx * preview.cy);
        const std::string store(reinterpret_cast<const char*>(GetGraphicsPackStore().GetImageBits(preview.id)),
                                preview.cx * preview.cy);
        // The store keeps the top row first and the preview the bottom row first, so one side has
        // to be turned before comparing.
        EXPECT_TRUE(TopRowFirst(rows, preview.cx, preview.cy) == store) << preview.nID;
    }
    CDIB* pTaken = m_doc.GetImage(IDC_PREVIEW_SMALL);
    DoubleClickCell(5);
    // An unchanged pointer shows that the second double click made no new image.
    EXPECT_EQ(m_doc.GetImage(IDC_PREVIEW_SMALL), pTaken) << "the preview already shows that slot";
    EXPECT_FALSE(IsEnabled(IDC_TAKE_IN));
}

} // namespace
