/*
 * Shows owner-drawn buttons in four states, one state to a row, in a dialog whose template is
 * built in code. MakeTemplate places the rows from kRows, CreateAt creates the dialog and moves
 * it, and OnInitDialog then puts the pressed row into its state. The focus is given separately
 * through FocusButton, which needs the dialog to exist.
 */
#include "buttonsdialog.h"

#include <iterator>

#include "app/quorveldlg.h"
#include "dialogitems.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"

namespace {

constexpr UINT IDD_GALLERY_BUTTONS = 9500;
constexpr UINT IDC_LABEL = 0xFFFF;
// The owner-drawn buttons in the control font: two a row, the one-line button first.
constexpr UINT IDC_FIRST_BUTTON = 1201;


struct CButtonRow {
    const char* pszState;
    const char* pszOneLine;
    const char* pszTwoLines; // null: the row has the one-line button only
};
// The order is fixed by kPressedRow, kDisabledRow and kFocusRow below, which are indexes into this
// table.
constexpr CButtonRow kRows[] = {
    {"normal", "顔ファイルを開く", "選択された顔に\n張り付ける"},
    {"pressed", "選択中の顔を取り込む", "顔ファイルを\n作成する"},
    {"disabled", "全ての顔を元に戻す", "選択された顔を\n元に戻す"},
    {"focus", "顔の編集を終了する", nullptr},
};
constexpr int kPressedRow = 1;
constexpr int kDisabledRow = 2;
constexpr int kFocusRow = 3;

// Rows of 44 pixels: the state's name, a one-line button as high as the face edit dialog's and a
// two-line button.
constexpr int kRowTop = 40;
constexpr int kRowStep = 52;
// The cells are measured from the top of their row; InRow moves them down. In row 2 the offset is
// 40 + 2 * 52 = 144, so the one-line button runs from 154 to 178.
constexpr RECT kStateCell{10, 12, 100, 32};
constexpr RECT kOneLineCell{108, 10, 308, 34};
constexpr RECT kTwoLineCell{320, 0, 470, 44};

// Two IDs are set aside for a row even if it has one button: row 1 has 1203 and 1204, row 3 only
// uses 1207.
constexpr UINT ButtonId(int nRow, int nColumn) { return IDC_FIRST_BUTTON + 2 * nRow + nColumn; }

RECT InRow(RECT rc, int nRow)
{
    const int y = kRowTop + nRow * kRowStep;
    return {rc.left, rc.top + y, rc.right, rc.bottom + y};
}

void AddRow(CDialogTemplate& tmpl, int nRow)
{
    const CButtonRow& row = kRows[nRow];
    const DWORD dwButton = WS_VISIBLE | BS_OWNERDRAW | (nRow == kDisabledRow ? WS_DISABLED : 0);
    tmpl.items.push_back(StaticText(IDC_LABEL, row.pszState, SS_LEFT, InRow(kStateCell, nRow)));
    tmpl.items.push_back({ButtonId(nRow, 0), "Button", row.pszOneLine, dwButton, 0, InRow(kOneLineCell, nRow)});
    if (row.pszTwoLines)
        tmpl.items.push_back({ButtonId(nRow, 1), "Button", row.pszTwoLines, dwButton, 0, InRow(kTwoLineCell, nRow)});
}

CDialogTemplate MakeTemplate()
{
    // The height is 40 + 4 * 52 = 248; the 4 is the number of rows and must follow kRows.
    CDialogTemplate tmpl{IDD_GALLERY_BUTTONS, "UI gallery: extended dialog", WS_POPUP | DS_MODALFRAME, 0,
                         {480, kRowTop + 4 * kRowStep}, nullptr, 0, {}};
    tmpl.items.push_back(
        StaticText(IDC_LABEL, "Owner-drawn buttons in the face edit dialog's colours", SS_LEFT, {10, 10, 470, 30}));
    for (int nRow = 0; nRow < static_cast<int>(std::size(kRows)); ++nRow)
        AddRow(tmpl, nRow);
    return tmpl;
}

const CDialogTemplate& ButtonsTemplate()
{
    // Built on first use and kept until the program ends, so the pointer given to CreateIndirect
    // stays valid.
    static const CDialogTemplate s_template = MakeTemplate();
    return s_template;
}

} // namespace

CButtonsDialog::CButtonsDialog() : CGameDlgEx(NO_GRAPHIC, NO_GRAPHIC, 0, IDD_GALLERY_BUTTONS, nullptr)
{
    SetColors(FACE_EDIT_COLORS); // the face edit dialog's own
}

BOOL CButtonsDialog::CreateAt(CWnd* pOwner, CPoint ptScreen)
{
    if (!CreateIndirect(&ButtonsTemplate(), pOwner))
        return FALSE;
    SetWindowPos(nullptr, ptScreen.x, ptScreen.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CButtonsDialog::OnInitDialog()
{
    CGameDlgEx::OnInitDialog();
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        if (CWnd* pButton = GetDlgItem(ButtonId(kPressedRow, nColumn)))
            pButton->SendMessage(BM_SETSTATE, TRUE);
    // FALSE tells the dialog manager not to set the default focus itself.
    return FALSE;
}

void CButtonsDialog::FocusButton()
{
    // The window is made active before its button takes the focus.
    if (CWnd* pButton = GetDlgItem(ButtonId(kFocusRow, 0))) {
        SetActiveWindow();
        pButton->SetFocus();
    }
}
