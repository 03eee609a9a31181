// The columns of the face-file list: the catalogue of CFaceFileEntry's columns (the name, the
// type, an unnamed third) and the list's empty column-set table, which shows the name only.
#pragma once

#include "ui/gamecolumns.h"

extern const GAMECOLUMN g_aFaceFileColumns[3];
extern const GAMECOLUMNSETTABLE g_faceFileColumnSets;
