// Conversion between the game's Shift-JIS text (code page 932) and the program's UTF-8.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/cstring.h"

// Decodes up to n bytes, stopping at the first NUL. The user-defined area (lead bytes
// 0xF0-0xF9) becomes U+E000-U+E757, 188 characters per lead byte; undecodable bytes become
// U+FFFD.
CString Cp932ToUtf8(const char* bytes, size_t n);

// The inverse; U+E000-U+E757 go back to the user-defined area and characters that code page
// 932 cannot hold (or malformed UTF-8) become '?'.
std::string Utf8ToCp932(const CString& text);
