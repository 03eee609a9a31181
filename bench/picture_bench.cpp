// Reading a 12-megapixel photo and mapping it onto the face palette: as a JPEG (decode, mapping)
// beside the same picture as a plain 24-bit bitmap through the same path.
#include <benchmark/benchmark.h>

#include "facedata/bitmapimport.h"
#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "support/photopicture.h"
#include "support/picturebytes.h"
#include "support/tempdir.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

// The photo written once as both files.
struct PhotoFiles {
    TempDir dir{MemoryTempBase()};
    std::string bmp = dir.file("photo.bmp"), jpeg = dir.file("photo.jpg");
    PhotoFiles()
    {
        DecodedPicture photo;
        photo.nWidth = kWidth, photo.nHeight = kHeight, photo.nBitCount = 24;
        photo.rows = MakePhotoPicture(kWidth, kHeight, 1);
        WriteFileBytes(bmp, BmpBytes(photo));
        WritePictureJpeg(jpeg.c_str(), photo, 90);
    }
};

const PhotoFiles& Files()
{
    static const PhotoFiles files;
    return files;
}

template <bool Jpeg, bool Map>
void ReadPhoto(benchmark::State& state)
{
    const std::string& path = Jpeg ? Files().jpeg : Files().bmp;
    const FacePaletteColours palette = MakeFaceLikePalette(1);
    for (auto _ : state) {
        DecodedPicture picture;
        if (ReadPictureFile(path.c_str(), picture) != PictureError::None) {
            state.SkipWithError("cannot read the photo");
            return;
        }
        std::vector<BYTE> rows;
        if (Map)
            MapPictureRows(picture, palette, nullptr, rows);
        benchmark::DoNotOptimize(rows.data());
    }
}

}  // namespace

BENCHMARK(ReadPhoto<true, true>)->Name("Picture12MP/jpeg_decode_and_map")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<false, true>)->Name("Picture12MP/bmp24_read_and_map")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<true, false>)->Name("Picture12MP/jpeg_decode_only")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPhoto<false, false>)->Name("Picture12MP/bmp24_read_only")->Unit(benchmark::kMillisecond);
