/*
 * Checks how the face backup is made from the pack and how its flags are kept, comparing the whole
 * file byte by byte with what the fixture expects. Creation is run with a recorder for the
 * progress calls, against backups already in place, and from packs that are cut short or gone. The
 * flag tests need a backup to exist before anything can be saved, so they go from no backup to a
 * saved and reloaded one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "facedata/facebackup.h"
#include "facepackfixture.h"

namespace {

using FaceBackup = FacePackTest;

struct RecordedProgress : CFaceProgress {
    std::vector<int> positions;
    // Stays -1 when Begin is never called, which is how a test sees that no copying was started.
    int nUpper = -1;
    bool bEnded = false;
    void Begin(int upper) override { nUpper = upper; }
    void SetPos(int pos) override { positions.push_back(pos); }
    void End() override { bEnded = true; }
};

bool OnlyBackupInFaceFolder(const std::string& folder)
{
    int count = 0;
    // Any other entry adds 100, so a backup next to a leftover file gives 101 and a lone stray
    // file gives 100; 1 means the backup alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename() == FACE_BACKUP_NAME ? 1 : 100;
    return count == 1;
}

} // namespace

TEST_F(FaceBackup, MadeFromThePackWithClearFlagsAndProgress)
{
    RecordedProgress progress;
    CString error;
    ASSERT_TRUE(CreateFaceBackup(&progress, &error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == ExpectedBackup());
    EXPECT_TRUE(OnlyBackupInFaceFolder(FaceFolder()));
    EXPECT_EQ(progress.nUpper, 26);
    // One step for each of the 26 chunks of face data, the last one landing on the upper bound.
    ASSERT_EQ(progress.positions.size(), 26u);
    EXPECT_EQ(progress.positions.back(), 26);
    EXPECT_TRUE(progress.bEnded);
}

TEST_F(FaceBackup, ExistingBackupIsKeptOrRefusedByLength)
{
    const struct {
        long long length;
        bool ok;
    } cases[] = {{FACE_BACKUP_SIZE, true}, {0, false}, {FACE_BACKUP_SIZE - 1, false}, {FACE_BACKUP_SIZE + 1, false}};
    for (const auto& c : cases) {
        WriteFileBytes(BackupPath(), std::string(c.length, '\x07'));
        RecordedProgress progress;
        CString error;
        EXPECT_EQ(CreateFaceBackup(&progress, &error), c.ok) << c.length;
        EXPECT_STREQ(error, c.ok ? "" : FACE_BACKUP_ERROR_TEXT) << c.length;
        EXPECT_EQ(std::filesystem::file_size(BackupPath()), static_cast<uintmax_t>(c.length));
        // An existing backup is judged by its length before progress begins, whether it is kept or
        // refused.
        EXPECT_EQ(progress.nUpper, -1);
    }
}

TEST_F(FaceBackup, ABackupThatCannotBeReadIsRefusedAndKept)
{
    std::filesystem::create_symlink(FACE_BACKUP_NAME, BackupPath());  // a loop: there, but never opens
    CString error;
    EXPECT_FALSE(CreateFaceBackup(nullptr, &error));
    EXPECT_STREQ(error, FACE_BACKUP_ERROR_TEXT);
    EXPECT_TRUE(std::filesystem::is_symlink(BackupPath()));
    EXPECT_FALSE(std::filesystem::exists(BackupPath() + ".part"));
}

TEST_F(FaceBackup, FailedCreationLeavesNothing)
{
    std::filesystem::resize_file(PackPath(), FACE_PACK_DATA_END - 1);  // the last read comes up short
    CString error;
    EXPECT_FALSE(CreateFaceBackup(nullptr, &error));
    // The error text is kept for a backup that exists but is unusable; a failed copy returns FALSE
    // with no text.
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(FaceFolder()));

    std::filesystem::remove(PackPath());
    EXPECT_FALSE(CreateFaceBackup());
    EXPECT_TRUE(std::filesystem::is_empty(FaceFolder()));
}

TEST_F(FaceBackup, FlagsRoundTripWithoutTouchingTheFaces)
{
    FaceFlags flags;
    // Filled with a value other than 0 so that the all-clear result below proves the failing load
    // resets the array.
    flags.fill(9);
    EXPECT_FALSE(LoadModifiedFlags(flags));  // no backup yet: all clear
    EXPECT_EQ(flags, FaceFlags{});
    flags[GetSlotIndex(1863)] = 1;
    EXPECT_FALSE(SaveModifiedFlags(flags));  // never creates the backup
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));

    ASSERT_TRUE(CreateFaceBackup());
    ASSERT_TRUE(SaveModifiedFlags(flags));
    FaceFlags loaded{};
    ASSERT_TRUE(LoadModifiedFlags(loaded));
    EXPECT_EQ(loaded, flags);
    std::string expected = ExpectedBackup();
    // The flags are the first 746 bytes of the backup, one per slot: 1863 - 1118 = 745.
    expected[745] = 1;
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == expected);
}
