// Code page 932 text: the input decoded as the game's text, and encoded as the program's UTF-8.
#include <string>

#include "platform/core/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString decoded = Cp932ToUtf8(reinterpret_cast<const char*>(data), size);
    Utf8ToCp932(decoded);
    Utf8ToCp932(CString(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
