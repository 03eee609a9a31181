// ui-gallery renders the pages of the program's widgets on a demo game headless, and refuses
// misuse, a missing game and a movie it cannot play clearly.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/media/medialibraries.h"
#include "support/hiddenlibraries.h"
#include "support/runtool.h"
#include "support/tempdir.h"

namespace {

TEST(UiGallery, ScreenshotOfTheDemoGameAndClearFailures)
{
    TempDir dir(MemoryTempBase());
    const std::string game = dir.folder() + "game/";
    ASSERT_EQ(RunTool("quorvel-demo-game", {game}), 0);
    const std::string shot = dir.file("gallery.png");
    ASSERT_EQ(RunTool("ui-gallery", {"--game", game, "--screenshot", shot}), 0);
    // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends before the P,
    // which is no hexadecimal digit.
    EXPECT_EQ(ReadFileBytes(shot).substr(0, 4), "\x89PNG");
    const std::string shot2 = dir.file("gallery2.png");
    ASSERT_EQ(RunTool("ui-gallery", {"--game", game, "--page", "2", "--screenshot", shot2}), 0);
    EXPECT_EQ(ReadFileBytes(shot2).substr(0, 4), "\x89PNG");
    // Without this check a --page option that was accepted and then ignored would pass.
    EXPECT_NE(ReadFileBytes(shot2), ReadFileBytes(shot));
    const std::string shot3 = dir.file("gallery3.png");
    ASSERT_EQ(RunTool("ui-gallery", {"--game", game, "--page", "3", "--screenshot", shot3}), 0);
    EXPECT_EQ(ReadFileBytes(shot3).substr(0, 4), "\x89PNG");

    const std::string err = dir.file("err.txt");
    // Without FFmpeg the movie fails to open as an unreadable movie does.
    const std::string damaged = dir.folder() + "damaged/";
    // The movie is spoilt in a copy, because the run without the libraries needs the intact game:
    // there the missing libraries must be the only cause of failure.
    std::filesystem::copy(game, damaged, std::filesystem::copy_options::recursive);
    WriteFileBytes(damaged + "Samples/demo_movie.avi", "RIFF not a movie");
    EXPECT_EQ(RunTool("ui-gallery", {"--game", damaged, "--page", "3", "--screenshot", shot3}, err), 1);
    // Kept now, since the next run writes its errors to the same file.
    const std::string strUnreadable = ReadFileBytes(err);
    {
        const CHiddenLibraries hidden(GetMediaLibraryNames());
        EXPECT_EQ(RunTool("ui-gallery", {"--game", game, "--page", "3", "--screenshot", shot3}, err), 1);
    }
    EXPECT_EQ(ReadFileBytes(err), strUnreadable);
    // Two empty outputs would also compare equal, so the message must be shown to exist.
    EXPECT_FALSE(strUnreadable.empty());

    // An unknown option, a page beyond the last one and a missing value.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"}, {"--page", "4"}, {"--page"}}) {
        EXPECT_EQ(RunTool("ui-gallery", args, err), 2) << args[0];
        EXPECT_NE(ReadFileBytes(err).find("usage: ui-gallery"), std::string::npos);
    }
    // The screenshot from the first run is still on disk, so the exit code and the message are the
    // evidence here.
    EXPECT_EQ(RunTool("ui-gallery", {"--game", dir.file("nowhere"), "--screenshot", shot}, err), 1);
    EXPECT_FALSE(ReadFileBytes(err).empty());
}

} // namespace
