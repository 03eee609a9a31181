// quorvel-fuzz-seeds GAME OUT: small seed inputs for every fuzz target, cut from a demo game
// (GAME ends with a separator) or taken from the tests' BMP fixtures: OUT/TARGET/NAME.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "facedata/facefile.h"
#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "gamedata/packformat.h"
#include "gamedata/packstore.h"
#include "gamedata/packwriter.h"
#include "gamedata/scenario.h"
#include "gamedata/systemfile.h"
#include "graphics/dibprompt.h"
#include "platform/core/cp932.h"
#include "platform/core/datapath.h"
#include "platform/media/videowriter.h"
#include "support/bmpforms.h"

namespace {

using Bytes = std::vector<BYTE>;

// A file that cannot be opened reads as empty and raises no error, so callers that need the
// contents test the size, as CutBmp and WritePackSeeds do.
Bytes ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Remembers one result over all seeds: a failure sticks, later writes still go ahead, and main
// turns the flag into the exit status at the end.
class CSeedWriter {
public:
    explicit CSeedWriter(std::string out) : m_strOut(std::move(out)) {}
    // Creates the target's folder as a side effect, so the path can be handed straight to
    // functions that write their own file, such as WriteVideoFile or WritePicturePng. An existing
    // folder is left as it is; a folder that cannot be made throws.
    std::string PathOf(const std::string& target, const std::string& name) const
    {
        std::filesystem::create_directories(m_strOut + "/" + target);
        return m_strOut + "/" + target + "/" + name;
    }
    void Write(const std::string& target, const std::string& name, const void* data, size_t size)
    {
        std::ofstream file(PathOf(target, name), std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // A stream that failed to open is not good either, so the opening needs no test of its
        // own.
        m_bOk = m_bOk && file.good();
    }
    void Write(const std::string& target, const std::string& name, const Bytes& bytes)
    {
        Write(target, name, bytes.data(), bytes.size());
    }
    void Fail() { m_bOk = false; }
    bool Ok() const { return m_bOk; }

private:
    std::string m_strOut;
    bool m_bOk = true;
};

// A pack of the entries first .. first + count − 1 of a pack file's bytes; entries before first are
// kept as empty entries so that the kept ones stay at their numbers.
Bytes RepackEntries(Bytes pack, int first, int count)
{
    PackIndex index;
    // The last kept entry reads table position first + count as its end, so that position must lie
    // below nCount: with first 0 and count 4, nCount must be at least 5. A missing or unreadable
    // pack gives an empty result.
    if (!LocateEntries(pack.data(), static_cast<long long>(pack.size()), static_cast<long long>(pack.size()), &index) ||
        first + count >= index.nCount)
        return {};
    CPackWriter writer;
    for (int k = 0; k < first + count; ++k) {
        // Offsets count from nDataPos, and an entry ends where the next one starts. Before first
        // both ends are 0, which adds an entry of no bytes and keeps the numbering.
        const DWORD from = k < first ? 0 : OffsetAt(index.pTable, k), to = k < first ? 0 : OffsetAt(index.pTable, k + 1);
        writer.AddEntry(pack.data() + index.nDataPos + from, to - from);
    }
    return writer.GetBytes();
}

void WriteLE16(BYTE* p, WORD value)
{
    // Low byte first, whatever the byte order of the machine: 0x1234 is stored as 34 12.
    p[0] = static_cast<BYTE>(value);
    p[1] = static_cast<BYTE>(value >> 8);
}

// A bottom-up BMP of w × h pixels cut from the lower left of an 8-bit BMP: 8-bit with its colour
// table, or 24-bit through it.
Bytes CutBmp(const Bytes& source, int w, int h, int bits)
{
    // 54 bytes of headers and 256 colours of 4 bytes must be there before any of them is read; a
    // missing source file also ends here with an empty result.
    if (source.size() < 54 + 1024)
        return {};
    const DWORD sourceOff = ReadLE32(&source[10]);
    // BMP rows are padded to a multiple of 4 bytes, so a source 33 pixels wide takes 36 bytes a
    // row.
    const int sourceStride = (static_cast<int>(ReadLE32(&source[18])) + 3) & ~3;
    // Bytes of one output row, padded likewise: 33 pixels at 24 bits are 99 bytes, stored as 100;
    // 40 pixels at 8 bits need no padding.
    const int stride = (w * bits / 8 + 3) & ~3;
    // The pixels start at 1078 behind a colour table and at 54 without one.
    const DWORD off = 54 + (bits == 8 ? 1024 : 0);
    // The vector starts zeroed, and the header fields not set below rely on it: compression 0
    // means plain rows, and a colour count of 0 means the full 256 entries. Row padding stays 0
    // too.
    Bytes bmp(off + static_cast<size_t>(stride) * h);
    bmp[0] = 'B';
    bmp[1] = 'M';
    WriteLE32(&bmp[2], static_cast<DWORD>(bmp.size()));
    WriteLE32(&bmp[10], off);
    WriteLE32(&bmp[14], 40);
    WriteLE32(&bmp[18], static_cast<DWORD>(w));
    // A positive height marks the rows as stored bottom-up, which matches the copy order below.
    WriteLE32(&bmp[22], static_cast<DWORD>(h));
    WriteLE16(&bmp[26], 1);
    WriteLE16(&bmp[28], static_cast<WORD>(bits));
    if (bits == 8)
        std::copy_n(source.begin() + 54, 1024, bmp.begin() + 54);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Row 0 is the first row in the file, the lowest of a bottom-up picture, hence the
            // lower left corner. The access is bounds-checked: a source with too few pixel bytes
            // throws std::out_of_range.
            const BYTE index = source.at(sourceOff + static_cast<size_t>(y) * sourceStride + x);
            BYTE* pixel = &bmp[off + static_cast<size_t>(y) * stride + x * bits / 8];
            // A colour table entry holds blue, green, red and a spare byte, and a 24-bit pixel
            // holds the same first three in the same order. Index 5 therefore copies bytes 74 to
            // 76 of the source.
            if (bits == 8)
                *pixel = index;
            else
                std::copy_n(&source[54 + 4 * index], 3, pixel);
        }
    return bmp;
}

void WritePackSeeds(CSeedWriter& seeds, const std::string& game)
{
    seeds.Write("graphicspack", "main", RepackEntries(ReadAll(game + GetPackFileName(PACK_MAIN_RESIDENT)), 0, 4));
    // The first large faces and the first small faces, at their entry numbers in the face pack.
    const Bytes faces = ReadAll(game + GetPackFileName(PACK_FACES));
    // Data is kept for three entries, starting at the difference of the two IDs; all entries
    // before them stay in the table with no bytes.
    seeds.Write("graphicspack", "faces", RepackEntries(faces, FIRST_SMALL_FACE_ID - FIRST_LARGE_FACE_ID, 3));
    seeds.Write("palettepack", "P_MAIN.VX", ReadAll(game + PALETTE_PACK_NAME));
    // The pointers below reach into the face pack's data area, so a missing or short pack must
    // stop here.
    if (faces.size() < static_cast<size_t>(FACE_PACK_DATA_END))
        return seeds.Fail();
    const BYTE* pFirst = faces.data() + FACE_PACK_DATA_START;
    WriteFaceFileBits(seeds.PathOf("facefile", "slot1.vx").c_str(), pFirst + SmallFaceDataOffset(FACE_SLOT_FIRST),
                      pFirst + LargeFaceDataOffset(FACE_SLOT_FIRST), 0);
}

void WriteBitmapSeeds(CSeedWriter& seeds, const std::string& game)
{
    const Bytes background = ReadAll(game + "back800.vx");
    for (const char* target : {"bitmapimport", "dibfile"}) {
        seeds.Write(target, "small8.bmp", CutBmp(background, 40, 30, 8));
        seeds.Write(target, "small24.bmp", CutBmp(background, 33, 21, 24));
    }
    // The same small pictures as a paletted PNG, an RGB PNG and a JPEG stored turned (Exif 6).
    DecodedPicture small8, small24;
    const Bytes bmp8 = CutBmp(background, 40, 30, 8), bmp24 = CutBmp(background, 33, 21, 24);
    // The chain stops at the first failure, so both pictures are decoded before either is written,
    // and the order of the tests matters.
    if (DecodePicture(bmp8.data(), bmp8.size(), small8) != PictureError::None ||
        DecodePicture(bmp24.data(), bmp24.size(), small24) != PictureError::None ||
        !WritePicturePng(seeds.PathOf("bitmapimport", "small8.png").c_str(), small8) ||
        !WritePicturePng(seeds.PathOf("bitmapimport", "small24.png").c_str(), small24) ||
        !WritePictureJpeg(seeds.PathOf("bitmapimport", "small24.jpg").c_str(), small24, 80, 6))
        seeds.Fail();
    // Every other BMP form: 1, 2 and 4 bits, RLE8 and RLE4, 16 and 32 bits with masks, OS/2 headers.
    for (const BmpFormFixture& fixture : MakeBmpFormFixtures())
        seeds.Write("bitmapimport", fixture.name + ".bmp", fixture.bytes.data(), fixture.bytes.size());
}

// Two tiny movies: MJPEG (lossy, key frames) and raw frames.
void WriteVideoSeeds(CSeedWriter& seeds)
{
    // A ramp over the pixels that moves by 40 with each frame, so neighbouring frames differ.
    // Pixel 1 of frame 1 has the value 47 (0x2F) and becomes 0x2F5E8D; larger values carry into
    // the byte above.
    const auto paint = [](int n, std::vector<DWORD>& pixels) {
        for (size_t k = 0; k < pixels.size(); ++k)
            pixels[k] = static_cast<DWORD>((k * 7 + n * 40) & 0xFF) * 0x010203u;
    };
    if (!WriteVideoFile(seeds.PathOf("video", "mjpeg.avi").c_str(), CSize(32, 24), 4, 10, VideoCodec::Mjpeg, paint) ||
        !WriteVideoFile(seeds.PathOf("video", "raw.avi").c_str(), CSize(16, 12), 3, 10, VideoCodec::Raw, paint))
        seeds.Fail();
}

void WriteScenarioSeeds(CSeedWriter& seeds, const std::string& game)
{
    seeds.Write("scenario", SCENARIO_FILE_NAME, ReadAll(game + SCENARIO_FILE_NAME));
    COrvoData data;
    // No path is passed: the file is found through the folders main has set with SetDataFolders.
    if (!LoadScenario(data))
        return seeds.Fail();
    WriteSystemFile(seeds.PathOf("systemfile", SYSTEM_FILE_NAME).c_str());
    std::string names;
    // Joins the names of twelve consecutive slots without separators; slots that yield no name are
    // skipped.
    for (int slot = FACE_SLOT_FIRST; slot < FACE_SLOT_FIRST + 12; ++slot) {
        CString name;
        if (GetFaceOwnerName(static_cast<UINT>(slot), name))
            names += Utf8ToCp932(name);
    }
    seeds.Write("cp932", "names", names.data(), names.size());
}

void WriteTextSeeds(CSeedWriter& seeds, const std::string& game)
{
    // The Game value is the path from the command line, so the bytes of this seed differ from one
    // game folder to another.
    const std::string profile = "[Window]\nCQuorvelDlg Pos=6553849\n; kept\n[Settings]\nGame=" + game + "\n";
    seeds.Write("inifile", "Orvo.ini", profile.data(), profile.size());
    const std::string filters[] = {kImageFileFilter, "Windows / OS/2 ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)|*.bmp|全てのﾌｧｲﾙ|*.*||"};
    // The bound must match the length of filters; the seeds are named filter0 and filter1.
    for (int k = 0; k < 2; ++k)
        seeds.Write("filefilter", "filter" + std::to_string(k), filters[k].data(), filters[k].size());
}

} // namespace

// Exits with 2 for wrong arguments, 1 when a seed failed and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAME/ OUT\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    // Must come before WriteScenarioSeeds, which loads the scenario by way of these folders.
    SetDataFolders(game.c_str(), game.c_str());
    CSeedWriter seeds(argv[2]);
    WritePackSeeds(seeds, game);
    WriteBitmapSeeds(seeds, game);
    WriteScenarioSeeds(seeds, game);
    WriteTextSeeds(seeds, game);
    WriteVideoSeeds(seeds);
    if (!seeds.Ok()) {
        std::fprintf(stderr, "%s: cannot make every seed from %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
