// Dialog template 102: the face edit dialog that fills the main window in face-editing mode, and
// the places of its controls, which the dialog also lays out at initialisation.
#pragma once

#include "platform/core/types.h"

struct ControlLayoutEntry;

constexpr UINT IDD_FACE_EDIT = 102;
constexpr int FACE_EDIT_WIDTH = 778;
constexpr int FACE_EDIT_HEIGHT = 552;

// The selected slot: small face, large face, label; the preview's two labels.
constexpr int IDC_SELECTED_SMALL = 1101;
constexpr int IDC_SELECTED_LARGE = 1102;
constexpr int IDC_SELECTED_LABEL = 1103;
constexpr int IDC_PREVIEW_SLOT_LABEL = 1104;
constexpr int IDC_PREVIEW_FILE_LABEL = 1105;
constexpr int IDC_ARROW_TEXT = 1106;
constexpr int IDC_LIST_TITLE = 1107;
// Paging of the face grid.
constexpr int IDC_PAGE_NEXT_SLOT = 1201;   // "＜"
constexpr int IDC_PAGE_PREV_SLOT = 1202;   // "＞"
constexpr int IDC_PAGE_NEXT_ROW = 1203;    // "∧"
constexpr int IDC_PAGE_PREV_ROW = 1204;    // "∨"
constexpr int IDC_PAGE_NEXT_PAGE = 1205;   // "∧∧∧"
constexpr int IDC_PAGE_PREV_PAGE = 1206;   // "∨∨∨"
// Commands.
constexpr int IDC_MAKE_FACE_FILE = 1207;
constexpr int IDC_OPEN_FACE_FILE = 1208;
constexpr int IDC_TAKE_IN = 1209;
constexpr int IDC_PASTE = 1210;
constexpr int IDC_RESTORE = 1211;
constexpr int IDC_RESTORE_ALL = 1212;
constexpr int IDC_END_EDITING = 1213;
constexpr int IDC_FACE_FILE_LIST = 1601;
// The visual-object controls: the preview faces are 1701 and 1702 (IDC_PREVIEW_SMALL and
// IDC_PREVIEW_LARGE of the face slots), the face grid 1703.
constexpr int IDC_FACE_GRID = 1703;

// Registers template 102 once; TRUE when it is registered.
BOOL RegisterEditTemplate();
// The controls' rectangles in client pixels (x, y, width, height), ending with ID -1.
const ControlLayoutEntry* GetEditLayout();
