// Opening a 12-megapixel phone photo (4000 x 3000 JPEG) in face-file mode: read, decode and make the
// face-palette picture at the reduction that fits the game's screen (1/5: averaged, then 480,000
// pixels mapped) beside the same at 1/1 (all 12 million pixels mapped).
#include <benchmark/benchmark.h>

#include "facedata/faceimage.h"
#include "facedata/picturefile.h"
#include "facedata/picturereduce.h"
#include "facedata/picturewriter.h"
#include "facedata/reductionfactor.h"
#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "support/photopicture.h"
#include "support/tempdir.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000;

// The photo written once, and a face-like palette.
struct PhoneFixture {
    TempDir dir{MemoryTempBase()};
    std::string jpeg = dir.file("phone.jpg");
    CDIBPal palette;
    PhoneFixture()
    {
        WritePictureJpeg(jpeg.c_str(), MakePhoto(kWidth, kHeight, 1), 90);
        CreateFaceLikePalette(palette, 1);
    }
};

PhoneFixture& Fixture()
{
    static PhoneFixture fixture;
    return fixture;
}

template <bool Fit>
void OpenPhone(benchmark::State& state)
{
    PhoneFixture& fixture = Fixture();
    for (auto _ : state) {
        DecodedPicture picture;
        if (ReadPictureFile(fixture.jpeg.c_str(), picture) != PictureError::None) {
            state.SkipWithError("cannot read the photo");
            return;
        }
        const int nReduction = Fit ? GetFitReduction(picture.nWidth, picture.nHeight) : 1;
        CDIB* pPicture = LoadReducedPicture(picture, nReduction, &fixture.palette, nullptr);
        benchmark::DoNotOptimize(pPicture->GetBits());
        pPicture->Release();
    }
}

}  // namespace

BENCHMARK(OpenPhone<true>)->Name("Phone12MP/open_at_fitting_reduction")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPhone<false>)->Name("Phone12MP/open_whole")->Unit(benchmark::kMillisecond);
