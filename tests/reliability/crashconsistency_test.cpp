// Face-pack writes under SIGKILL: a forked child makes the first-run backup, pastes, restores one
// slot, restores all and pastes again on a copy of the demo game, and is killed at a few hundred
// seeded random moments, each a random time into a random step of the work. After each kill the backup is absent or whole with the original faces,
// every slot holds its original faces or is flagged, and restore-all gives back the original pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "facedata/faceimage.h"
#include "facedata/faceslots.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "graphics/dibpal.h"
#include "platform/core/datapath.h"
#include "support/demogame.h"
#include "support/previewhost.h"
#include "support/tempdir.h"

namespace {

constexpr int kKills = 200;

// The face-pack writes of the editor, in the order a user might make them.
using Step = bool (*)(CFaceSlots&);
const Step kSteps[] = {
    [](CFaceSlots&) -> bool { return CreateFaceBackup(); },
    [](CFaceSlots& slots) -> bool {
        return slots.LoadModifiedFlags() && ReloadSmallFaces() && slots.TakeInSlot(FACE_SLOT_FIRST, FALSE);
    },
    [](CFaceSlots& slots) -> bool { return slots.PasteFace(FACE_SLOT_FIRST + 5, FALSE); },
    [](CFaceSlots& slots) -> bool { return slots.PasteFace(FACE_SLOT_FIRST + 400, FALSE); },
    [](CFaceSlots& slots) -> bool { return slots.PasteFace(FACE_SLOT_LAST, FALSE); },
    [](CFaceSlots& slots) -> bool { return slots.RestoreFace(FACE_SLOT_FIRST + 400, FALSE); },
    [](CFaceSlots& slots) -> bool { return slots.RestoreAllFaces(FALSE); },
    [](CFaceSlots& slots) -> bool {
        return slots.TakeInSlot(FACE_SLOT_FIRST + 1, FALSE) && slots.PasteFace(FACE_SLOT_FIRST + 200, FALSE);
    },
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));

// When the child is killed: this long after the start of this step.
struct KillMoment {
    int nStep;
    std::chrono::microseconds delay;
};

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

    // Starts the work in a child that reports each step's start through a pipe. With a kill, the
    // child is killed kill.delay after the start of step kill.nStep, so every step is reached however
    // loaded the machine is; without, the steps' durations are recorded. Whether the child was
    // killed before it finished; a child that finishes must have done all the work.
    static bool RunChild(const KillMoment* pKill, std::vector<std::chrono::microseconds>* pDurations)
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            _exit(DoFaceWrites(fds[1]) ? 0 : 1);
        }
        close(fds[1]);
        std::vector<std::chrono::steady_clock::time_point> starts;
        for (char step = 0; read(fds[0], &step, 1) == 1;) {
            starts.push_back(std::chrono::steady_clock::now());
            if (pKill && step == pKill->nStep) {
                std::this_thread::sleep_for(pKill->delay);
                kill(pid, SIGKILL);
                break;
            }
        }
        close(fds[0]);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status))
            return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work failed without a kill";
        starts.push_back(std::chrono::steady_clock::now());
        for (size_t step = 0; pDurations && step + 1 < starts.size(); ++step)
            pDurations->push_back(std::chrono::duration_cast<std::chrono::microseconds>(starts[step + 1] - starts[step]));
        return false;
    }

    // The work of the child: every face-pack write the editor makes, one step after the other, each
    // step's number written to fd before it begins.
    static bool DoFaceWrites(int fd)
    {
        CPreviewHost host;
        CFaceSlots slots(host, &s_palette);
        for (int step = 0; step < kStepCount; ++step)
            if (const char report = static_cast<char>(step); write(fd, &report, 1) != 1 || !kSteps[step](slots))
                return false;
        return true;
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
    // The kill moments spread over each step's shortest duration in three whole runs of the work.
    std::vector<std::chrono::microseconds> spans(kStepCount, std::chrono::microseconds::max());
    for (int run = 0; run < 3; ++run) {
        RemoveBackup();
        std::vector<std::chrono::microseconds> durations;
        ASSERT_FALSE(RunChild(nullptr, &durations));
        ASSERT_EQ(durations.size(), spans.size());
        for (size_t step = 0; step < spans.size(); ++step)
            spans[step] = std::min(spans[step], durations[step]);
        RestoreAll();
    }

    std::mt19937 random(20);
    std::uniform_int_distribution<int> stepOf(0, kStepCount - 1);
    int killed = 0;
    for (int trial = 0; trial < kKills; ++trial) {
        RemoveBackup();
        const int step = stepOf(random);
        const KillMoment moment{step, std::chrono::microseconds(
                                          std::uniform_int_distribution<long long>(0, spans[step].count())(random))};
        killed += RunChild(&moment, nullptr);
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
