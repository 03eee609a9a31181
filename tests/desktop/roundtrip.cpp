#include "desktop/roundtrip.h"

#include "app/resources/edittemplate.h"
#include "app/resources/facefiletemplate.h"
#include "platform/window/framework/view.h"

namespace {

// The crop frame starts at the picture's top left corner; the drag moves it by its own distance.
const CPoint kCropFrom(50, 50);
const CPoint kCropTo(90, 75);
// The first row of the face-file list (the only face file).
const CPoint kFirstListRow(60, 8);
// Grid cells are 72 × 108 pixels: the first and second cell of the top row.
const CPoint kFirstCell(36, 40);
const CPoint kSecondCell(108, 40);

} // namespace

const std::vector<CUserStep>& RoundTripSteps()
{
    static const std::vector<CUserStep> s_steps = {
        {.pszName = "page", .nID = IDC_PAGE_PREV_ROW},
        {.pszName = "select", .nID = IDC_FACE_GRID, .pt = kSecondCell},
        {.pszName = "open-picture", .nID = IDC_MAKE_FACE_FILE, .answers = {EAnswer::OpenPicture}},
        {.pszName = "drag-crop", .nID = AFX_IDW_PANE_FIRST, .pt = kCropFrom, .ptTo = kCropTo, .bThenIdle = true},
        {.pszName = "create", .window = EEditorWindow::FaceFile, .nID = IDC_FF_CREATE, .answers = {EAnswer::Ok}},
        {.pszName = "overwrite", .window = EEditorWindow::FaceFile, .nID = IDC_FF_CREATE,
         .answers = {EAnswer::Yes, EAnswer::Ok}},
        {.pszName = "end-face-files", .window = EEditorWindow::FaceFile, .nID = IDC_FF_END_FACE_FILES},
        {.pszName = "pick-file", .nID = IDC_FACE_FILE_LIST, .pt = kFirstListRow},
        {.pszName = "open-file", .nID = IDC_OPEN_FACE_FILE},
        {.pszName = "paste", .nID = IDC_PASTE},
        {.pszName = "select-second", .nID = IDC_FACE_GRID, .pt = kSecondCell},
        {.pszName = "paste-second", .nID = IDC_PASTE},
        {.pszName = "select-first", .nID = IDC_FACE_GRID, .pt = kFirstCell},
        {.pszName = "restore", .nID = IDC_RESTORE},
        {.pszName = "restore-all", .nID = IDC_RESTORE_ALL, .answers = {EAnswer::Yes}, .bThenIdle = true},
        // The restore-all button, disabled now, held the focus: the list takes it for the Escape.
        {.pszName = "focus-list", .nID = IDC_FACE_FILE_LIST, .pt = kFirstListRow},
    };
    return s_steps;
}

CSize RoundTripCrop() { return kCropTo - kCropFrom; }
