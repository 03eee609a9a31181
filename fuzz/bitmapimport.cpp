// Bitmap import of face-file mode: a user's picture (BMP, PNG or JPEG, told by its first bytes)
// decoded, then mapped onto the face palette (8-bit colour map or 24-bit colour groups) and enlarged.
#include "facedata/bitmapimport.h"
#include "facedata/picturefile.h"
#include "graphics/dib.h"
#include "support/facepalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedPicture picture;
    if (DecodePicture(data, size, picture) != PictureError::None)
        return 0;
    if (CDIB* pPicture = LoadPictureFile(picture, FuzzFacePalette(), nullptr))
        pPicture->Release();
    return 0;
}
