/*
 * Generates the demo game folder: palettes, graphics packs, scenario, background, movie and sample
 * pictures. GenerateDemoGame makes the palettes first, because the faces are painted once and
 * matched to the face palette before any pack is written. WritePack then walks a pack's ids and
 * takes the pixels from those faces or from PaintGameImage. Sample portraits use the same face
 * painter but a colour cube palette of their own. Results are combined so that one failure makes
 * the final answer false.
 */
#include "demogame.h"

#include <filesystem>

#include "bmpfile.h"
#include "demomovie.h"
#include "demopalettes.h"
#include "facepainter.h"
#include "gameimages.h"
#include "gamedata/demoscenario.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packtable.h"
#include "gamedata/packwriter.h"
#include "scenery.h"

namespace {

constexpr int kLargeWidth = 160, kLargeHeight = 180, kSmallWidth = 64, kSmallHeight = 80;

// Both lists are indexed by face slot, and aSmall[slot] is cut from aLarge[slot].
struct FaceSet {
    std::vector<std::vector<BYTE>> aLarge;
    std::vector<std::vector<BYTE>> aSmall;
};

FaceSet PaintFaces(const Palette256& facePalette)
{
    // Starts at entry 1, so no face pixel gets index 0. One matcher serves all slots, and colours
    // found for one face speed up the next.
    CColourMatcher matcher(facePalette, 1);
    FaceSet faces;
    RgbCanvas canvas(kLargeWidth, kLargeHeight);
    for (int slot = 0; slot < FACE_SLOT_COUNT; ++slot) {
        PaintFace(MakeFaceLook(slot, IsDemoFaceFemale(slot)), 1.0f, 0.0f, canvas);
        faces.aLarge.push_back(matcher.Map(canvas, 6.0f));
        // Cuts from the finished indices, so the small face has the same palette entries and needs
        // no second matching.
        faces.aSmall.push_back(CutSmallFace(faces.aLarge.back()));
    }
    return faces;
}

// Returns null for an id that is not a face. The pointer leads into faces and is good only while
// that set lives.
const std::vector<BYTE>* FaceOf(const FaceSet& faces, int id)
{
    if (id >= FIRST_LARGE_FACE_ID && id < FIRST_SMALL_FACE_ID) return &faces.aLarge[id - FIRST_LARGE_FACE_ID];
    if (id >= FIRST_SMALL_FACE_ID && id < FIRST_SMALL_FACE_ID + FACE_SLOT_COUNT)
        return &faces.aSmall[id - FIRST_SMALL_FACE_ID];
    return nullptr;
}

BOOL WritePack(const std::string& folder, int pack, const FaceSet& faces)
{
    CPackWriter writer;
    // Every id adds one entry in ascending order, so an entry's position is its id minus the
    // pack's first id.
    for (int id = GetPackFirstId(pack); id < GetPackEndId(pack); ++id) {
        const std::vector<BYTE>* face = FaceOf(faces, id);
        const std::vector<BYTE> pixels = face ? *face : PaintGameImage(id);
        writer.AddEntry(pixels.data(), pixels.size());
    }
    return writer.WriteFile((folder + GetPackFileName(pack)).c_str());
}

BOOL WritePalettePack(const std::string& folder, const std::vector<Palette256>& palettes)
{
    CPackWriter writer;
    for (const Palette256& palette : palettes) {
        std::vector<BYTE> entry;
        // Four bytes per colour, 1024 per palette; the fourth is 4 for entries 10 to 245 and 0 for
        // the ten at either end.
        for (int i = 0; i < 256; ++i)
            entry.insert(entry.end(), {palette[i].r, palette[i].g, palette[i].b, BYTE(i >= 10 && i <= 245 ? 4 : 0)});
        writer.AddEntry(entry.data(), entry.size());
    }
    return writer.WriteFile((folder + "P_MAIN.VX").c_str());
}

// A palette of a 6 x 6 x 6 colour cube and a grey ramp, as ordinary 8-bit pictures have.
Palette256 CubePalette()
{
    Palette256 palette{};
    // The index is 36r + 6g + b with steps of 0 - 5: entry 100 has steps 2, 4, 4 and becomes (102,
    // 204, 204).
    for (int i = 0; i < 216; ++i)
        palette[i] = {static_cast<BYTE>(i / 36 * 51), static_cast<BYTE>(i / 6 % 6 * 51), static_cast<BYTE>(i % 6 * 51)};
    // Forty greys from 0 at entry 216 to 255 at entry 255.
    for (int i = 216; i < 256; ++i) palette[i] = {BYTE((i - 216) * 255 / 39), BYTE((i - 216) * 255 / 39), BYTE((i - 216) * 255 / 39)};
    return palette;
}

// A portrait with film grain, so that it has many colours like a photograph.
RgbCanvas PhotoPortrait(int slot, int width, int height, float scale, float left)
{
    RgbCanvas canvas(width, height);
    PaintFace(MakeFaceLook(slot, slot % 2 == 1), scale, left, canvas);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Gives -6 to 6, the same on every run because it depends only on position and slot.
            const float grain = static_cast<float>(Hash(x, y, slot) % 13) - 6.0f;
            Rgb& c = canvas.At(x, y);
            c = {c.r + grain, c.g + grain * 0.8f, c.b + grain * 1.2f};
        }
    return canvas;
}

