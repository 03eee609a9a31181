// File-dialog filter strings ("description|pattern;pattern|...||"): split into their pairs and
// each pair's patterns matched against a few names.
#include <string>

#include "platform/window/dialogs/filedialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string filter(reinterpret_cast<const char*>(data), size);
    for (const CFileFilter& pair : CFileDialog::ParseFilter(filter.c_str()))
        for (const char* name : {"FACE.BMP", "顔.vx", "a", ""})
            CFileDialog::MatchesPatterns(name, pair.strPatterns);
    return 0;
}
