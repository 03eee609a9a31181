// Making the face-file picture of a 12-megapixel photo as `quorvel-faces make` and the editor do
// (read the file, decode it, map it onto the face palette into the picture): as a plain 24-bit BMP
// and as a JPEG, each beside reading the file's bytes alone, the least any reader does.
#include <benchmark/benchmark.h>

#include "facedata/bitmapimport.h"
#include "facedata/faceimage.h"
#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "support/photopicture.h"
#include "support/picturebytes.h"
#include "support/tempdir.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

// The photo written once as both files, and the face palette.
struct PhotoFiles {
    TempDir dir{MemoryTempBase()};
    std::string bmp = dir.file("photo.bmp"), jpeg = dir.file("photo.jpg");
    CDIBPal palette;
    PhotoFiles()
    {
        DecodedPicture photo;
        photo.nWidth = kWidth, photo.nHeight = kHeight, photo.nBitCount = 24;
        photo.rows = MakePhotoPicture(kWidth, kHeight, 1);
        WriteFileBytes(bmp, BmpBytes(photo));
        WritePictureJpeg(jpeg.c_str(), photo, 90);
        CreateFaceLikePalette(palette, 1);
    }
};

PhotoFiles& Files()
{
    static PhotoFiles files;
    return files;
}

enum class Stage { FileBytes, Decode, Picture };

template <bool Jpeg, Stage stage>
void ReadPhoto(benchmark::State& state)
{
    const std::string& path = Jpeg ? Files().jpeg : Files().bmp;
    for (auto _ : state) {
        if (stage == Stage::FileBytes) {
            benchmark::DoNotOptimize(ReadFileBytes(path).data());
            continue;
        }
        DecodedPicture picture;
        if (ReadPictureFile(path.c_str(), picture) != PictureError::None) {
            state.SkipWithError("cannot read the photo");
            return;
        }
        if (stage == Stage::Picture) {
            CDIB* pPicture = LoadPictureFile(picture, &Files().palette, nullptr);
            benchmark::DoNotOptimize(pPicture->GetBits());
            pPicture->Release();
        }
    }
}

}  // namespace

BENCHMARK(ReadPhoto<false, Stage::FileBytes>)->Name("Picture12MP/bmp24_file_bytes")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<false, Stage::Decode>)->Name("Picture12MP/bmp24_read")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<false, Stage::Picture>)->Name("Picture12MP/bmp24_picture")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<true, Stage::FileBytes>)->Name("Picture12MP/jpeg_file_bytes")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<true, Stage::Decode>)->Name("Picture12MP/jpeg_decode")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<true, Stage::Picture>)->Name("Picture12MP/jpeg_picture")->Unit(benchmark::kMillisecond);
