/*
 * Checks how the data folders are derived from the program path, stored for the whole process and
 * used to find files. Tests that change the folder setting save the old values first and put them
 * back at the end, because later tests in the same process share it.
 */
#include <gtest/gtest.h>

#include "platform/core/datapath.h"
#include "support/tempdir.h"

TEST(DataPath, FoldersFromProgramPath)
{
    struct Case {
        const char* path;
        const char* game;
        const char* faces;
    };
    // The game folder is the part before the first "/QUILLBAY/", with its slash, or empty without
    // that marker. The face folder is simply everything up to the last slash.
    const Case cases[] = {
        {"/d/Games/X/QUILLBAY/Tools/P", "/d/Games/X/", "/d/Games/X/QUILLBAY/Tools/"},
        {"/g/QUILLBAY/quorvel", "/g/", "/g/QUILLBAY/"},
        {"/g/quillbay/quorvel", "", "/g/quillbay/"},     // the marker is case-sensitive
        {"/a/QUILLBAY/b/QUILLBAY/p", "/a/", "/a/QUILLBAY/b/QUILLBAY/"},  // first occurrence
        {"/opt/quorvel", "", "/opt/"},
        {"quorvel", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GameFolderFromProgramPath(c.path), c.game) << c.path;
        EXPECT_STREQ(FaceFileFolderFromProgramPath(c.path), c.faces) << c.path;
    }
}

TEST(DataPath, ProcessWideSettingIsWhatGetDataPathAnswers)
{
    const CString oldGame = GetGameFolder(), oldFaces = GetFaceFileFolder();
    SetDataFolders("/games/orvo/", "/games/orvo/QUILLBAY/");
    CString out;
    // Index 0 asks for the game folder, index 1 for the face file folder.
    GetDataPath(out, 0);
    EXPECT_STREQ(out, "/games/orvo/");
    GetDataPath(out, 1);
    EXPECT_STREQ(out, "/games/orvo/QUILLBAY/");
    SetDataFolders(oldGame, oldFaces);
}

TEST(DataPath, ProgramPathIsAbsolute)
{
    const CString path = GetProgramPath();
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(path[0], '/');
}

TEST(DataPath, GameFilesAreFoundByExactNameFirstThenIgnoringCase)
{
    TempDir dir;
    const std::string folder = dir.folder();
    // The names differ only in case, so the test needs a file system that keeps such files apart.
    for (const char* name : {"G_MAIN.VX", "g_main.vx", "g_maindy.vx", "P_main.vx", "p_MAIN.VX"})
        WriteFileBytes(folder + name, name);
    struct Case {
        const char* pszAsked;
        const char* pszFound;
    };
    // For "P_MAIN.VX" no exact name exists and two files match; upper-case P (0x50) sorts before p
    // (0x70), so "P_main.vx" is taken.
    const Case cases[] = {
        {"G_MAIN.VX", "G_MAIN.VX"},     // the exact name wins over a lower-case twin
        {"G_MAINDY.VX", "g_maindy.vx"}, // found ignoring case
        {"P_MAIN.VX", "P_main.vx"},     // two matches: the first in byte order
        {"D_Sce.vx", "D_Sce.vx"},       // missing: the asked name, for the message
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FindFileIgnoringCase(folder.c_str(), c.pszAsked), (folder + c.pszFound).c_str()) << c.pszAsked;
    // A folder that does not exist is treated like a missing file: the asked path comes back
    // unchanged.
    EXPECT_STREQ(FindFileIgnoringCase((folder + "nowhere/").c_str(), "G_MAIN.VX"), (folder + "nowhere/G_MAIN.VX").c_str());

    const CString oldGame = GetGameFolder(), oldFaces = GetFaceFileFolder();
    SetDataFolders(folder.c_str(), "");
    EXPECT_STREQ(GetGameFilePath("G_MAINDY.VX"), (folder + "g_maindy.vx").c_str());
    SetDataFolders("", "");
    // With no game folder set the answer is empty, not the bare file name, which would refer to
    // the current directory.
    EXPECT_STREQ(GetGameFilePath("G_MAINDY.VX"), "");
    SetDataFolders(oldGame, oldFaces);
}
