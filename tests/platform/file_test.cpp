/*
 * Runs CFile against real files in a temporary folder: seeking and lengths, open flags, sharing,
 * renaming and removal. The fixture gives each test a new folder and a path inside it, so no test
 * sees another's files. Contents are set up and checked with WriteFileBytes and ReadFileBytes,
 * which keeps the expected bytes apart from the CFile calls under test. Sharing is tried twice,
 * between two objects in one process and against a forked child that keeps the file open.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/core/file.h"
#include "support/forkedholder.h"
#include "support/tempdir.h"

namespace {

// None of these three sets carries modeCreate, so the file has to exist before they are used. The
// tests write it first.
constexpr UINT kWriteExclusive = CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary;
constexpr UINT kReadShared = CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary;
constexpr UINT kReadDenyWrite = CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary;

// Opens path in a forked child and keeps it open until the child exits.
bool HoldOpen(const std::string& path, UINT flags)
{
    // The object is never deleted, so no destructor closes the file when this function returns. A
    // local CFile would give up its hold before the parent could test against it.
    return (new CFile)->Open(path.c_str(), flags) != 0;
}

struct FileFixture : ::testing::Test {
    TempDir dir;
    // Must stay below dir: members are initialised in order of declaration, and this initialiser
    // calls dir.file.
    std::string path = dir.file("data.bin");
};

} // namespace

TEST_F(FileFixture, WriteSeekReadAndLength)
{
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_TRUE(f.IsOpen());
    EXPECT_STREQ(f.GetFilePath(), path.c_str());
    ASSERT_TRUE(f.Write("abcdefgh", 8));
    EXPECT_EQ(f.GetLength(), 8u);
    EXPECT_EQ(f.GetPosition(), 8u);
    // With 8 bytes written, -3 from the end is 5, one further is 6, and 2 from the start is 2. The
    // two refused seeks return -1 and must leave the position at 2, because the read below expects
    // the 6 bytes from there.
    EXPECT_EQ(f.Seek(-3, CFile::end), 5);
    EXPECT_EQ(f.Seek(1, CFile::current), 6);
    EXPECT_EQ(f.Seek(2, CFile::begin), 2);
    EXPECT_EQ(f.Seek(-1, CFile::begin), -1);
    EXPECT_EQ(f.Seek(0, 7), -1);

    // Zero-filled and longer than the data, so the six bytes read are followed by a null and
    // compare as a string.
    char buf[16] = {};
    EXPECT_EQ(f.Read(buf, 16), 6u);  // short read at the end
    EXPECT_STREQ(buf, "cdefgh");
    EXPECT_EQ(f.Read(buf, 16), 0u);

    ASSERT_TRUE(f.SetLength(3));
    EXPECT_EQ(f.GetLength(), 3u);
    EXPECT_TRUE(f.Flush());
    f.Close();
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(ReadFileBytes(path), "abc");
    // A closed file answers with failures, not crashes.
    EXPECT_EQ(f.Read(buf, 1), 0u);
    EXPECT_FALSE(f.Write("x", 1));
    EXPECT_EQ(f.Seek(0, CFile::begin), -1);
    EXPECT_EQ(f.GetLength(), 0u);
}

TEST_F(FileFixture, OpenModes)
{
    WriteFileBytes(path, "keep");
    struct Case {
        const char* name;
        UINT flags;
        bool opens;
        // Contents expected after closing; nullptr skips the check for targets that do not open.
        const char* after;
    };
    const std::string missing = dir.file("missing");
    const Case cases[] = {
        {"data.bin", CFile::modeRead, true, "keep"},
        {"data.bin", CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate, true, "keep"},
        {"data.bin", CFile::modeWrite | CFile::modeCreate, true, ""},
        {"missing", CFile::modeRead, false, nullptr},
        {"missing", CFile::modeWrite, false, nullptr},
        {"missing", CFile::modeWrite | CFile::modeCreate, true, ""},
        {"", CFile::modeRead, false, nullptr},  // the folder itself
        {"fifo", CFile::modeRead, false, nullptr},  // refused at once, never waits for a writer
    };
    // Made once, before the loop: the per-case reset touches just data.bin and missing, so the
    // fifo stays in place.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    for (const Case& c : cases) {
        // A creating case empties data.bin and another brings missing into being, so both are put
        // back before each case and the order of the table does not matter.
        WriteFileBytes(path, "keep");
        std::remove(missing.c_str());
        CFile f;
        std::string target = dir.file(c.name);
        EXPECT_EQ(f.Open(target.c_str(), c.flags), c.opens) << c.name << " " << c.flags;
        f.Close();
        if (c.after) {
            EXPECT_EQ(ReadFileBytes(target), c.after) << c.name << " " << c.flags;
        }
    }
    CFile f;
    EXPECT_FALSE(f.Open("", CFile::modeRead));
    EXPECT_FALSE(f.Open(nullptr, CFile::modeRead));
}

TEST_F(FileFixture, ShareModesWithinOneProcess)
{
    WriteFileBytes(path, "data");
    struct Case {
        UINT first;
        UINT second;
        bool secondOpens;
    };
    // In the last row neither side names a share mode, and two plain readers still coexist.
    const Case cases[] = {
        {kReadShared, kReadShared, true},
        {kReadDenyWrite, kReadShared, true},
        {kReadShared, kWriteExclusive, false},
        {kReadDenyWrite, kWriteExclusive, false},
        {kWriteExclusive, kReadShared, false},
        {kWriteExclusive, kWriteExclusive, false},
        {CFile::modeRead, CFile::modeRead, true},
    };
    for (const Case& c : cases) {
        CFile a, b;
        ASSERT_TRUE(a.Open(path.c_str(), c.first));
        EXPECT_EQ(b.Open(path.c_str(), c.second), c.secondOpens) << c.first << " then " << c.second;
        // With both closed, the second set of flags must open by itself. This shows that a refusal
        // above came from the first holder and not from flags that could not open the file anyway.
        a.Close();
        b.Close();
        EXPECT_TRUE(b.Open(path.c_str(), c.second)) << "closing the first holder frees the file";
    }
}

TEST_F(FileFixture, RefusedExclusiveCreateLeavesTheDataAlone)
{
    WriteFileBytes(path, "precious");
    CFile holder, f;
    ASSERT_TRUE(holder.Open(path.c_str(), kReadShared));
    // These flags would truncate the file if the open went through, so the sharing conflict has to
    // be found before anything is cut.
    EXPECT_FALSE(f.Open(path.c_str(), CFile::modeCreate | kWriteExclusive));
    EXPECT_EQ(ReadFileBytes(path), "precious");
}

TEST_F(FileFixture, ShareModesAcrossProcesses)
{
    WriteFileBytes(path, "data");
    CFile f;
    {
        ForkedHolder child([&] { return HoldOpen(path, kReadShared); });
        // The refusal below proves nothing unless the child really has the file open.
        ASSERT_TRUE(child.Acquired());
        EXPECT_FALSE(f.Open(path.c_str(), kWriteExclusive));
        EXPECT_TRUE(f.Open(path.c_str(), kReadShared));
        // The parent's own reader must go too, since a shared reader in the same process also
        // blocks an exclusive open.
        f.Close();
        child.Release();
        EXPECT_TRUE(f.Open(path.c_str(), kWriteExclusive)) << "the holder's exit frees the file";
        // Closed so that the next child can take the file exclusively.
        f.Close();
    }
    {
        ForkedHolder child([&] { return HoldOpen(path, kWriteExclusive); });
        ASSERT_TRUE(child.Acquired());
        EXPECT_FALSE(f.Open(path.c_str(), kReadShared));
        child.Release();
        EXPECT_TRUE(f.Open(path.c_str(), kReadShared));
    }
}

TEST_F(FileFixture, RemoveAndRename)
{
    WriteFileBytes(path, "one");
    const std::string other = dir.file("other.bin");
    EXPECT_TRUE(CFile::Rename(path.c_str(), other.c_str()));
    EXPECT_EQ(ReadFileBytes(other), "one");
    WriteFileBytes(path, "two");
    // Unlike POSIX rename, which replaces an existing target, this one refuses and leaves both
    // files alone.
    EXPECT_FALSE(CFile::Rename(path.c_str(), other.c_str())) << "an existing target is kept";
    EXPECT_EQ(ReadFileBytes(other), "one");
    EXPECT_TRUE(CFile::Remove(other.c_str()));
    EXPECT_FALSE(CFile::Remove(other.c_str()));
    EXPECT_FALSE(CFile::Rename(other.c_str(), path.c_str()));
}
