// The face-slot commands of the face edit dialog: paste and restore change the face pack and the
// backup byte for byte as the face layer does; failed writes are reported and leave the slot
// restorable.
#include "quorveldlgtest.h"

#include <csignal>
#include <sys/resource.h>

#include "platform/window/dialogs/dialogcodes.h"
#include "platform/window/dialogs/msgbox.h"

namespace {

using QuorvelDlgSlots = QuorvelDlgTest;

// Writes at or beyond nLimit bytes into any file fail while it lives.
class CFileSizeLimit {
public:
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    explicit CFileSizeLimit(rlim_t nLimit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process; while it is ignored, an oversized write returns an
        // error that the code under test can report.
        m_pfnOld = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{nLimit, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        // The limit goes back before the signal handler, so no write can meet the low limit with
        // the old handler in place.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_pfnOld);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_pfnOld)(int) = nullptr;
};

// The pack with a slot's pictures replaced (both top row first).
std::string PackWith(std::string pack, int slot, const std::string& small, const std::string& large)
{
    // Each replacement is as long as the picture it overwrites, so the second offset stays right
    // and the pack keeps its length.
    pack.replace(static_cast<size_t>(FACE_PACK_DATA_START + SmallFaceDataOffset(slot)), SMALL_FACE_SIZE, small);
    pack.replace(static_cast<size_t>(FACE_PACK_DATA_START + LargeFaceDataOffset(slot)), LARGE_FACE_SIZE, large);
    return pack;
}

// A slot's flag is one byte at its slot index. The rest of the backup is expected unchanged, since
// a paste alters nothing else there.
std::string BackupWith(std::string backup, std::initializer_list<int> modified)
{
    for (int slot : modified)
        backup[static_cast<size_t>(GetSlotIndex(slot))] = 1;
    return backup;
}

TEST_F(QuorvelDlgSlots, PastingASlotAndRestoringItWriteThePackAndTheBackup)
{
    OpenDialog();
    // Cell 12 of a grid starting at slot 1118 is slot 1130, the picture taken in here and later
    // expected in both sizes at slot 1863.
    ClickCell(12);
    ClickButton(IDC_TAKE_IN);
    PageTo(1860);
    ClickCell(3);
    ASSERT_EQ(Dlg().GetSelectedSlot(), 1863);
    ClickButton(IDC_PASTE);
    EXPECT_TRUE(ReadFileBytes(PackPath()) == PackWith(OriginalPack(), 1863, PackPicture(OriginalPack(), 1130, false),
                                                      PackPicture(OriginalPack(), 1130, true)));
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == BackupWith(OriginalBackup(), {1863}));
    EXPECT_EQ(Dlg().GetSlots().GetPreviewSource(), 1130) << "a paste leaves the preview's source";

    ClickButton(IDC_RESTORE);
    EXPECT_TRUE(ReadFileBytes(PackPath()) == OriginalPack());
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == OriginalBackup());
    EXPECT_EQ(Dlg().GetSlots().GetPreviewSource(), PREVIEW_NOT_A_SLOT);
    EXPECT_FALSE(IsEnabled(IDC_RESTORE));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(QuorvelDlgSlots, PastingAFaceFileWritesItsPicturesTopRowFirst)
{
    WriteFaceFile("f.vx", 7);
    OpenDialog();
    ClickRow(0);
    ClickButton(IDC_OPEN_FACE_FILE);
    ClickCell(1);
    ClickButton(IDC_PASTE);
    const std::string file = FaceFileBytes(7);
    // The face file has an 8-byte header, then 64 x 80 = 5120 bytes of small picture and 160 x 180
    // = 28800 of large, so the large one starts at 5128. Its rows run bottom-up and are turned for
    // the pack.
    EXPECT_TRUE(ReadFileBytes(PackPath()) ==
                PackWith(OriginalPack(), 1119, TopRowFirst(file.substr(8, SMALL_FACE_SIZE), 64, 80),
                         TopRowFirst(file.substr(8 + SMALL_FACE_SIZE), 160, 180)));
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == BackupWith(OriginalBackup(), {1119}));
}

TEST_F(QuorvelDlgSlots, RestoringAllAsksWithTheCountAndPutsEveryFaceBack)
{
    OpenDialog();
    ClickButton(IDC_TAKE_IN);
    // Slot 1118 is the source of both pastes; cells 1 and 20, the grid's last, are slots 1119 and
    // 1138, which makes the count of 2 in the question.
    for (int cell : {1, 20}) {
        ClickCell(cell);
        ClickButton(IDC_PASTE);
    }
    const std::string pasted = ReadFileBytes(PackPath());
    QueueMessageBoxAnswer(IDNO);
    ClickButton(IDC_RESTORE_ALL);
    ASSERT_EQ(Boxes().size(), 1u) << "declining is no failure";
    EXPECT_STREQ(Boxes()[0].strText, "2 人の顔を元に戻します。\nよろしいですか？");
    EXPECT_EQ(Boxes()[0].nType, MB_YESNO | MB_ICONWARNING);
    EXPECT_TRUE(ReadFileBytes(PackPath()) == pasted);

    QueueMessageBoxAnswer(IDYES);
    ClickButton(IDC_RESTORE_ALL);
    EXPECT_TRUE(ReadFileBytes(PackPath()) == OriginalPack());
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == OriginalBackup());
    EXPECT_FALSE(IsEnabled(IDC_RESTORE_ALL));
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(QuorvelDlgSlots, FailedWritesAreReportedAndTheSlotStaysRestorable)
{
    OpenDialog();
    ClickButton(IDC_TAKE_IN);
    ClickCell(1);
    {
        // The flags at the backup's start can be written, the small faces at the pack's end cannot.
        CFileSizeLimit limit(20000000);
        QueueMessageBoxAnswer(IDOK);
        ClickButton(IDC_PASTE);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_STREQ(Boxes()[0].strText, "選択された顔に張り付けられませんでした");
        EXPECT_EQ(Boxes()[0].nType, MB_OK | MB_ICONERROR);
        // The flag is set even though the picture was not fully written, so a half-changed slot
        // can still be put back.
        EXPECT_TRUE(Dlg().GetSlots().IsModified(1119));
        EXPECT_TRUE(IsEnabled(IDC_RESTORE));

        QueueMessageBoxAnswer(IDOK);
        ClickButton(IDC_RESTORE);
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_STREQ(Boxes()[1].strText, "顔を元に戻せませんでした");
        EXPECT_TRUE(Dlg().GetSlots().IsModified(1119));
    }
    // With the limit gone the same button succeeds, and it needs no queued answer because a
    // restore that works shows no box.
    ClickButton(IDC_RESTORE);
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_TRUE(ReadFileBytes(PackPath()) == OriginalPack());
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == OriginalBackup());
}

} // namespace
