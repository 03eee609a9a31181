// The program's icon: a demo portrait's head, as a PNG (desktop entries) and as a C++ source of its
// pixels (the editor's windows).
#pragma once

#include <string>

bool WriteAppIconPng(const std::string& strPath);
bool WriteAppIconSource(const std::string& strPath);
