// Images read from BMP files, then written back out.
#include "graphics/dib.h"
#include "support/facepalette.h"
#include "support/fuzzfolder.h"

// Only an image that Read accepts reaches Write, so the writer is tried on headers and sizes taken
// from the input. modeCreate empties out.bmp each time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFile file;
    if (!OpenFuzzFile(file, WriteFuzzFile("image.bmp", data, size)))
        return 0;
    CDIB image;
    if (!image.Read(file))
        return 0;
    CFile out;
    if (out.Open((FuzzFolder() + "out.bmp").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        image.Write(out);
    return 0;
}
