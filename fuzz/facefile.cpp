// Face files: the validity test and the faces read into face-palette images.
#include "facedata/facefile.h"
#include "graphics/dib.h"
#include "support/facepalette.h"
#include "support/fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzFile("face.vx", data, size);
    CFile file;
    if (OpenFuzzFile(file, path))
        IsFaceFile(file);
    CDIB *pSmall = nullptr, *pLarge = nullptr;
    if (ReadFaceFile(path.c_str(), FuzzFacePalette(), pSmall, pLarge)) {
        pSmall->Release();
        pLarge->Release();
    }
    return 0;
}
