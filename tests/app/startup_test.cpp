// The editor as a user starts it: on the demo game from its QUILLBAY folder, headless with a script.
#include <cctype>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "facedata/facelayout.h"
#include "support/hiddenlibraries.h"
#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

class Startup : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new TempDir(MemoryTempBase());
        ASSERT_EQ(RunTool("quorvel-demo-game", {Game()}), 0);
        std::filesystem::create_directories(Game() + "QUILLBAY");
        std::filesystem::copy_file(ToolPath("quorvel"), Program());
    }
    static void TearDownTestSuite() { delete s_pDir; }
    static std::string Game() { return s_pDir->folder() + "game/"; }
    static std::string Program() { return Game() + "QUILLBAY/quorvel"; }

    // Runs the editor at path with a script; the exit code, standard output in m_strOut.
    int Run(const std::string& strScript, const std::string& path = Program())
    {
        WriteFileBytes(s_pDir->file("script.txt"), strScript);
        const int nCode = RunProgram(path, {"--script", s_pDir->file("script.txt")}, s_pDir->file("err.txt"),
                                     s_pDir->file("out.txt"));
        m_strOut = ReadFileBytes(s_pDir->file("out.txt"));
        m_strErr = ReadFileBytes(s_pDir->file("err.txt"));
        return nCode;
    }

    static TempDir* s_pDir;
    ScopedEnv m_config{"XDG_CONFIG_HOME", s_pDir->folder().c_str()};
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", s_pDir->folder().c_str()};
    std::string m_strOut;
    std::string m_strErr;
};

TempDir* Startup::s_pDir = nullptr;

TEST_F(Startup, OpensOnTheBackgroundMakesTheBackupAndKeepsItsPlace)
{
    ASSERT_EQ(Run("print title\nprint rect 59648\n"), 0) << m_strErr;
    EXPECT_EQ(m_strOut, "Orvo 顔編集\n249 100 1027 652\n"); // centred; a 778 x 552 picture
    EXPECT_EQ(std::filesystem::file_size(Game() + "QUILLBAY/" + FACE_BACKUP_NAME), 25305066u);
    EXPECT_NE(ReadFileBytes(s_pDir->file("Ambr/Orvo.ini")).find("CQuorvelDlg Pos=6553849"), std::string::npos);

    // A place stored far off the screen is pulled back flush with its right and bottom edges.
    WriteFileBytes(s_pDir->file("Ambr/Orvo.ini"), "[Window]\nCQuorvelDlg Pos=327685000\n");
    ASSERT_EQ(Run("print rect 59648\n"), 0) << m_strErr;
    EXPECT_EQ(m_strOut, "498 244 1276 796\n");
}

TEST_F(Startup, AMissingGameIsNamedInAMessageAndOnStandardError)
{
    const std::string strElsewhere = s_pDir->file("quorvel");
    std::filesystem::copy_file(Program(), strElsewhere, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Run("answer ok\n", strElsewhere), 1);
    EXPECT_NE(m_strOut.find("message: error ゲームのフォルダーが見つかりません"), std::string::npos) << m_strOut;
    EXPECT_NE(m_strErr.find("the game folder was not found"), std::string::npos) << m_strErr;

    std::filesystem::rename(Game() + "back800.vx", Game() + "back800.bak");
    EXPECT_EQ(Run("answer ok\n"), 1);
    std::filesystem::rename(Game() + "back800.bak", Game() + "back800.vx");
    EXPECT_NE(m_strErr.find(Game() + "back800.vx: missing or unreadable"), std::string::npos) << m_strErr;
    EXPECT_NE(m_strOut.find("message: error"), std::string::npos);
}

