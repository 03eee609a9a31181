// Dialog template 104: the face-file creation dialog of face-file mode, and the places of its
// controls, which the dialog also lays out at initialisation.
#pragma once

#include "platform/core/types.h"

struct ControlLayoutEntry;

constexpr UINT IDD_FACE_FILE = 104;
constexpr int FACE_FILE_DLG_WIDTH = 252;
constexpr int FACE_FILE_DLG_HEIGHT = 242;

constexpr int IDC_FF_DECORATION_TEXT = 1102; // "飾り"
constexpr int IDC_FF_LOAD_PICTURE = 1201;
// Moving the crop by one pixel: left, right, up, down.
constexpr int IDC_FF_CROP_LEFT = 1202;
constexpr int IDC_FF_CROP_RIGHT = 1203;
constexpr int IDC_FF_CROP_UP = 1204;
constexpr int IDC_FF_CROP_DOWN = 1205;
constexpr int IDC_FF_CREATE = 1206;
constexpr int IDC_FF_END_FACE_FILES = 1207;
constexpr int IDC_FF_END_EDITING = 1208;
constexpr int IDC_FF_DECORATION_OFF = 1301;
constexpr int IDC_FF_DECORATION_ON = 1302;
constexpr int IDC_FF_NAME = 1451;

// Registers template 104 once; TRUE when it is registered.
BOOL RegisterFaceFileTemplate();
// The controls' rectangles in client pixels (x, y, width, height), ending with ID -1.
const ControlLayoutEntry* GetFaceFileLayout();
