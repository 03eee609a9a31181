// Face-file mode as a user drives it: the editor run with a script on the demo game.
#include <filesystem>

#include <gtest/gtest.h>

#include "facedata/picturewriter.h"
#include "support/photopicture.h"
#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

class FaceFileScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RunTool("quorvel-demo-game", {m_game}), 0);
        std::filesystem::create_directories(m_game + "QUILLBAY");
        std::filesystem::copy_file(ToolPath("quorvel"), m_program);
    }

    // Runs the editor on the script; what it printed.
    std::string RunScript(const std::string& script)
    {
        WriteFileBytes(m_dir.file("script.txt"), script);
        EXPECT_EQ(RunProgram(m_program, {"--script", m_dir.file("script.txt")}, m_dir.file("err.txt"), m_dir.file("out.txt")), 0)
            << ReadFileBytes(m_dir.file("err.txt"));
        return ReadFileBytes(m_dir.file("out.txt"));
    }

    TempDir m_dir{MemoryTempBase()};
    ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.folder().c_str()};
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_dir.folder().c_str()};
    const std::string m_game = m_dir.folder() + "game/", m_program = m_game + "QUILLBAY/quorvel";
};

} // namespace

TEST_F(FaceFileScript, AFaceFileMadeAfterButtonsAndADragIsTheCutAtThatPlace)
{
    const std::string picture = m_game + "Samples/portrait_photo.bmp";
    // Three right, two down, then dragged 40 right and 25 down: the crop at (43, 27).
    EXPECT_EQ(RunScript("answer open " + picture +
                        "\nclick 1207\nprint title\nclick 1203\nclick 1203\nclick 1203\n"
                        "click 1205\nclick 1205\ndrag 59648 50 50 90 75\nanswer ok\n"
                        "click 1206\n"),
              "Orvo 顔編集　【 portrait_photo.bmp 】 1/1\nmessage: information portrait_photo.vx を作成しました\n");

    ASSERT_EQ(RunTool("quorvel-faces", {"--game", m_game, "make", picture, m_dir.file("cut.vx"), "--at", "43,27"}), 0);
    EXPECT_TRUE(ReadFileBytes(m_game + "QUILLBAY/portrait_photo.vx") == ReadFileBytes(m_dir.file("cut.vx")));
}

TEST_F(FaceFileScript, APhoneSizedPhotoOpensWhereItFitsAndZoomsAroundTheCrop)
{
    const std::string photo = m_game + "Samples/photo.jpg";
    ASSERT_TRUE(WritePictureJpeg(photo.c_str(), MakeBlownUpPhoto(800, 600, 5, 3), 90));
    // Opened at 1/5 (800 x 600), the frame centred on (120, 150); one notch up is 1/4, where that
    // spot is (150, 188) and the frame's place (70, 98); "-" and "+" go to 1/5 and back.
    EXPECT_EQ(RunScript("answer open " + photo +
                        "\nclick 1207\nprint title\ndblclick 59648 120 150\n"
                        "wheel 59648 1 120 150 ctrl\nprint title\nkey -\nprint title\nkey +\nprint title\n"
                        "answer ok\nclick 1206\n"),
              "Orvo 顔編集　【 photo.jpg 】 1/5\nOrvo 顔編集　【 photo.jpg 】 1/4\nOrvo 顔編集　【 photo.jpg 】 1/5\n"
              "Orvo 顔編集　【 photo.jpg 】 1/4\nmessage: information photo.vx を作成しました\n");

    ASSERT_EQ(RunTool("quorvel-faces", {"--game", m_game, "make", photo, m_dir.file("cut.vx"), "--reduce", "4", "--at", "70,98"}), 0);
    EXPECT_TRUE(ReadFileBytes(m_game + "QUILLBAY/photo.vx") == ReadFileBytes(m_dir.file("cut.vx")));
}