// A game copied from a disc or unpacked on Linux may name its files in lower case: the editor starts
// on it and the face operations change the lower-case face pack, making no second one.
TEST_F(Startup, GameFilesNamedInLowerCaseAreFound)
{
    namespace fs = std::filesystem;
    const std::string strGame = s_pDir->folder() + "lower/";
    ASSERT_EQ(RunTool("quorvel-demo-game", {strGame}), 0);
    for (const fs::directory_entry& entry : fs::directory_iterator(strGame)) {
        if (!entry.is_regular_file()) continue;
        std::string strName = entry.path().filename().string();
        for (char& ch : strName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        fs::rename(entry.path(), strGame + strName);
    }
    ASSERT_FALSE(fs::exists(strGame + FACE_PACK_NAME));
    fs::create_directories(strGame + "QUILLBAY");
    fs::copy_file(ToolPath("quorvel"), strGame + "QUILLBAY/quorvel");
    ASSERT_EQ(Run("print title\n", strGame + "QUILLBAY/quorvel"), 0) << m_strErr;
    EXPECT_EQ(m_strOut, "Orvo 顔編集\n");

    const std::string strPack = strGame + "g_maindy.vx", strOriginal = ReadFileBytes(strPack);
    const std::string strFaceFile = s_pDir->file("lower.vx");
    ASSERT_EQ(RunTool("quorvel-faces", {"--game", strGame, "make", strGame + "Samples/portrait_photo.bmp", strFaceFile}), 0);
    ASSERT_EQ(RunTool("quorvel-faces", {"--game", strGame, "paste", strFaceFile, "2"}), 0);
    EXPECT_FALSE(ReadFileBytes(strPack) == strOriginal);
    EXPECT_FALSE(fs::exists(strGame + FACE_PACK_NAME));
}

// The face file's rows, bottom row first, as the face pack holds them: top row first.
std::string TopRowFirst(const std::string& rows, int width, int height)
{
    std::string flipped;
    for (int k = height - 1; k >= 0; --k)
        flipped += rows.substr(static_cast<size_t>(k) * width, width);
    return flipped;
}

// The editor and quorvel-faces need neither FFmpeg nor SDL2 and Xlib to start: they open them when a
// movie is played or a window shown. Hidden from the loader, they change nothing here.
TEST_F(Startup, AScriptedPasteAndRestoreChangeThePackAndBackupByteForByteWithOrWithoutMediaAndDisplayLibraries)
{
    const std::string strPack = Game() + FACE_PACK_NAME, strBackup = Game() + "QUILLBAY/" + FACE_BACKUP_NAME;
    const std::string strOriginal = ReadFileBytes(strPack);
    const std::string strFaceFile = Game() + "QUILLBAY/mine.vx";
    for (const bool bHidden : {false, true}) {
        const std::unique_ptr<CHiddenLibraries> pHidden =
            bHidden ? std::make_unique<CHiddenLibraries>(MediaAndDisplayLibraries()) : nullptr;
        ASSERT_EQ(RunTool("quorvel-faces", {"--game", Game(), "make", Game() + "Samples/portrait_photo.bmp", strFaceFile}), 0);
        // Open the face file into the preview, select the grid's second cell (slot 2) and paste.
        ASSERT_EQ(Run("select 1601 mine.vx\nclick 1208\nclick 1703 108 40\nclick 1210\nprint enabled 1211\n"), 0)
            << m_strErr;
        EXPECT_EQ(m_strOut, "1\n");
        const std::string strFace = ReadFileBytes(strFaceFile), strPasted = ReadFileBytes(strPack);
        const int nSlot = SlotFromNumber(2);
        EXPECT_TRUE(strPasted.substr(FACE_PACK_DATA_START + SmallFaceDataOffset(nSlot), SMALL_FACE_SIZE) ==
                    TopRowFirst(strFace.substr(8, SMALL_FACE_SIZE), SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT));
        EXPECT_TRUE(strPasted.substr(FACE_PACK_DATA_START + LargeFaceDataOffset(nSlot), LARGE_FACE_SIZE) ==
                    TopRowFirst(strFace.substr(8 + SMALL_FACE_SIZE), LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT));
        EXPECT_EQ(ReadFileBytes(strBackup)[GetSlotIndex(nSlot)], 1);

        ASSERT_EQ(Run("click 1703 108 40\nclick 1211\nprint enabled 1211\n"), 0) << m_strErr;
        EXPECT_EQ(m_strOut, "0\n");
        EXPECT_TRUE(ReadFileBytes(strPack) == strOriginal);
        EXPECT_EQ(ReadFileBytes(strBackup)[GetSlotIndex(nSlot)], 0);
    }
}

} // namespace
