/*
 * Shows colour labels in a grid, a transparent and an opaque one per row, and changes the text of
 * the last row after a delay. One table of looks drives everything: its index gives a label's
 * place, its control ID, its colours and its texts. The template first creates plain statics,
 * OnInitDialog then attaches a colour label to each, and a one-time timer swaps the texts.
 */
#include "labelsdialog.h"

#include <iterator>

#include "classdefaults.h"
#include "dialogitems.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/styles.h"
#include "ui/skinimage.h"

namespace {

// The plain panel (460 x 192).
constexpr int kPanel = 42;

constexpr UINT IDD_GALLERY_LABELS = 9700;
constexpr UINT IDC_TITLE = 9701;
constexpr UINT IDC_COLUMN_NAME = 9702;
constexpr UINT IDC_ROW_NAME = 9711;
constexpr UINT IDC_FIRST_LABEL = 9721;
constexpr UINT_PTR kRelabelTimer = 1;

struct CLabelLook {
    CColorStatic::Defaults colors;
    const char* pszText;
    const char* pszFirstText; // shown before pszText; null: none
};

constexpr COLORREF kGrey = RGB(224, 224, 224);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kTransparent = COLOR_STATIC_TRANSPARENT;
constexpr int kOpaque = COLOR_STATIC_OPAQUE;

// Rows of a transparent and an opaque label.
const char* const kRowNames[] = {"default", "own colours", "relabelled"};
// Two looks for each name in kRowNames, transparent before opaque, matching the column headings. A
// new row needs a name and two looks.
const CLabelLook kLooks[] = {
    {{kGrey, kBlack, kTransparent}, "既定の色", nullptr},
    {{kGrey, kBlack, kOpaque}, "既定の色", nullptr},
    {{RGB(248, 208, 80), kBlack, kTransparent}, "金色の文字", nullptr},
    {{RGB(248, 248, 232), RGB(136, 112, 88), kOpaque}, "顔編集の色", nullptr},
    {{kGrey, kBlack, kTransparent}, "張り替えた", "以前の長めの文字列"},
    {{kGrey, kBlack, kOpaque}, "張り替えた", "以前の長めの文字列"},
};
constexpr int kColumns = 2;
constexpr int kRowTop = 60;
constexpr int kRowStep = 40;
constexpr int kLabelHeight = 28;
constexpr int kFirstColumn = 120;
constexpr int kColumnStep = 170;
constexpr int kLabelWidth = 160;

// The label of look i, showing its first text: the looks run row by row, two a row.
CDialogItemTemplate LabelItem(int i)
{
    // Look 3 falls in column 3 % 2 = 1 and row 3 / 2 = 1, so it stands at x = 120 + 170 = 290 and
    // y = 60 + 40 = 100.
    const CLabelLook& look = kLooks[i];
    const int x = kFirstColumn + i % kColumns * kColumnStep;
    const int y = kRowTop + i / kColumns * kRowStep;
    return StaticText(IDC_FIRST_LABEL + i, look.pszFirstText ? look.pszFirstText : look.pszText,
                      SS_CENTER | SS_CENTERIMAGE, {x, y, x + kLabelWidth, y + kLabelHeight});
}

CDialogTemplate MakeTemplate()
{
    CDialogTemplate tmpl{IDD_GALLERY_LABELS, "UI gallery: colour labels", WS_POPUP, 0, {460, 192}, nullptr, 0, {}};
    tmpl.items.push_back(
        StaticText(IDC_TITLE, "Colour labels (CColorStatic) over the panel", SS_CENTER, {10, 8, 450, 26}));
    for (int nColumn = 0; nColumn < kColumns; ++nColumn) {
        const int x = kFirstColumn + nColumn * kColumnStep;
        tmpl.items.push_back(StaticText(IDC_COLUMN_NAME + nColumn, nColumn ? "opaque" : "transparent", SS_CENTER,
                                        {x, 34, x + kLabelWidth, 52}));
    }
    for (int nRow = 0; nRow < static_cast<int>(std::size(kRowNames)); ++nRow) {
        const int y = kRowTop + nRow * kRowStep;
        // The 18-high name is set 5 pixels down, which centres it beside the 28-high label.
        tmpl.items.push_back(StaticText(IDC_ROW_NAME + nRow, kRowNames[nRow], SS_LEFT, {10, y + 5, 114, y + 23}));
    }
    for (int i = 0; i < static_cast<int>(std::size(kLooks)); ++i)
        tmpl.items.push_back(LabelItem(i));
    return tmpl;
}

const CDialogTemplate& LabelsTemplate()
{
    // Built once on first use and kept, so the reference stays valid for every dialog made from
    // it.
    static const CDialogTemplate s_template = MakeTemplate();
    return s_template;
}

} // namespace

// No title plate and no caption flags: the content is the bare panel.
CLabelsDialog::CLabelsDialog() : CSkinDialog(kPanel, NO_GRAPHIC, 0, LabelsTemplate()) {}

BOOL CLabelsDialog::OnInitDialog()
{
    const BOOL bResult = CSkinDialog::OnInitDialog();
    for (int i = 0; i < static_cast<int>(std::size(kLooks)); ++i) {
        // The colours are class defaults only while a label is being constructed, so each label is
        // made separately with its own look. The vector holds pointers because an attached label
        // must keep its address while the vector grows.
        m_aLabels.push_back(NewWithDefaults<CColorStatic>(kLooks[i].colors));
        m_aLabels.back()->SubclassDlgItem(IDC_FIRST_LABEL + i, this);
    }
    // Started after the labels exist, since the timer handler walks them.
    SetTimer(kRelabelTimer, kRelabelMs);
    return bResult;
}

void CLabelsDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kRelabelTimer)
        return CSkinDialog::OnTimer(nIDEvent);
    // A window timer repeats until it is killed; stopping it here makes the relabelling happen
    // once.
    KillTimer(kRelabelTimer);
    // Labels and looks share their index. Looks without a first text already show their final one
    // and are passed over, as are labels that were not attached.
    for (size_t i = 0; i < m_aLabels.size(); ++i)
        if (kLooks[i].pszFirstText && m_aLabels[i]->GetSafeHwnd())
            m_aLabels[i]->SetText(kLooks[i].pszText);
}
