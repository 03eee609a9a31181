// Face-pack writes under SIGKILL: a forked child makes the first-run backup, pastes, restores one
// slot, restores all and pastes again on a copy of the demo game, and is killed at a few hundred
// seeded random moments. After each kill the backup is absent or whole with the original faces,
// every slot holds its original faces or is flagged, and restore-all gives back the original pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "facedata/faceimage.h"
#include "facedata/faceslots.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "graphics/dibpal.h"
#include "platform/core/datapath.h"
#include "reliability/demogame.h"
#include "support/previewhost.h"
#include "support/tempdir.h"

namespace {

constexpr int kKills = 200;

class CrashConsistency : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new TempDir(MemoryTempBase());
        CopyDemoGame(Game());
        std::filesystem::create_directories(Game() + "QUILLBAY");
        SetDataFolders(Game().c_str(), (Game() + "QUILLBAY/").c_str());
        s_pPack = new std::string(ReadFileBytes(GetFacePackPath().str()));
        ASSERT_TRUE(ReloadSmallFaces());
        ASSERT_TRUE(GetPalettePackStore().LoadPalettes());
        ASSERT_TRUE(CreateFacePalette(s_palette, GetPalettePackStore().GetEntry(FACE_PALETTE_NUMBER)));
    }
    static void TearDownTestSuite()
    {
        delete s_pPack;
        delete s_pDir;
    }
    static std::string Game() { return s_pDir->folder() + "game/"; }

    // The game as it was: no backup (each trial ends with the original pack back).
    static void RemoveBackup()
    {
        std::filesystem::remove(GetFaceBackupPath().str());
        std::filesystem::remove(GetFaceBackupPath().str() + ".part");
    }

    // The work of the child: every face-pack write the editor makes, one after the other.
    static bool DoFaceWrites()
    {
        CPreviewHost host;
        CFaceSlots slots(host, &s_palette);
        const int first = FACE_SLOT_FIRST;
        return CreateFaceBackup() && slots.LoadModifiedFlags() && ReloadSmallFaces() && slots.TakeInSlot(first, FALSE) &&
               slots.PasteFace(first + 5, FALSE) && slots.PasteFace(first + 400, FALSE) &&
               slots.PasteFace(FACE_SLOT_LAST, FALSE) && slots.RestoreFace(first + 400, FALSE) &&
               slots.RestoreAllFaces(FALSE) && slots.TakeInSlot(first + 1, FALSE) && slots.PasteFace(first + 200, FALSE);
    }

    // Starts the work in a child and kills it after delay (never when negative); whether the
    // child was killed before it finished. A child that finishes must have done all the work.
    static bool RunChild(std::chrono::microseconds delay)
    {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(DoFaceWrites() ? 0 : 1);
        if (delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            kill(pid, SIGKILL);
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status))
            return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work failed without a kill";
        return false;
    }

    // The invariants after a kill; counts what the kill interrupted in m_nMidBackup and m_nFlagged.
    void CheckAfterKill(int trial)
    {
        const std::string pack = ReadFileBytes(GetFacePackPath().str());
        ASSERT_EQ(pack.size(), s_pPack->size()) << "trial " << trial;
        std::string flags(FACE_SLOT_COUNT, '\0');
        if (std::filesystem::exists(GetFaceBackupPath().str())) {
            const std::string backup = ReadFileBytes(GetFaceBackupPath().str());
            ASSERT_EQ(backup.size(), static_cast<size_t>(FACE_BACKUP_SIZE)) << "trial " << trial;
            ASSERT_EQ(backup.compare(FACE_BACKUP_DATA_START, FACE_DATA_SIZE, *s_pPack, FACE_PACK_DATA_START, FACE_DATA_SIZE), 0)
                << "trial " << trial << ": the backup does not hold the original faces";
            flags = backup.substr(0, FACE_SLOT_COUNT);
        } else if (std::filesystem::exists(GetFaceBackupPath().str() + ".part")) {
            ++m_nMidBackup;
        }
        for (int slot = FACE_SLOT_FIRST; slot <= FACE_SLOT_LAST; ++slot) {
            const char flag = flags[GetSlotIndex(slot)];
            ASSERT_TRUE(flag == 0 || flag == 1) << "trial " << trial;
            m_nFlagged += flag;
            ASSERT_TRUE(flag == 1 || SameFaces(pack, slot))
                << "trial " << trial << ": slot " << GetSlotNumber(slot) << " changed without its flag";
        }
    }

    static bool SameFaces(const std::string& pack, int slot)
    {
        const long long small = FACE_PACK_DATA_START + SmallFaceDataOffset(slot);
        const long long large = FACE_PACK_DATA_START + LargeFaceDataOffset(slot);
        return pack.compare(small, SMALL_FACE_SIZE, *s_pPack, small, SMALL_FACE_SIZE) == 0 &&
               pack.compare(large, LARGE_FACE_SIZE, *s_pPack, large, LARGE_FACE_SIZE) == 0;
    }

    static void RestoreAll()
    {
        CPreviewHost host;
        CFaceSlots slots(host, &s_palette);
        slots.LoadModifiedFlags();
        slots.RestoreAllFaces(FALSE);
    }

    static TempDir* s_pDir;
    static std::string* s_pPack;
    static CDIBPal s_palette;
    int m_nMidBackup = 0;
    int m_nFlagged = 0;
};

TempDir* CrashConsistency::s_pDir = nullptr;
std::string* CrashConsistency::s_pPack = nullptr;
CDIBPal CrashConsistency::s_palette;

TEST_F(CrashConsistency, EveryKillLeavesARestorablePack)
{
    // The kill moments spread over the shortest of three whole runs of the work.
    auto span = std::chrono::microseconds::max();
    for (int run = 0; run < 3; ++run) {
        RemoveBackup();
        const auto start = std::chrono::steady_clock::now();
        ASSERT_FALSE(RunChild(std::chrono::microseconds(-1)));
        span = std::min(span, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
        RestoreAll();
    }

    std::mt19937 random(20);
    std::uniform_int_distribution<long long> moment(0, span.count());
    int killed = 0;
    for (int trial = 0; trial < kKills; ++trial) {
        RemoveBackup();
        killed += RunChild(std::chrono::microseconds(moment(random)));
        CheckAfterKill(trial);
        if (HasFatalFailure())
            return;
        RestoreAll();
        ASSERT_TRUE(ReadFileBytes(GetFacePackPath().str()) == *s_pPack) << "trial " << trial << ": restore-all";
    }
    std::printf("%d of %d kills inside the work (%d during the backup); %d flagged slots found\n", killed, kKills,
                m_nMidBackup, m_nFlagged);
    // The kills fell inside the work: during the backup, and while slots were flagged.
    EXPECT_GT(killed, kKills / 2);
    EXPECT_GT(m_nMidBackup, 0);
    EXPECT_GT(m_nFlagged, 0);
}

} // namespace
