// Bitmap import of face-file mode: the header check, then the picture loaded and mapped onto the
// face palette (8-bit colour map or 24-bit colour groups) and enlarged.
#include "facedata/bitmapimport.h"
#include "graphics/dib.h"
#include "support/facepalette.h"
#include "support/fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFile file;
    BITMAPINFOHEADER info;
    if (!OpenFuzzFile(file, WriteFuzzFile("picture.bmp", data, size)) || !CheckBitmapHeader(file, info))
        return 0;
    if (CDIB* pPicture = LoadPictureFile(file, info, FuzzFacePalette(), nullptr))
        pPicture->Release();
    return 0;
}
