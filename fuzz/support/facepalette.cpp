/*
 * Supplies the face targets with one made-up palette and with read access to their scratch files.
 */
#include "support/facepalette.h"

#include <array>

#include "facedata/faceimage.h"
#include "graphics/dibpal.h"

CDIBPal* FuzzFacePalette()
{
    // Built on the first call and shared by all later ones, so callers must not delete it. Entry
    // 200 is (200, 55, 100); the fourth byte stays 0.
    static CDIBPal* pPalette = [] {
        std::array<BYTE, 1024> entries{};
        for (int i = 0; i < 256; ++i) {
            entries[4 * i] = static_cast<BYTE>(i);
            entries[4 * i + 1] = static_cast<BYTE>(255 - i);
            entries[4 * i + 2] = static_cast<BYTE>(i / 2);
        }
        auto* palette = new CDIBPal;
        CreateFacePalette(*palette, entries.data());
        return palette;
    }();
    return pPalette;
}

BOOL OpenFuzzFile(CFile& file, const std::string& path)
{
    return file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary);
}
