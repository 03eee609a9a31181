/*
 * Describes the face-file creation dialog in one constant table, from which both the dialog
 * template and the layout table are made. Items converts each row's position and size into the
 * edges a template needs, while Layout copies the places as they are and adds the end mark. A
 * control is therefore added or moved in the table alone. The template and the layout are built on
 * first use and kept in static objects, because callers hold pointers to them.
 */
#include "app/resources/facefiletemplate.h"

#include <vector>

#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/styles.h"
#include "ui/gamedlg.h"

namespace {

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD kRadio = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;

// The controls in creation order; the rectangles are the dialog's layout table.
struct CControl {
    // Kept as x, y, width and height, the form the layout table needs, so Layout can copy it
    // unchanged.
    ControlLayoutEntry place;
    LPCTSTR lpszClass;
    LPCTSTR lpszText;
    DWORD dwStyle;
};

// Row order matters for the radio buttons: WS_GROUP on the first starts their group, and the
// second follows without it, so that choosing one clears the other.
const CControl kControls[] = {
    {{IDC_FF_LOAD_PICTURE, 10, 10, 232, 24}, WC_BUTTON, "ビットマップを読み込む", kButton},
    {{IDC_FF_CROP_LEFT, 42, 40, 44, 54}, WC_BUTTON, "＜", kButton},
    {{IDC_FF_CROP_RIGHT, 166, 40, 44, 54}, WC_BUTTON, "＞", kButton},
    {{IDC_FF_CROP_UP, 90, 40, 72, 25}, WC_BUTTON, "∧", kButton},
    {{IDC_FF_CROP_DOWN, 90, 69, 72, 25}, WC_BUTTON, "∨", kButton},
    {{IDC_FF_DECORATION_TEXT, 39, 100, 58, 14}, WC_STATIC, "飾り", WS_VISIBLE | SS_LEFT | SS_NOPREFIX},
    {{IDC_FF_DECORATION_OFF, 97, 100, 58, 14}, WC_BUTTON, "なし", kRadio | WS_GROUP},
    {{IDC_FF_DECORATION_ON, 155, 100, 58, 14}, WC_BUTTON, "あり", kRadio},
    {{IDC_FF_NAME, 10, 120, 232, 24}, WC_EDIT, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL},
    {{IDC_FF_CREATE, 10, 150, 232, 24}, WC_BUTTON, "顔ファイルを作成する", kButton},
    {{IDC_FF_END_FACE_FILES, 10, 180, 232, 24}, WC_BUTTON, "顔ファイルの作成を終了する", kButton},
    {{IDC_FF_END_EDITING, 10, 210, 232, 24}, WC_BUTTON, "顔の編集を終了する", kButton},
};

std::vector<CDialogItemTemplate> Items()
{
    std::vector<CDialogItemTemplate> items;
    for (const CControl& control : kControls) {
        const ControlLayoutEntry& p = control.place;
        // The size becomes the right and bottom edges: the left crop button, 42, 40, 44, 54, is
        // stored as 42, 40, 86, 94.
        items.push_back({static_cast<UINT>(p.nID), control.lpszClass, control.lpszText, control.dwStyle, 0,
                         {p.x, p.y, p.x + p.cx, p.y + p.cy}});
    }
    return items;
}

const CDialogTemplate& FaceFileTemplate()
{
    // A popup with a dialog frame, not a child of the view as the edit dialog is. It is static
    // because its address is registered.
    static const CDialogTemplate s_template{IDD_FACE_FILE, "", WS_POPUP | WS_DLGFRAME, 0,
                                            {FACE_FILE_DLG_WIDTH, FACE_FILE_DLG_HEIGHT}, nullptr, 0, Items()};
    return s_template;
}

std::vector<ControlLayoutEntry> Layout()
{
    std::vector<ControlLayoutEntry> layout;
    for (const CControl& control : kControls)
        layout.push_back(control.place);
    // Readers stop at ID -1; without this entry they would run past the vector's end.
    layout.push_back({-1, 0, 0, 0, 0});
    return layout;
}

} // namespace

BOOL RegisterFaceFileTemplate()
{
    RegisterDialogTemplate(&FaceFileTemplate());
    // TRUE only if looking up the ID gives back this very object.
    return FindDialogTemplate(IDD_FACE_FILE) == &FaceFileTemplate();
}

const ControlLayoutEntry* GetFaceFileLayout()
{
    // Building the vector once keeps the returned pointer valid between calls.
    static const std::vector<ControlLayoutEntry> s_layout = Layout();
    return s_layout.data();
}