BOOL WriteSamples(const std::string& folder)
{
    const std::string samples = folder + "Samples/";
    std::error_code ec;
    // The error code is not examined; if the folder cannot be made, opening the first file in it
    // fails and the function returns false.
    std::filesystem::create_directories(samples, ec);
    const Palette256 cube = CubePalette();
    CColourMatcher matcher(cube, 0);
    const RgbCanvas photo = PhotoPortrait(101, 400, 480, 2.5f, 0.0f);
    const RgbCanvas small = PhotoPortrait(233, 120, 150, 0.8f, 5.0f);
    // The scale fits 180 face rows into 80 pixels. The 64 columns then span 144 of the face's 160,
    // and the offset of 8 centres them.
    const RgbCanvas tiny = PhotoPortrait(58, kSmallWidth, kSmallHeight, 80.0f / 180.0f, 8.0f);
    return WriteBmp24((samples + "portrait_photo.bmp").c_str(), photo) &&
           WriteBmp8((samples + "portrait_small.bmp").c_str(), small.nWidth, small.nHeight, matcher.Map(small, 20.0f), cube) &&
           WriteBmp8((samples + "portrait_64x80.bmp").c_str(), tiny.nWidth, tiny.nHeight, matcher.Map(tiny, 20.0f), cube);
}

}  // namespace

// Expects rows of 160 indices and at least 150 rows, since the bottom row is read from source row
// 149.
std::vector<BYTE> CutSmallFace(const std::vector<BYTE>& large)
{
    std::vector<BYTE> small(kSmallWidth * kSmallHeight);
    for (int row = 0; row < kSmallHeight; ++row) {
        const int fromBottom = kSmallHeight - 1 - row;
        // Integer division drops every third row, counted from the bottom: 149, 148, 146, 145 and
        // so on up to 31. Columns work alike from the left: 32, 33, 35, 36.
        const int source = 149 - 3 * fromBottom / 2;
        for (int col = 0; col < kSmallWidth; ++col)
            small[row * kSmallWidth + col] = large[source * kLargeWidth + 32 + 3 * col / 2];
    }
    return small;
}

BOOL GenerateDemoGame(const std::string& folder)
{
    // File names are appended by plain concatenation, so the slash must be there; an empty folder
    // stays empty and means the current directory.
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const std::vector<Palette256> palettes = MakeGamePalettes();
    const FaceSet faces = PaintFaces(palettes[FACE_PALETTE_NUMBER]);
    BOOL ok = WritePalettePack(base, palettes);
    // The call stands left of && so that later packs are still written after one has failed; the
    // steps below keep this order too.
    for (int pack = PACK_MAIN; pack < PACK_COUNT; ++pack) ok = WritePack(base, pack, faces) && ok;
    const Scenery scenery = PaintScenery();
    ok = WriteDemoScenario(base.c_str()) && ok;
    ok = WriteBmp8((base + "back800.vx").c_str(), SCENERY_WIDTH, SCENERY_HEIGHT, scenery.aIndices, scenery.palette) && ok;
    ok = WriteDemoMovie(base + "Samples/") && ok;
    return WriteSamples(base) && ok;
}
