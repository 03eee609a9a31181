/*
 * Holds the constant tables that describe the face-file list's columns.
 */
#include "app/facefilecolumns.h"

const GAMECOLUMN g_aFaceFileColumns[3] = {
    {"ファイル名", 26, GAME_COLUMN_PLAIN},
    {"タイプ", 6, GAME_COLUMN_PLAIN},
    {"", 0, GAME_COLUMN_TEXT},
};

const GAMECOLUMNSETTABLE g_faceFileColumnSets{0, nullptr, 0, nullptr};
