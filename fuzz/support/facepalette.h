// A face palette for the targets that map pictures onto it: entry i is (i, 255 − i, i / 2).
#pragma once

#include <string>

#include "platform/core/file.h"

class CDIBPal;

CDIBPal* FuzzFacePalette();
// Opens a file written by WriteFuzzFile for reading.
BOOL OpenFuzzFile(CFile& file, const std::string& path);
