// Face-file mode as a user drives it: the editor run with a script on the demo game.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

TEST(FaceFileScript, AFaceFileMadeAfterButtonsAndADragIsTheCutAtThatPlace)
{
    TempDir dir(MemoryTempBase());
    ScopedEnv config("XDG_CONFIG_HOME", dir.folder().c_str());
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.folder().c_str());
    const std::string game = dir.folder() + "game/", program = game + "QUILLBAY/quorvel";
    ASSERT_EQ(RunTool("quorvel-demo-game", {game}), 0);
    std::filesystem::create_directories(game + "QUILLBAY");
    std::filesystem::copy_file(ToolPath("quorvel"), program);
    const std::string picture = game + "Samples/portrait_photo.bmp";
    // Three right, two down, then dragged 40 right and 25 down: the crop at (43, 27).
    WriteFileBytes(dir.file("script.txt"), "answer open " + picture +
                                               "\nclick 1207\nprint title\nclick 1203\nclick 1203\nclick 1203\n"
                                               "click 1205\nclick 1205\ndrag 59648 50 50 90 75\nanswer ok\n"
                                               "click 1206\n");
    ASSERT_EQ(RunProgram(program, {"--script", dir.file("script.txt")}, dir.file("err.txt"), dir.file("out.txt")), 0)
        << ReadFileBytes(dir.file("err.txt"));
    EXPECT_EQ(ReadFileBytes(dir.file("out.txt")),
              "Orvo 顔編集　【 portrait_photo.bmp 】\nmessage: information portrait_photo.vx を作成しました\n");

    ASSERT_EQ(RunTool("quorvel-faces", {"--game", game, "make", picture, dir.file("cut.vx"), "--at", "43,27"}), 0);
    EXPECT_TRUE(ReadFileBytes(game + "QUILLBAY/portrait_photo.vx") == ReadFileBytes(dir.file("cut.vx")));
}

} // namespace
