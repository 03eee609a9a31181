/*
 * Drives CFaceSlots through take-in, paste and restore on a real pack file, then checks the pack
 * and backup bytes, the modified flags and the calls made to the host. The fixture first makes the
 * backup and loads the small faces and flags, so each test starts with no slot modified. Passing
 * TRUE as the last argument only asks whether an operation is possible, while FALSE carries it
 * out. RecordingHost logs its calls as short words, so one string comparison checks both which
 * calls came and their order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "facedata/faceimage.h"
#include "facedata/faceslots.h"
#include "facepackfixture.h"
#include "gamedata/packstore.h"
#include "graphics/dib.h"
#include "support/forkedholder.h"
#include "support/previewhost.h"

namespace {

// The face edit dialog's side: the preview images and a log of what it was asked to do.
class RecordingHost : public CPreviewHost {
public:
    void OnSlotTakenIn(int slot) override { m_log += FormatString("label %d;", slot).str(); }
    void RefreshSelectedSlot() override { m_log += "slot;"; }
    void RefreshGrid() override { m_log += "grid;"; }
    void RefreshButtons() override { m_log += "buttons;"; }
    BOOL AskYesNo(const CString& question) override
    {
        m_strQuestion = question;
        return m_bAnswer;
    }
    void BeginWait() override { m_log += "wait;"; }
    void EndWait() override { m_log += "done;"; }

    std::string m_log;
    CString m_strQuestion;
};

class FaceSlotOps : public FacePackTest {
protected:
    FaceSlotOps()
    {
        // The flags are kept at the head of the backup, so it is made before they are loaded.
        // EXPECT is used because ASSERT cannot return out of a constructor.
        EXPECT_TRUE(CreateFaceBackup());
        EXPECT_TRUE(ReloadSmallFaces());
        EXPECT_TRUE(m_slots.LoadModifiedFlags());
    }
    std::vector<BYTE> TopRows(int nID)
    {
        std::vector<BYTE> rows(nID == IDC_PREVIEW_SMALL ? SMALL_FACE_SIZE : LARGE_FACE_SIZE);
        // The image is stored bottom-up; passing true asks for the rows top first, the order
        // FacePicture uses.
        EXPECT_TRUE(CopyFaceRows(*m_host.GetPreviewImage(nID), rows.data(), true));
        return rows;
    }
    // The pack with slot's faces showing the pictures of source.
    static std::string PackWith(std::string pack, int slot, int source)
    {
        const std::vector<BYTE> small = FacePicture(source, false), large = FacePicture(source, true);
        // Each replacement is as long as what it replaces, so the offsets of the other faces stay
        // valid.
        pack.replace(FACE_PACK_DATA_START + SmallFaceDataOffset(slot), small.size(), std::string(small.begin(), small.end()));
        pack.replace(FACE_PACK_DATA_START + LargeFaceDataOffset(slot), large.size(), std::string(large.begin(), large.end()));
        return pack;
    }
    void TakeInAndPaste(int source, std::initializer_list<int> targets)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_slots.TakeInSlot(source, FALSE));
        for (int slot : targets) ASSERT_TRUE(m_slots.PasteFace(slot, FALSE));
    }

    RecordingHost m_host;
    // Declared after m_host because it is constructed with it, and so destroyed before it.
    CFaceSlots m_slots{m_host, &TestFacePalette()};
};

} // namespace

TEST_F(FaceSlotOps, TakeInCopiesTheStoresPicturesIntoBottomUpImages)
{
    // The query answers yes but loads nothing: the preview image stays null.
    EXPECT_TRUE(m_slots.TakeInSlot(1130, TRUE));
    EXPECT_EQ(m_host.m_apPreview[0], nullptr);
    ASSERT_TRUE(m_slots.TakeInSlot(1130, FALSE));
    EXPECT_EQ(TopRows(IDC_PREVIEW_SMALL), FacePicture(1130, false));
    EXPECT_EQ(TopRows(IDC_PREVIEW_LARGE), FacePicture(1130, true));
    EXPECT_FALSE(m_host.GetPreviewImage(IDC_PREVIEW_SMALL)->IsTopDown());
    EXPECT_EQ(m_slots.GetPreviewSource(), 1130);
    EXPECT_EQ(m_host.m_log, "label 1130;buttons;");
    EXPECT_FALSE(m_slots.TakeInSlot(1130, TRUE));  // it already shows this slot
}

TEST_F(FaceSlotOps, PasteWritesTopRowFirstAndMarksTheSlotOnDisk)
{
    EXPECT_FALSE(m_slots.PasteFace(1863, TRUE));  // nothing loaded yet
    ASSERT_TRUE(m_slots.TakeInSlot(1130, FALSE));
    EXPECT_FALSE(m_slots.PasteFace(1130, TRUE));  // onto itself
    EXPECT_TRUE(m_slots.PasteFace(1863, TRUE));
    // Drops the take-in's entries so that the next comparison sees the paste alone.
    m_host.m_log.clear();
    ASSERT_TRUE(m_slots.PasteFace(1863, FALSE));
    EXPECT_EQ(m_host.m_log, "slot;grid;buttons;");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both packs, 25 MB each.
    EXPECT_TRUE(ReadFileBytes(PackPath()) == PackWith(OriginalPack(), 1863, 1130));
    // Slot 1863 is the last of the 746 slots, which start at 1118, so its flag is byte 745.
    EXPECT_EQ(ReadFileBytes(BackupPath())[745], 1);
    EXPECT_TRUE(m_slots.IsModified(1863));
    EXPECT_EQ(m_slots.GetPreviewSource(), 1130);
    // The store serves the new small face.
    EXPECT_EQ(std::memcmp(GetGraphicsPackStore().GetImageBits(1863), FacePicture(1130, false).data(), SMALL_FACE_SIZE), 0);
}

TEST_F(FaceSlotOps, PasteIsRefusedWhenTheFlagCannotBeSaved)
{
    ASSERT_TRUE(m_slots.TakeInSlot(1130, FALSE));
    // Without the backup there is nowhere to save the flag. The paste has to fail with the pack
    // still unchanged, or the slot would hold another face with no mark that it can be restored.
    std::filesystem::remove(BackupPath());
    EXPECT_FALSE(m_slots.PasteFace(1863, FALSE));
    EXPECT_FALSE(m_slots.IsModified(1863));
    EXPECT_TRUE(ReadFileBytes(PackPath()) == OriginalPack());
}

TEST_F(FaceSlotOps, RestoreOneBringsBackTheOriginalAndClearsTheFlag)
{
    TakeInAndPaste(1130, {1863, 1118});
    EXPECT_FALSE(m_slots.RestoreFace(1130, TRUE));  // not modified
    EXPECT_TRUE(m_slots.RestoreFace(1863, TRUE));
    m_host.m_log.clear();
    ASSERT_TRUE(m_slots.RestoreFace(1863, FALSE));
    EXPECT_EQ(m_host.m_log, "slot;grid;buttons;");
    EXPECT_TRUE(ReadFileBytes(PackPath()) == PackWith(OriginalPack(), 1118, 1130));
    std::string backup = ExpectedBackup();
    // Only slot 1118, flag 0, is still modified; the flag of 1863 is back to zero.
    backup[0] = 1;
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == backup);
    EXPECT_EQ(m_slots.GetPreviewSource(), PREVIEW_NOT_A_SLOT);
    EXPECT_FALSE(m_slots.RestoreFace(1863, TRUE));
}

TEST_F(FaceSlotOps, RestoreAllAsksWithTheCountAndPutsEverythingBack)
{
    EXPECT_FALSE(m_slots.RestoreAllFaces(TRUE));  // nothing modified
    TakeInAndPaste(1130, {1863, 1118});
    EXPECT_TRUE(m_slots.RestoreAllFaces(TRUE));
    // The query must not put the question to the user.
    EXPECT_TRUE(m_host.m_strQuestion.IsEmpty());
    m_host.m_bAnswer = FALSE;
    // Answering no leaves the faces and flags as they were; the question names the count of
    // modified slots, here two.
    EXPECT_FALSE(m_slots.RestoreAllFaces(FALSE));
    EXPECT_STREQ(m_host.m_strQuestion, "2 人の顔を元に戻します。\nよろしいですか？");
    EXPECT_TRUE(m_slots.IsModified(1118));
    m_host.m_bAnswer = TRUE;
    m_host.m_log.clear();
    ASSERT_TRUE(m_slots.RestoreAllFaces(FALSE));
    // The refreshes fall between wait and done, so the wait state covers them too.
    EXPECT_EQ(m_host.m_log, "wait;slot;grid;buttons;done;");
    EXPECT_TRUE(ReadFileBytes(PackPath()) == OriginalPack());
    EXPECT_TRUE(ReadFileBytes(BackupPath()) == ExpectedBackup());
    EXPECT_EQ(m_slots.GetFlags(), FaceFlags{});
    EXPECT_EQ(m_slots.GetPreviewSource(), PREVIEW_NOT_A_SLOT);
}

TEST_F(FaceSlotOps, ChecksAnswerNoWhileTheGameHoldsThePack)
{
    TakeInAndPaste(1130, {1863});
    ASSERT_TRUE(m_slots.TakeInSlot(1131, FALSE));
    ForkedHolder game([&] {
        // Static, so that the file stays open in the holder after this function has returned.
        static CFile held;
        return held.Open(PackPath().c_str(), CFile::modeRead | CFile::shareDenyNone) == TRUE;
    });
    ASSERT_TRUE(game.Acquired());
    EXPECT_FALSE(m_slots.PasteFace(1863, TRUE));
    EXPECT_FALSE(m_slots.RestoreFace(1863, TRUE));
    EXPECT_FALSE(m_slots.RestoreAllFaces(TRUE));
    // Carrying out the restore fails as the query said, and the flag stays set so that it can be
    // tried again later.
    EXPECT_FALSE(m_slots.RestoreFace(1863, FALSE));
    EXPECT_TRUE(m_slots.IsModified(1863));
}
