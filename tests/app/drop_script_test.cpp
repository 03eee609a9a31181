// Files dropped on the main window from the desktop, as the editor's scripted runs deliver them.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Builds the game folder once for the suite and starts the editor as a separate process in each
// Run, so the tests share files on disk but no program state. SetUpTestSuite must have made s_pDir
// before a fixture object is built, because the two ScopedEnv members read it in their
// initialisers.
class DropScript : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new TempDir(MemoryTempBase());
        ASSERT_EQ(RunTool("quorvel-demo-game", {Game()}), 0);
        fs::create_directories(Game() + "QUILLBAY");
        fs::create_directories(s_pDir->folder() + "elsewhere");
        // Run starts this copy, and the face-file test looks for the dropped file's copy in the
        // same QUILLBAY folder.
        fs::copy_file(ToolPath("quorvel"), Game() + "QUILLBAY/quorvel");
        ASSERT_EQ(Faces({"make", Sample("portrait_photo.bmp"), Elsewhere("mine.vx")}), 0);
    }
    static void TearDownTestSuite() { delete s_pDir; }
    static std::string Game() { return s_pDir->folder() + "game/"; }
    static std::string Sample(const std::string& strName) { return Game() + "Samples/" + strName; }
    static std::string Elsewhere(const std::string& strName) { return s_pDir->folder() + "elsewhere/" + strName; }
    static int Faces(std::vector<std::string> args)
    {
        // The game option goes in front of the subcommand: {"make", a, b} becomes --game, the
        // folder, make, a, b. args is a copy, so the caller's list stays as it was.
        args.insert(args.begin(), {"--game", Game()});
        return RunTool("quorvel-faces", args);
    }
    // Runs the editor with the script; its standard output.
    std::string Run(const std::string& strScript)
    {
        WriteFileBytes(s_pDir->file("script.txt"), strScript);
        // A non-zero exit is recorded together with the editor's error text but does not stop the
        // test, so the output is still returned and compared.
        EXPECT_EQ(RunProgram(Game() + "QUILLBAY/quorvel", {"--script", s_pDir->file("script.txt")},
                             s_pDir->file("err.txt"), s_pDir->file("out.txt")),
                  0)
            << ReadFileBytes(s_pDir->file("err.txt"));
        return ReadFileBytes(s_pDir->file("out.txt"));
    }

    static TempDir* s_pDir;
    ScopedEnv m_config{"XDG_CONFIG_HOME", s_pDir->folder().c_str()};
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", s_pDir->folder().c_str()};
};

TempDir* DropScript::s_pDir = nullptr;

constexpr char kEditTitle[] = "Orvo 顔編集\n";

// A script and what it prints.
struct Case {
    const char* pszWhat;
    std::string strScript;
    std::string strOut;
};

// The samples are large enough to be shown reduced, so the title shows their factor, 1/1.
std::string FaceFileTitle(const std::string& strPicture) { return "Orvo 顔編集　【 " + strPicture + " 】 1/1\n"; }

} // namespace

// The whole output is compared, so an unexpected message fails a case just as a wrong title does.
// In the last case the answer comes before the click, since the click opens the file dialog that
// uses it.
TEST_F(DropScript, PicturesOpenFaceFileModeAsTheLoadButtonDoes)
{
    const Case cases[] = {
        {"a BMP in face-editing mode", "drop " + Sample("portrait_photo.bmp") + "\nprint title\n",
         FaceFileTitle("portrait_photo.bmp")},
        {"a PNG as a file URI; only the first of several counts",
         "drop file://" + Sample("portrait_photo.png") + " " + Sample("portrait_photo.jpg") + "\nprint title\n",
         FaceFileTitle("portrait_photo.png")},
        {"a JPEG in face-file mode replaces the picture",
         "answer open " + Sample("portrait_photo.bmp") + "\nclick 1207\ndrop " + Sample("portrait_photo.jpg") +
             "\nprint title\n",
         FaceFileTitle("portrait_photo.jpg")},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.strScript), c.strOut) << c.pszWhat;
}

