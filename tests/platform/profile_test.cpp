/*
 * Checks the INI-backed profile store, and the helpers that pack window positions and sizes into
 * it, against real files. The fixture directs the configuration folder to a scratch directory and
 * names the store, so the values end up in Ambr/Orvo.ini below it. Tests write through the store
 * and read back through it, through a second store, or as raw bytes when the exact layout matters.
 * The placement helpers add one layer: they build a key from a class name and a suffix and store
 * two 16-bit halves as one integer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/profile.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

// Needed for its runtime class, whose name forms the first half of keys such as "CMainDlg Pos".
class CMainDlg : public CObject {
    DECLARE_DYNAMIC(CMainDlg)
};
IMPLEMENT_DYNAMIC(CMainDlg, CObject)

namespace {

// Points XDG_CONFIG_HOME at a scratch folder for the test.
struct ProfileFixture : ::testing::Test {
    // Members are initialised in declaration order, and xdg and iniPath both read dir, so dir has
    // to stay first.
    TempDir dir;
    ScopedEnv xdg{"XDG_CONFIG_HOME", dir.path().c_str()};
    CProfileStore store;
    std::string iniPath = dir.folder() + "Ambr/Orvo.ini";

    ProfileFixture()
    {
        store.SetRegistryKey("Ambr");
        store.SetProfileName("Orvo");
    }
};

} // namespace

TEST_F(ProfileFixture, ValuesRoundTripThroughTheIniFile)
{
    EXPECT_STREQ(store.GetProfilePath(), iniPath.c_str());
    EXPECT_EQ(store.GetProfileInt("Window", "A Pos", 42), 42u) << "no file yet";
    ASSERT_TRUE(store.WriteProfileInt("Window", "A Pos", -2));
    ASSERT_TRUE(store.WriteProfileInt("Window", "B Size", 7));
    ASSERT_TRUE(store.WriteProfileString("Other", "Name", "顔\\x\nline"));
    // Replaces the -2 in place: the line keeps its position and the spelling "A Pos" from the
    // first write, as the byte comparison below shows.
    ASSERT_TRUE(store.WriteProfileInt("window", "a pos", 5)) << "names ignore letter case";

    CProfileStore again;  // a fresh store reads what the first one wrote
    again.SetRegistryKey("Ambr");
    again.SetProfileName("Orvo");
    EXPECT_EQ(again.GetProfileInt("Window", "A Pos", 0), 5u);
    EXPECT_EQ(again.GetProfileInt("Window", "B Size", 0), 7u);
    EXPECT_STREQ(again.GetProfileString("Other", "Name"), "顔\\x\nline");
    EXPECT_STREQ(again.GetProfileString("Other", "Missing", "dflt"), "dflt");
    // Backslash and line feed are escaped, so a value stays on one line of the file, while the
    // UTF-8 bytes pass through unchanged.
    EXPECT_EQ(ReadFileBytes(iniPath), "[Window]\nA Pos=5\nB Size=7\n[Other]\nName=顔\\\\x\\nline\n");

    // Nothing is left behind from the atomic replacement.
    int files = 0;
    // The iterator does not descend into folders; a temporary file left beside Orvo.ini would make
    // the count 2.
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "Ambr"))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(ProfileFixture, JunkLinesAreToleratedAndKept)
{
    std::filesystem::create_directories(dir.path() / "Ambr");
    // Mixes lines without a key, CRLF and LF endings, a comment, blanks around a value, and a last
    // line with no line end.
    WriteFileBytes(iniPath, "garbage\n=nokey\n[Window]\r\n; note\nX Pos = 12 \r\nY Pos=abc\nZ=99999999999\n[");
    EXPECT_EQ(store.GetProfileInt("Window", "X Pos", 0), 12u);
    // Text that is no number, a number too large for 32 bits and a line without an equals sign all
    // give the caller's default.
    EXPECT_EQ(store.GetProfileInt("Window", "Y Pos", 3), 3u);
    EXPECT_EQ(store.GetProfileInt("Window", "Z", 4), 4u);
    EXPECT_EQ(store.GetProfileInt("Window", "garbage", 5), 5u);
    ASSERT_TRUE(store.WriteProfileInt("Window", "Y Pos", 1));
    ASSERT_TRUE(store.WriteProfileInt("Window", "New", 2));
    // A new key goes directly below its section header, and a changed one stays where it was.
    // Other lines keep their bytes, including their CRLF; the unfinished last line gains a line
    // end.
    EXPECT_EQ(ReadFileBytes(iniPath),
              "garbage\n=nokey\n[Window]\r\nNew=2\n; note\nX Pos = 12 \r\nY Pos=1\nZ=99999999999\n[\n");
}

TEST_F(ProfileFixture, RefusesWhatItCannotStoreSafely)
{
    // A closing bracket in a section or an equals sign in a key would be read back as a different
    // name, so such writes return FALSE, as do those with an empty key or a null value.
    EXPECT_FALSE(store.WriteProfileInt("Win]dow", "A", 1));
    EXPECT_FALSE(store.WriteProfileInt("Window", "A=B", 1));
    EXPECT_FALSE(store.WriteProfileInt("Window", "", 1));
    EXPECT_FALSE(store.WriteProfileString("Window", "A", nullptr));

    CProfileStore odd;
    // A folder or file name that would climb out of the configuration folder gives an empty path;
    // writes then fail and reads return the default.
    odd.SetRegistryKey("..");
    odd.SetProfileName("Orvo");
    EXPECT_STREQ(odd.GetProfilePath(), "");
    EXPECT_FALSE(odd.WriteProfileInt("Window", "A", 1));
    odd.SetRegistryKey("Ambr");
    odd.SetProfileName("../x");
    EXPECT_STREQ(odd.GetProfilePath(), "");
    EXPECT_EQ(odd.GetProfileInt("Window", "A", 9), 9u);
}

TEST_F(ProfileFixture, AnUnreadableFileIsLeftAlone)
{
    std::filesystem::create_directories(iniPath);  // exists, but cannot be read as a file
    EXPECT_EQ(store.GetProfileInt("Window", "A", 7), 7u);
    // The write must report failure too, and must not put a fresh file in place of what it could
    // not read.
    EXPECT_FALSE(store.WriteProfileInt("Window", "B", 2));
    EXPECT_TRUE(std::filesystem::is_directory(iniPath));
}

TEST_F(ProfileFixture, FallsBackToDotConfigWithoutAnAbsoluteXdgPath)
{
    // Overrides the fixture's setting after the store was named, so the expected path also shows
    // that the environment is consulted when the path is asked for.
    ScopedEnv relative("XDG_CONFIG_HOME", "relative/path");
    ScopedEnv home("HOME", dir.path().c_str());
    EXPECT_STREQ(store.GetProfilePath(), (dir.folder() + ".config/Ambr/Orvo.ini").c_str());
    EXPECT_TRUE(store.WriteProfileInt("Window", "A", 1));
    EXPECT_EQ(store.GetProfileInt("Window", "A", 0), 1u);
}

TEST_F(ProfileFixture, WindowPlacementPacking)
{
    const CRuntimeClass* dlg = RUNTIME_CLASS(CMainDlg);
    ASSERT_TRUE(SaveWindowPos(store, "Window", dlg, CPoint(-300, 20)));
    ASSERT_TRUE(SaveWindowSize(store, "Window", dlg, CSize(40000, 300)));
    // x goes into the low word and y into the high word. -300 in 16 bits is 65536 - 300 = 65236 =
    // 0xFED4, and 20 is shifted up by 16.
    EXPECT_EQ(store.GetProfileInt("Window", "CMainDlg Pos", 0), (20u << 16) | 0xFED4u);
    EXPECT_EQ(LoadWindowPos(store, "Window", dlg), CPoint(-300, 20));
    // Sizes are read back unsigned, unlike positions: 40000 is above 32767 and would turn negative
    // as a signed 16-bit value.
    EXPECT_EQ(LoadWindowSize(store, "Window", dlg), CSize(40000, 300));
    EXPECT_EQ(store.GetProfileInt("Window", "CMainDlg Size", 0), (300u << 16) | 40000u);

    ASSERT_TRUE(SaveWindowPos(store, "Window", dlg, CPoint(5, -1)));
    // A negative y fills the high word with ones (-1 is 0xFFFF) and must leave the 5 in the low
    // word untouched.
    EXPECT_EQ(GetWindowProfileInt(store, "Window", dlg, "Pos", 0), 0xFFFF0005u);
    EXPECT_EQ(LoadWindowPos(store, "Window", dlg), CPoint(5, -1));
    EXPECT_EQ(GetWindowProfileInt(store, "Window", dlg, "Other", 0x27102710), 0x27102710u);
}

TEST_F(ProfileFixture, WindowPlacementWithoutAClass)
{
    // Without a class there is no name to build a key from: saving fails before a file is created,
    // and loading gives zeros or the caller's default.
    EXPECT_FALSE(SaveWindowPos(store, "Window", nullptr, CPoint(1, 2)));
    EXPECT_FALSE(SaveWindowSize(store, "Window", nullptr, CSize(1, 2)));
    EXPECT_FALSE(std::filesystem::exists(iniPath));
    EXPECT_EQ(LoadWindowPos(store, "Window", nullptr), CPoint(0, 0));
    EXPECT_EQ(LoadWindowSize(store, "Window", nullptr), CSize(0, 0));
    EXPECT_EQ(GetWindowProfileInt(store, "Window", nullptr, "Pos", 0x27102710), 0x27102710u);
}

TEST_F(ProfileFixture, WindowPositionUnderAClassName)
{
    ASSERT_TRUE(SaveWindowPos(store, "Window", "CMainDlg", CPoint(-2, 300)));
    EXPECT_EQ(store.GetProfileInt("Window", "CMainDlg Pos", 0), (300u << 16) | 0xFFFEu);
    EXPECT_EQ(LoadWindowPos(store, "Window", RUNTIME_CLASS(CMainDlg)), CPoint(-2, 300));
    // An empty class name is refused as well; otherwise the value would be stored under the bare
    // key " Pos", which the next line looks for.
    EXPECT_FALSE(SaveWindowPos(store, "Window", "", CPoint(1, 2)));
    EXPECT_STREQ(store.GetProfileString("Window", " Pos", "none"), "none");
}
