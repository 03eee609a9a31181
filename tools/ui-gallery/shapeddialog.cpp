#include "shapeddialog.h"

#include <vector>

#include "namelabels.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/styles.h"
#include "ui/messagedib.h"
#include "ui/skinimage.h"
#include "vo/voctrl.h"

namespace {

// The demo game paints this 392 x 352 panel with a rounded outline on the key colour.
constexpr int kShapedPanel = 60;

constexpr UINT IDD_GALLERY_SHAPED = 9400;
constexpr UINT IDC_TITLE = 9401;
constexpr UINT IDC_NAMES = 9402;
constexpr UINT IDC_LEGEND = 9403;

const CDialogTemplate kTemplate{
    IDD_GALLERY_SHAPED, "UI gallery: shaped dialog", WS_POPUP, 0, {392, 352}, nullptr, 0,
    {
        {IDC_TITLE, "Static", "Name labels in font 1 (名前)", WS_VISIBLE | SS_CENTER, 0, {40, 26, 352, 44}},
        {IDC_NAMES, VOCTRL_CLASSNAME, "", WS_VISIBLE, 0, {24, 52, 368, 284}},
        {IDC_LEGEND, "Static", "white: unchanged, gold: changed", WS_VISIBLE | SS_CENTER, 0, {40, 292, 352, 310}},
    }};

// Slots shown: named wearers, one name with a character of the game's private area (92), slots
// nobody wears (581, 700); the second and seventh count as changed.
const std::vector<int> kSlots = {1, 2, 3, 92, 20, 581, 650, 700};
constexpr bool IsChanged(int nIndex) { return nIndex == 1 || nIndex == 6; }

// A grid of four columns: the face, and its label centred below it (the label's text starts 10
// pixels below the label's top).
constexpr int kColumns = 4;
constexpr int kCellWidth = 84;
constexpr int kCellHeight = 112;
constexpr int kGridLeft = 4;
constexpr int kGridTop = 6;
constexpr int kFaceLeft = 10;
constexpr int kLabelTop = 72;

} // namespace

CShapedDialog::CShapedDialog(CGameDoc& doc) : CSkinDialog(kShapedPanel, NO_GRAPHIC, GDS_SHAPED, kTemplate), m_doc(doc) {}

BOOL CShapedDialog::CreateAt(CWnd* pOwner, CPoint ptScreen)
{
    return RegisterVOCtrlClass() && CSkinDialog::CreateAt(pOwner, ptScreen);
}

BOOL CShapedDialog::OnInitDialog()
{
    const BOOL bResult = CSkinDialog::OnInitDialog();
    if (m_names.AttachControl(m_doc, *this, IDC_NAMES,
                              [](CSize size) { return CreateBlankDIB16(size.cx, size.cy, GRID_BACK_COLOR); }))
        AddNamedFaces();
    return bResult;
}

void CShapedDialog::AddNamedFaces()
{
    const std::vector<CString> labels = LoadSlotLabels(kSlots);
    std::vector<CPlacement> faces;
    for (int i = 0; i < static_cast<int>(kSlots.size()); ++i) {
        const CPoint ptCell(kGridLeft + i % kColumns * kCellWidth, kGridTop + i / kColumns * kCellHeight);
        faces.push_back(FacePlacement(kSlots[i], ptCell.x + kFaceLeft, ptCell.y, 1));
        if (CMessageDIB* pLabel = NewNameLabel(labels[i], IsChanged(i))) {
            m_names.AddImage(pLabel, CPoint(ptCell.x + (kCellWidth - pLabel->GetWidth()) / 2, ptCell.y + kLabelTop), 1);
            pLabel->Release();
        }
    }
    m_names.AddSprites(faces);
}
