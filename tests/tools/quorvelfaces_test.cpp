/*
 * Runs the quorvel-faces tool on a generated demo game and judges it by its exit codes, its error
 * text and the bytes of the files it writes. One temporary folder, one game and one snapshot of
 * the untouched face pack serve the whole suite, so a test that pastes into the pack has to
 * restore it before it ends. Runs go mostly through Faces(), which supplies the game folder; 0
 * means success, 1 a well-formed command that failed, and 2 misuse. The make tests share one
 * method: two inputs that should give the same face are both run through the tool and the
 * resulting files compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "facedata/facefile.h"
#include "facedata/facelayout.h"
#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "platform/core/datapath.h"
#include "support/areaaverage.h"
#include "support/bmpforms.h"
#include "support/photopicture.h"
#include "support/picturebytes.h"
#include "support/runtool.h"
#include "support/tempdir.h"

namespace {

// The members are static because the demo game is generated once for the suite, not once per test.
// File names in the shared folder are therefore shared too: a test that expects a file to be
// absent relies on no other test having written that name.
class QuorvelFaces : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new TempDir(MemoryTempBase());
        ASSERT_EQ(RunTool("quorvel-demo-game", {Game()}), 0);
        // The paste test looks for the backup file in this folder.
        std::filesystem::create_directories(Game() + "QUILLBAY");
        // Taken before any test runs, so it is the reference for what a restore has to bring back,
        // byte for byte.
        s_pOriginalPack = new std::string(ReadFileBytes(Game() + FACE_PACK_NAME));
    }
    static void TearDownTestSuite()
    {
        delete s_pOriginalPack;
        delete s_pDir;
    }
    static std::string Game() { return s_pDir->folder() + "game/"; }
    // Returns the tool's exit code. The arguments are taken by value, so putting --game in front
    // of them leaves the caller's vector as it was, and a test may reuse it.
    static int Faces(std::vector<std::string> args, const std::string& errPath = "")
    {
        args.insert(args.begin(), {"--game", Game()});
        return RunTool("quorvel-faces", args, errPath);
    }

    static TempDir* s_pDir;
    static std::string* s_pOriginalPack;
};

TempDir* QuorvelFaces::s_pDir = nullptr;
std::string* QuorvelFaces::s_pOriginalPack = nullptr;

// The face file's rows, bottom row first, as the face pack holds them: top row first.
std::string TopRowFirst(const std::string& rows, int width, int height)
{
    std::string flipped;
    // Starts at the last stored row and walks back to the first. With a width of 4 and a height of
    // 3 the pieces come from offsets 8, 4 and 0. Only width × height bytes are read, so a longer
    // input is harmless.
    for (int k = height - 1; k >= 0; --k) flipped += rows.substr(static_cast<size_t>(k) * width, width);
    return flipped;
}

} // namespace

// Follows one slot through paste and restore, then does the same for two slots with restore-all.
// Both the pack and the backup must end in the state they have when nothing is pasted.
TEST_F(QuorvelFaces, MakePasteRestoreLeavesThePackAndBackupAsTheyWere)
{
    const std::string faceFile = s_pDir->file("photo.vx");
    ASSERT_EQ(Faces({"make", Game() + "Samples/portrait_photo.bmp", faceFile, "--at", "120,80", "--decoration"}), 0);
    const std::string face = ReadFileBytes(faceFile);
    ASSERT_EQ(face.size(), FACE_FILE_SIZE);

    // The command line takes the number 300, while the offsets into the pack are worked out from
    // the slot, so the number has to be converted first.
    const int slot = SlotFromNumber(300);
    ASSERT_EQ(Faces({"paste", faceFile, "300"}), 0);
    const std::string pasted = ReadFileBytes(Game() + FACE_PACK_NAME);
    // In the face file the small face starts after 8 bytes and the large face follows it directly;
    // in the pack the two lie at separate offsets from the start of the data. Comparing inside
    // EXPECT_TRUE keeps a failure from printing whole binary images.
    EXPECT_TRUE(pasted.substr(FACE_PACK_DATA_START + SmallFaceDataOffset(slot), SMALL_FACE_SIZE) ==
                TopRowFirst(face.substr(8, SMALL_FACE_SIZE), SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT));
    EXPECT_TRUE(pasted.substr(FACE_PACK_DATA_START + LargeFaceDataOffset(slot), LARGE_FACE_SIZE) ==
                TopRowFirst(face.substr(8 + SMALL_FACE_SIZE), LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT));
    const std::string backupPath = Game() + "QUILLBAY/" + FACE_BACKUP_NAME;
    // The backup opens with one flag byte per slot, and pasting sets the flag of the slot it
    // replaced.
    EXPECT_EQ(ReadFileBytes(backupPath)[GetSlotIndex(slot)], 1);

    ASSERT_EQ(Faces({"restore", "300"}), 0);
    EXPECT_TRUE(ReadFileBytes(Game() + FACE_PACK_NAME) == *s_pOriginalPack);
    // After a restore the backup holds cleared flags for the full slot count, followed by the face
    // data of the original pack. The count is given explicitly because a string built from a
    // literal would stop at its first zero byte.
    const std::string expectedBackup =
        std::string(FACE_SLOT_COUNT, '\0') + s_pOriginalPack->substr(FACE_PACK_DATA_START, FACE_DATA_SIZE);
    EXPECT_TRUE(ReadFileBytes(backupPath) == expectedBackup);

    // 1 and 746 are the lowest and highest numbers accepted; the misuse test shows 0 and 747
    // refused. Pasting at both ends shows that restore-all covers the full range.
    ASSERT_EQ(Faces({"paste", faceFile, "1"}), 0);
    ASSERT_EQ(Faces({"paste", faceFile, "746"}), 0);
    ASSERT_EQ(Faces({"restore-all"}), 0);
    EXPECT_TRUE(ReadFileBytes(Game() + FACE_PACK_NAME) == *s_pOriginalPack);
    EXPECT_TRUE(ReadFileBytes(backupPath) == expectedBackup);
}

TEST_F(QuorvelFaces, MisuseAndErrors)
{
    // Misuse, a slot number out of range included, exits 2 with the usage.
    const std::string err = s_pDir->file("err.txt");
    // In order: no command, a number below and one above the range, a number that is not numeric,
    // a take without its output file, and an unknown option.
    const std::vector<std::string> misuses[] = {
        {}, {"restore", "0"}, {"restore", "747"}, {"paste", "x.vx", "one"}, {"take", "1"}, {"list", "--bogus"}};
    for (const auto& args : misuses) {
        EXPECT_EQ(Faces(args, err), 2) << args.size();
        EXPECT_NE(ReadFileBytes(err).find("usage: quorvel-faces"), std::string::npos) << args.size();
    }
    // From here on the commands are well formed and fail on what they find, so the exit code is 1
    // and not 2. The same game file is refused both as a face file and as a picture.
    EXPECT_EQ(Faces({"restore", "12"}), 1);  // the game's own faces
    EXPECT_EQ(Faces({"paste", Game() + "P_MAIN.VX", "1"}), 1);
    EXPECT_EQ(Faces({"make", Game() + "P_MAIN.VX", s_pDir->file("x.vx")}), 1);
    // Calls RunTool directly, because Faces() would put the fixture's own game folder in front.
    EXPECT_EQ(RunTool("quorvel-faces", {"--game", s_pDir->file("nowhere"), "take", "1", s_pDir->file("y.vx")}), 1);
}

TEST_F(QuorvelFaces, PngJpegAndV5SamplesMakeTheFaceFileOfTheBitmap)
{
    const std::string samples = Game() + "Samples/";
    const auto make = [&](const std::string& picture) {
        const std::string out = s_pDir->file("made.vx");
        // The output name is reused, so the old file is removed first; otherwise a run that wrote
        // nothing would be compared with the bytes of the previous one.
        std::filesystem::remove(out);
        EXPECT_EQ(Faces({"make", picture, out, "--at", "120,80"}), 0) << picture;
        return ReadFileBytes(out);
    };
    const struct {
        const char* picture;
        const char* bitmap;
    } same[] = {{"portrait_photo.png", "portrait_photo.bmp"},
                {"portrait_small.png", "portrait_small.bmp"},
                {"portrait_photo_v5.bmp", "portrait_photo.bmp"}};
    for (const auto& c : same) {
        const std::string face = make(samples + c.picture);
        EXPECT_EQ(face.size(), FACE_FILE_SIZE) << c.picture;
        EXPECT_TRUE(face == make(samples + c.bitmap)) << c.picture;
    }
    // A JPEG gives the face file of its decoded pixels stored as a plain bitmap; the one stored
    // turned with an Exif orientation decodes upright, near the bitmap it was made from.
    DecodedPicture bitmap;
    // The decoded bitmap is the yardstick for the JPEG pictures in the loop below.
    ASSERT_EQ(ReadPictureFile((samples + "portrait_photo.bmp").c_str(), bitmap), PictureError::None);
    for (const char* name : {"portrait_photo.jpg", "portrait_photo_exif.jpg"}) {
        DecodedPicture decoded;
        ASSERT_EQ(ReadPictureFile((samples + name).c_str(), decoded), PictureError::None) << name;
        // Width and height are asserted, not just expected, because the sum below walks both
        // pictures with one index. For the turned picture this also shows that its sides were
        // swapped back.
        ASSERT_EQ(decoded.nWidth, bitmap.nWidth) << name;
        ASSERT_EQ(decoded.nHeight, bitmap.nHeight) << name;
        long long nDifference = 0;
        for (size_t i = 0; i < decoded.rows.size(); ++i) nDifference += std::abs(decoded.rows[i] - bitmap.rows[i]);
        // The mean difference per stored byte, rounded down by the integer division: a sum of
        // 2,999 over 1,000 bytes gives 2 and passes, while 3,000 gives 3 and fails.
        EXPECT_LT(nDifference / static_cast<long long>(decoded.rows.size()), 3) << name;
        const std::string plain = s_pDir->file("decoded.bmp");
        WriteFileBytes(plain, BmpBytes(decoded));
        // Lossy decoding rules out an exact match with the original bitmap, so the exact
        // comparison is made with the JPEG's own decoded pixels.
        EXPECT_TRUE(make(samples + name) == make(plain)) << name;
    }
}

TEST_F(QuorvelFaces, EveryBmpFormMakesTheFaceFileOfItsPixelsSavedPlain)
{
    const auto make = [&](const std::string& bytes, const std::string& name) {
        // Both files are named after the fixture, so the \"-plain\" run writes beside the first
        // one and does not overwrite it.
        const std::string picture = s_pDir->file(name + ".bmp"), out = s_pDir->file(name + ".vx");
        WriteFileBytes(picture, bytes);
        EXPECT_EQ(Faces({"make", picture, out}), 0) << name;
        return ReadFileBytes(out);
    };
    for (const BmpFormFixture& fixture : MakeBmpFormFixtures()) {
        const std::string face = make(fixture.bytes, fixture.name);
        EXPECT_EQ(face.size(), FACE_FILE_SIZE) << fixture.name;
        // The expected face comes from the tool as well, fed with the fixture's known pixels in
        // plain form, so a difference points at how the special form was read.
        EXPECT_TRUE(face == make(BmpBytes(fixture.picture), fixture.name + "-plain")) << fixture.name;
    }
}

TEST_F(QuorvelFaces, RefusalsSayWhatIsWrongAndHelpIsNoMisuse)
{
    const std::string err = s_pDir->file("err.txt"), out = s_pDir->file("out.txt");
    // 5 × 3 bitmaps of 8 bits: run-length encoded with a run of six pixels that leaves the bottom
    // row; 3 bits per pixel; and 16 bits with a red mask of two runs of bits.
    const struct {
        // The two uncompressed cases carry as many pixel bytes as their headers call for, so it is
        // the header that is refused and not a short file: 5 pixels of 3 bits pad to 4 bytes,
        // times 3 rows is 12; 5 pixels of 2 bytes pad to 12, times 3 is 36. The red mask 0x7C1F
        // covers bits 0 to 4 and 10 to 14.
        const char* name;
        std::string bytes;
        const char* reason;
    } refused[] = {
        {"rle.bmp", BmpFile({.nWidth = 5, .nHeight = 3, .nCompression = BI_RLE8}, FixtureTable(256), HexBytes("0601 0001")),
         "is a bitmap whose compressed pixels are damaged"},
        {"3bit.bmp", BmpFile({.nWidth = 5, .nHeight = 3, .nBitCount = 3}, FixtureTable(8), std::string(12, '\0')),
         "is a bitmap of other than 1, 2, 4, 8, 16, 24 or 32 bits per pixel"},
        {"masks.bmp",
         BmpFile({.nWidth = 5, .nHeight = 3, .nBitCount = 16, .nCompression = BI_BITFIELDS, .masks = {0x7C1F, 0x3E0, 0}}, "",
                 std::string(36, '\0')),
         "is a bitmap whose header no picture can have"},
    };
    for (const auto& c : refused) {
        WriteFileBytes(s_pDir->file(c.name), c.bytes);
        EXPECT_EQ(Faces({"make", s_pDir->file(c.name), s_pDir->file("x.vx")}, err), 1) << c.name;
        // The whole error output is compared, so a refusal has to be this single line, without the
        // usage text.
        EXPECT_EQ(ReadFileBytes(err), "quorvel-faces: " + s_pDir->file(c.name) + " " + c.reason + "\n") << c.name;
        EXPECT_FALSE(std::filesystem::exists(s_pDir->file("x.vx"))) << c.name;
    }

    const std::string nowhere = s_pDir->file("nowhere");
    for (const char* command : {"files", "restore-all"}) {
        EXPECT_EQ(Faces({"--faces", nowhere, command}, err), 1) << command;
        // The folder is passed without a trailing slash and reported with one.
        EXPECT_EQ(ReadFileBytes(err), "quorvel-faces: the face-file folder " + nowhere + "/ does not exist\n") << command;
    }

    // Help goes to standard output with exit code 0, whereas misuse puts the usage in the error
    // output; hence RunProgram, which captures both.
    EXPECT_EQ(RunProgram(ToolPath("quorvel-faces"), {"--help"}, err, out), 0);
    // rfind with position 0 can match only at the very start, which makes this a \"starts with\"
    // test.
    EXPECT_EQ(ReadFileBytes(out).rfind("usage: quorvel-faces", 0), 0u);
}

TEST_F(QuorvelFaces, AReducedPictureMakesTheFaceFileOfThePictureShrunkBeforehand)
{
    const auto make = [&](const std::string& picture, std::vector<std::string> options) {
        const std::string out = s_pDir->file("reduced.vx");
        std::filesystem::remove(out);
        options.insert(options.begin(), {"make", picture, out, "--at", "37,21"});
        EXPECT_EQ(Faces(options), 0) << picture;
        return ReadFileBytes(out);
    };
    // Both widths and both heights are odd, so halving leaves a column and a row over, as 401 = 2
    // × 200 + 1. The reduction in the tool and the one in AreaAverage must treat that edge alike.
    const DecodedPicture pictures[] = {MakePhoto(401, 383, 4), MakeNoisyPicture(523, 391, 8, 9)};
    for (const DecodedPicture& picture : pictures) {
        const std::string whole = s_pDir->file("whole.bmp"), shrunk = s_pDir->file("shrunk.bmp");
        WriteFileBytes(whole, BmpBytes(picture));
        WriteFileBytes(shrunk, BmpBytes(AreaAverage(picture, 2)));
        const std::string face = make(whole, {"--reduce", "2"});
        EXPECT_EQ(face.size(), FACE_FILE_SIZE) << picture.nBitCount;
        EXPECT_TRUE(face == make(shrunk, {})) << picture.nBitCount;
        // A reduction by 1 must change nothing.
        EXPECT_TRUE(make(whole, {"--reduce", "1"}) == make(whole, {})) << picture.nBitCount;
    }
}

TEST_F(QuorvelFaces, FitReducesA12MegapixelPhotoToTheGameScreen)
{
    const std::string photo = s_pDir->file("photo.jpg");
    // 800 x 600 blown up by 5 gives 4000 x 3000, or 12 million pixels. Dividing by 5 leads back to
    // 800 x 600, so --fit has to choose the same reduction as an explicit --reduce 5.
    ASSERT_TRUE(WritePictureJpeg(photo.c_str(), MakeBlownUpPhoto(800, 600, 5, 2), 90));
    const std::string fitted = s_pDir->file("fitted.vx"), fifth = s_pDir->file("fifth.vx");
    ASSERT_EQ(Faces({"make", photo, fitted, "--fit", "--at", "320,210"}), 0);
    ASSERT_EQ(Faces({"make", photo, fifth, "--reduce", "5", "--at", "320,210"}), 0);
    EXPECT_EQ(ReadFileBytes(fitted).size(), FACE_FILE_SIZE);
    EXPECT_TRUE(ReadFileBytes(fitted) == ReadFileBytes(fifth));
}

TEST_F(QuorvelFaces, ReductionsThatCannotBeMadeAreRefusedWithTheirReason)
{
    const std::string err = s_pDir->file("err.txt"), picture = s_pDir->file("small.bmp"), out = s_pDir->file("no.vx");
    WriteFileBytes(picture, BmpBytes(MakeNoisyPicture(400, 300, 24, 3)));
    const std::string notWhole = "--reduce takes a whole number of 1 or more";
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } misuses[] = {
        {{"--reduce", "0"}, notWhole},
        {{"--reduce", "abc"}, notWhole},
        {{"--reduce", "-2"}, notWhole},
        {{"--reduce", "2.5"}, notWhole},
        {{"--reduce", "99999999999"}, notWhole},
        {{"--fit", "--reduce", "2"}, "--fit and --reduce cannot be given together"},
        {{"--reduce"}, "an option is missing its value"},
    };
    // The options are appended to a make command that is otherwise complete, so they alone cause
    // the refusal. The value 99999999999 is a whole number but does not fit in 32 bits.
    for (const auto& c : misuses) {
        std::vector<std::string> args = {"make", picture, out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Faces(args, err), 2) << c.problem;
        EXPECT_EQ(ReadFileBytes(err).rfind("quorvel-faces: " + c.problem + "\nusage: quorvel-faces", 0), 0u) << c.problem;
    }
    // --fit and --reduce are refused as misuse with commands other than make, shown here with list
    // and take.
    EXPECT_EQ(Faces({"list", "--fit"}, err), 2);
    EXPECT_EQ(Faces({"take", "1", out, "--reduce", "2"}, err), 2);
    // 300 rows reduced by 1/2 leave 150, fewer than a large face has.
    EXPECT_EQ(Faces({"make", picture, out, "--reduce", "2"}, err), 1);
    // The height alone decides here: 400 / 2 = 200 still covers the 160 columns, but 150 rows do
    // not cover 180. The message also names the strongest reduction that would work.
    EXPECT_EQ(ReadFileBytes(err),
              "quorvel-faces: a 400 x 300 picture reduced by 1/2 is smaller than a large face (160 x 180); 1/1 is the most\n");
    // Covers the refused make and take runs above, since they were given the same output path.
    EXPECT_FALSE(std::filesystem::exists(out));
}
