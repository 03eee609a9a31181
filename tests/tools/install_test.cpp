// The editor put beside a game and into the desktop's menu, and taken out again.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// A folder that does not exist gives an empty list, where the iterator would throw. Files ending
// in .cache are left out, since desktop tools may write them beside the installed ones.
std::vector<fs::path> FilesUnder(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() != ".cache") files.push_back(entry.path());
    return files;
}

} // namespace

TEST(Install, InstallsBesideTheGameWithAMenuEntryAndUninstallsKeepingTheFaceFiles)
{
    TempDir dir(MemoryTempBase());
    // The script inherits this variable, so the menu entry and icon land in the scratch folder and
    // not in the user's own menu.
    ScopedEnv data("XDG_DATA_HOME", dir.file("data").c_str());
    // The space and the dollar sign are there to test the quoting, in the script and in the menu
    // entry.
    const std::string strGame = dir.folder() + "My Games/Orvo $1/", strBin = fs::path(ToolPath("quorvel")).parent_path().string();
    const std::string strErr = dir.file("err.txt"), strOut = dir.file("out.txt");
    ASSERT_EQ(RunTool("quorvel-demo-game", {strGame}), 0);
    ASSERT_EQ(RunProgram(QUORVEL_INSTALL_SCRIPT, {"--install", strGame, strBin}, strErr, strOut), 0) << ReadFileBytes(strErr);

    EXPECT_TRUE(ReadFileBytes(strGame + "QUILLBAY/quorvel") == ReadFileBytes(ToolPath("quorvel")));
    EXPECT_TRUE(ReadFileBytes(strGame + "QUILLBAY/quorvel-faces") == ReadFileBytes(ToolPath("quorvel-faces")));
    const std::vector<fs::path> installed = FilesUnder(dir.file("data"));
    ASSERT_EQ(installed.size(), 2u);
    // Directory iteration has no fixed order, so the two files are told apart by extension.
    const fs::path entry = installed[0].extension() == ".desktop" ? installed[0] : installed[1];
    const fs::path icon = installed[0].extension() == ".png" ? installed[0] : installed[1];
    EXPECT_EQ(icon.parent_path(), fs::path(dir.file("data")) / "icons/hicolor/64x64/apps");
    ASSERT_FALSE(FindOnPath("desktop-file-validate").empty()) << "scripts/setup.sh installs desktop-file-utils";
    EXPECT_EQ(RunProgram(FindOnPath("desktop-file-validate"), {entry.string()}, strErr), 0) << ReadFileBytes(strErr);
    const std::string strEntry = ReadFileBytes(entry.string());
    // The file holds two backslashes before the dollar sign: the desktop entry format unescapes
    // the value once as a string, giving \$1, and again as a quoted argument, giving $1.
    EXPECT_NE(strEntry.find("Exec=\"" + dir.folder() + "My Games/Orvo \\\\$1/QUILLBAY/quorvel\"\n"), std::string::npos)
        << strEntry;
    // The entry names the icon without folder or extension, as icon themes look it up.
    EXPECT_NE(strEntry.find("Icon=" + icon.stem().string() + "\n"), std::string::npos) << strEntry;

    // The user's files stay when the editor goes.
    WriteFileBytes(strGame + "QUILLBAY/FACES.VX", "backup");
    WriteFileBytes(strGame + "QUILLBAY/mine.vx", "face");
    ASSERT_EQ(RunProgram(QUORVEL_INSTALL_SCRIPT, {"--uninstall", strGame}, strErr, strOut), 0) << ReadFileBytes(strErr);
    // Only files are counted, so folders left empty do not fail this.
    EXPECT_TRUE(FilesUnder(dir.file("data")).empty());
    EXPECT_FALSE(fs::exists(strGame + "QUILLBAY/quorvel") || fs::exists(strGame + "QUILLBAY/quorvel-faces"));
    EXPECT_EQ(ReadFileBytes(strGame + "QUILLBAY/FACES.VX"), "backup");
    EXPECT_EQ(ReadFileBytes(strGame + "QUILLBAY/mine.vx"), "face");
}

TEST(Install, AFolderWithoutTheGameIsRefusedNamingWhatIsMissing)
{
    TempDir dir(MemoryTempBase());
    ScopedEnv data("XDG_DATA_HOME", dir.file("data").c_str());
    const std::string strErr = dir.file("err.txt");
    const std::string strBin = fs::path(ToolPath("quorvel")).parent_path().string();
    // Exit code 1 is the script's own refusal; a script that could not be run would give -1.
    EXPECT_EQ(RunProgram(QUORVEL_INSTALL_SCRIPT, {"--install", dir.folder(), strBin}, strErr), 1);
    EXPECT_NE(ReadFileBytes(strErr).find("G_MAIN.VX: missing or unreadable"), std::string::npos) << ReadFileBytes(strErr);
    // The refusal has to come before anything is written, to the game folder or to the menu.
    EXPECT_FALSE(fs::exists(dir.folder() + "QUILLBAY"));
    EXPECT_TRUE(FilesUnder(dir.file("data")).empty());
}
