#include <gtest/gtest.h>

#include "platform/core/datapath.h"

TEST(DataPath, FoldersFromProgramPath)
{
    struct Case {
        const char* path;
        const char* game;
        const char* faces;
    };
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
