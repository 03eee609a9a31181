/*
 * Builds the face edit dialog's template in code and derives the layout table from it, so each
 * control's place is written down only once. Items makes the controls, EditTemplate keeps them in
 * a single static object, and Layout turns their rectangles back into positions and sizes.
 * Registration hands out the address of that object, and the layout getter a pointer into a static
 * vector, so both stay valid after the calls return.
 */
#include "app/resources/edittemplate.h"

#include <vector>

#include "facedata/faceslots.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/styles.h"
#include "ui/gamedlg.h"
#include "vo/voctrl.h"

namespace {

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD kCentredText = SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX;
constexpr DWORD kList = WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                        LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER;

// Paging buttons stand two to a row, the commands one to a row below them.
constexpr int kButtonLeft = 524;
constexpr int kButtonHeight = 24;
// A button height of 24 plus a gap of 6.
constexpr int kButtonPitch = 30;
constexpr int kPagingTop = 248;
// Three paging rows from 248 at a pitch of 30 end the block at 248 + 3 × 30 = 338. The seventh
// command then starts at 518 and ends at 542, level with the bottom of the face grid (218 + 324).
constexpr int kCommandTop = 338;

// The texts are matched to control IDs by index, so both arrays must keep the order of the
// consecutive IDs in the header.
const char* const kPagingTexts[] = {"＜", "＞", "∧", "∨", "∧∧∧", "∨∨∨"};
const char* const kCommandTexts[] = {"顔ファイルを作成する", "顔ファイルを開く", "選択中の顔を取り込む",
                                     "選択された顔に張り付ける", "選択された顔を元に戻す", "全ての顔を元に戻す",
                                     "顔の編集を終了する"};

CDialogItemTemplate Item(int nID, LPCTSTR lpszClass, LPCTSTR lpszText, DWORD dwStyle, int x, int y, int cx, int cy)
{
    // The template wants edges, not sizes: x 524 with width 244 is stored as left 524 and right
    // 768. Layout undoes this.
    return {static_cast<UINT>(nID), lpszClass, lpszText, dwStyle, 0, {x, y, x + cx, y + cy}};
}

std::vector<CDialogItemTemplate> Items()
{
    // The two preview labels lack WS_VISIBLE because they share a place; ShowPreviewLabel shows
    // one and hides the other.
    std::vector<CDialogItemTemplate> items = {
        Item(IDC_SELECTED_SMALL, WC_STATIC, "", WS_VISIBLE, 14, 110, 64, 80),
        Item(IDC_SELECTED_LABEL, WC_STATIC, "", WS_VISIBLE | kCentredText, 14, 194, 64, 24),
        Item(IDC_SELECTED_LARGE, WC_STATIC, "", WS_VISIBLE, 86, 10, 160, 180),
        Item(IDC_ARROW_TEXT, WC_STATIC, "←", WS_VISIBLE | kCentredText, 252, 88, 20, 24),
        Item(IDC_PREVIEW_SMALL, VOCTRL_CLASSNAME, "", WS_VISIBLE, 278, 110, 64, 80),
        Item(IDC_PREVIEW_SLOT_LABEL, WC_STATIC, "", kCentredText, 278, 194, 64, 24),
        Item(IDC_PREVIEW_FILE_LABEL, WC_STATIC, "", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 278, 194, 232, 24),
        Item(IDC_PREVIEW_LARGE, VOCTRL_CLASSNAME, "", WS_VISIBLE, 350, 10, 160, 180),
        Item(IDC_FACE_GRID, VOCTRL_CLASSNAME, "", WS_VISIBLE | VOCF_NOTIFY, 10, 218, 504, 324),
        Item(IDC_LIST_TITLE, WC_STATIC, "顔ファイル一覧", WS_VISIBLE | kCentredText, 524, 10, 244, 24),
        Item(IDC_FACE_FILE_LIST, WC_LISTVIEW, "", kList, 524, 34, 244, 204),
    };
    // The remainder picks the column and the quotient the row: i = 3 gives ID 1204 at x = 524 +
    // 122 = 646, y = 248 + 30 = 278.
    for (int i = 0; i < 6; ++i)
        items.push_back(Item(IDC_PAGE_NEXT_SLOT + i, WC_BUTTON, kPagingTexts[i], kButton, kButtonLeft + 122 * (i % 2),
                             kPagingTop + kButtonPitch * (i / 2), 122, kButtonHeight));
    // The last one, i = 6, gets ID 1213, the button that ends editing, so the seven IDs from 1207
    // on must stay consecutive.
    for (int i = 0; i < 7; ++i)
        items.push_back(Item(IDC_MAKE_FACE_FILE + i, WC_BUTTON, kCommandTexts[i], kButton, kButtonLeft,
                             kCommandTop + kButtonPitch * i, 244, kButtonHeight));
    return items;
}

const CDialogTemplate& EditTemplate()
{
    // Static, because the registry is given its address and RegisterEditTemplate compares against
    // that same address.
    static const CDialogTemplate s_template{
        IDD_FACE_EDIT, "", WS_CHILD | WS_VISIBLE, 0, {FACE_EDIT_WIDTH, FACE_EDIT_HEIGHT}, nullptr, 0, Items()};
    return s_template;
}

std::vector<ControlLayoutEntry> Layout()
{
    std::vector<ControlLayoutEntry> layout;
    for (const CDialogItemTemplate& item : EditTemplate().items) {
        const RECT& rc = item.rc;
        layout.push_back({static_cast<int>(item.nID), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top});
    }
    // The closing entry with ID -1 tells readers of the bare pointer where the table ends, since
    // no count goes with it.
    layout.push_back({-1, 0, 0, 0, 0});
    return layout;
}

} // namespace

BOOL RegisterEditTemplate()
{
    RegisterDialogTemplate(&EditTemplate());
    // Comparing addresses rather than testing for null makes this FALSE when the ID leads to some
    // other template.
    return FindDialogTemplate(IDD_FACE_EDIT) == &EditTemplate();
}

const ControlLayoutEntry* GetEditLayout()
{
    static const std::vector<ControlLayoutEntry> s_layout = Layout();
    // The vector is built on the first call and never changed afterwards, so the pointer stays
    // good for the rest of the run.
    return s_layout.data();
}