TEST_F(DropScript, AFaceFileFromElsewhereIsCopiedInAndOpenedAskingBeforeItReplaces)
{
    const std::string strCopy = Game() + "QUILLBAY/mine.vx";
    // The folder is shared by the suite; a copy left there would bring up the overwrite question
    // and change the output expected below.
    fs::remove(strCopy);
    // A URI with an escaped character names the same file.
    const std::string strUri = "file://localhost" + s_pDir->folder() + "elsewhere/min%65.vx";
    // Hexadecimal 65 is the letter e, so min%65.vx decodes to mine.vx. No question is printed, as
    // no copy exists yet.
    EXPECT_EQ(Run("drop " + strUri + "\nprint text 1105\nprint visible 1105\n"), "mine.vx\n1\n");
    EXPECT_TRUE(ReadFileBytes(strCopy) == ReadFileBytes(Elsewhere("mine.vx")));

    // Another face file of that name: declined, then accepted.
    ASSERT_EQ(Faces({"make", Sample("portrait_photo.bmp"), Elsewhere("mine.vx"), "--at", "10,10"}), 0);
    // The doubled backslash is deliberate: a line break inside a message is expected as a
    // backslash and an n, which keeps the message on one output line.
    const std::string strQuestion = "message: warning mine.vx に上書きします。\\nよろしいですか？\n";
    EXPECT_EQ(Run("answer no\ndrop " + Elsewhere("mine.vx") + "\n"), strQuestion);
    // The file elsewhere was remade with its cut at 10,10 while the copy still holds the first
    // cut; equal bytes here would mean that the "no" was ignored.
    EXPECT_FALSE(ReadFileBytes(strCopy) == ReadFileBytes(Elsewhere("mine.vx")));
    EXPECT_EQ(Run("answer yes\ndrop " + Elsewhere("mine.vx") + "\nprint text 1105\n"), strQuestion + "mine.vx\n");
    EXPECT_TRUE(ReadFileBytes(strCopy) == ReadFileBytes(Elsewhere("mine.vx")));
    // One already in the face-file folder is opened where it is.
    EXPECT_EQ(Run("drop " + strCopy + "\nprint text 1105\n"), "mine.vx\n");
}

TEST_F(DropScript, AnythingElseIsRefusedWithAMessageAndNothingChanges)
{
    // This file exists and can be read, so its refusal is about the format; gone.png is never made
    // and gets the other message.
    WriteFileBytes(Elsewhere("notes.txt"), "not a picture");
    const Case cases[] = {
        {"a file that is no picture", "answer ok\ndrop " + Elsewhere("notes.txt") + "\nprint title\n",
         "message: error notes.txt は認識できないビットマップ形式です\n" + std::string(kEditTitle)},
        {"a file that is not there", "answer ok\ndrop " + Elsewhere("gone.png") + "\nprint title\n",
         "message: error gone.png を読み込めません\n" + std::string(kEditTitle)},
        {"a folder", "answer ok\ndrop " + s_pDir->folder() + "elsewhere\nprint title\n",
         "message: error elsewhere を読み込めません\n" + std::string(kEditTitle)},
        {"a face file in face-file mode",
         "answer open " + Sample("portrait_photo.bmp") + "\nclick 1207\nanswer ok\ndrop " + Elsewhere("mine.vx") +
             "\nprint title\n",
         "message: error mine.vx は顔ファイルです。\\n顔ファイルは顔の編集画面に落として開いてください。\n" +
             FaceFileTitle("portrait_photo.bmp")},
        {"a URI of another host", "answer ok\ndrop file://elsewhere.example/x.png\nprint title\n",
         "message: error x.png を読み込めません\n" + std::string(kEditTitle)},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.strScript), c.strOut) << c.pszWhat;
}
