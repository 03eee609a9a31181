/*
 * Checks how CFileFind walks a folder: which names match a pattern, in what order they come, and
 * what is current at each step. A search starts with FindFile, but an entry can be read only after
 * FindNextFile, whose result says whether another one follows. The List helper wraps that loop and
 * turns the entries into strings that can be compared in one go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/core/filefind.h"
#include "support/tempdir.h"

namespace {

// Every entry as "name/" for directories and "name:length" for files, in the order found.
std::vector<std::string> List(const std::string& pattern)
{
    std::vector<std::string> out;
    CFileFind ff;
    BOOL more = ff.FindFile(pattern.c_str());
    while (more) {
        // The entry is read whatever this returns: FALSE comes together with the last entry, so
        // stopping on it at once would lose one.
        more = ff.FindNextFile();
        std::string name = ff.GetFileName().str();
        out.push_back(ff.IsDirectory() ? name + "/" : name + ":" + std::to_string(ff.GetLength()));
    }
    return out;
}

} // namespace

TEST(FileFind, StarDotStarListsEverythingSortedWithDotsFirst)
{
    TempDir dir;
    WriteFileBytes(dir.file("b.TXT"), "12345");
    WriteFileBytes(dir.file("NODOT"), "");
    WriteFileBytes(dir.file("!bang"), "1");
    std::filesystem::create_directory(dir.path() / "sub.d");
    using V = std::vector<std::string>;
    // In byte order '!' comes before '.', so the dot entries are put first by a rule of their own.
    // Upper case sorts before lower case, and "*.*" also matches a name without a dot.
    EXPECT_EQ(List(dir.folder() + "*.*"), (V{"./", "../", "!bang:1", "NODOT:0", "b.TXT:5", "sub.d/"}));
}

TEST(FileFind, WildcardsIgnoreAsciiCase)
{
    TempDir dir;
    for (const char* name : {"face1.qfc", "FACE2.QFC", "face3.bmp", "顔.qfc"})
        WriteFileBytes(dir.file(name), "x");
    using V = std::vector<std::string>;
    // Case is ignored for matching but not for sorting, so FACE2 comes before face1.
    EXPECT_EQ(List(dir.folder() + "*.qfc"), (V{"FACE2.QFC:1", "face1.qfc:1", "顔.qfc:1"}));
    EXPECT_EQ(List(dir.folder() + "FACE?.*"), (V{"FACE2.QFC:1", "face1.qfc:1", "face3.bmp:1"}));
    EXPECT_EQ(List(dir.folder() + "face3.BMP"), (V{"face3.bmp:1"}));
    EXPECT_EQ(List(dir.folder() + "*.png"), V{});
}

TEST(FileFind, PathsAndDotsOfTheCurrentEntry)
{
    TempDir dir;
    WriteFileBytes(dir.file("a"), "");
    CFileFind ff;
    EXPECT_STREQ(ff.GetFileName(), "");
    ASSERT_TRUE(ff.FindFile((dir.folder() + "*.*").c_str()));
    EXPECT_STREQ(ff.GetFileName(), "") << "nothing is current before the first FindNextFile";
    EXPECT_TRUE(ff.FindNextFile());
    EXPECT_TRUE(ff.IsDots());
    EXPECT_TRUE(ff.IsDirectory());
    EXPECT_TRUE(ff.FindNextFile());
    EXPECT_TRUE(ff.IsDots());
    // The folder holds ".", ".." and "a", so the third call has nothing after it.
    EXPECT_FALSE(ff.FindNextFile()) << "the last entry is current";
    EXPECT_FALSE(ff.IsDots());
    EXPECT_STREQ(ff.GetFilePath(), (dir.folder() + "a").c_str());
    ff.Close();
    EXPECT_STREQ(ff.GetFilePath(), "");
}

TEST(FileFind, MissingOrUnreadableFolder)
{
    TempDir dir;
    CFileFind ff;
    EXPECT_FALSE(ff.FindFile((dir.folder() + "nothere/*.*").c_str()));
    // A regular file used as a folder must fail like a missing one.
    WriteFileBytes(dir.file("plain"), "x");
    EXPECT_FALSE(ff.FindFile((dir.folder() + "plain/*.*").c_str()));
    std::filesystem::create_directory(dir.path() / "locked");
    std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::none);
    // Root can read the folder despite its permissions, so the check is skipped there.
    if (geteuid() != 0) {
        EXPECT_FALSE(ff.FindFile((dir.folder() + "locked/*.*").c_str()));
    }
    EXPECT_FALSE(ff.FindNextFile());
}
