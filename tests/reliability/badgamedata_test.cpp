// The editor started on damaged copies of the demo game: each file of the game truncated, emptied,
// filled with noise or made unreadable. Where the data is needed the editor shows one error message
// and exits 1, elsewhere it works; it never crashes or hangs and never writes to the game's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "facedata/facelayout.h"
#include "gamedata/packtable.h"
#include "support/demogame.h"
#include "support/runtool.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Truncated, Emptied, Noise, Unreadable };
enum class Outcome { Works, Refused };

struct DamagedFile {
    std::string strPath;  // below the game folder
    Outcome truncated, emptied, noise, unreadable;
};

constexpr Outcome W = Outcome::Works, R = Outcome::Refused;

// Every file the editor reads at start-up. The packs, the palette pack and the background are
// needed; the scenario only names the faces; a system file it cannot use is kept as it is; a backup
// of the right length (noise) is taken as it is, any other stops the editor.
std::vector<DamagedFile> DamagedFiles()
{
    std::vector<DamagedFile> files;
    for (int pack = PACK_MAIN; pack < PACK_COUNT; ++pack)
        files.push_back({GetPackFileName(pack), R, R, R, R});
    files.push_back({"P_MAIN.VX", R, R, R, R});
    files.push_back({"back800.vx", R, R, R, R});
    files.push_back({"D_Sce.vx", W, W, W, W});
    files.push_back({"svd_sys.sav", W, W, W, W});
    files.push_back({std::string("QUILLBAY/") + FACE_BACKUP_NAME, R, R, W, R});
    return files;
}

const char* DamageName(Damage damage)
{
    static const char* const names[] = {"truncated", "emptied", "noise", "unreadable"};
    return names[static_cast<int>(damage)];
}

// A file's length and modification time: any write changes them.
struct FileState {
    uintmax_t nSize;
    fs::file_time_type time;
    bool operator==(const FileState&) const = default;
};
using FolderState = std::map<std::string, FileState>;

// The state of the game's files, the editor's program left out.
FolderState StateOf(const fs::path& folder)
{
    FolderState state;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "quorvel")
            state[fs::relative(entry.path(), folder).string()] = {entry.file_size(), entry.last_write_time()};
    return state;
}

// Takes from this process and every program it starts the power to read past a file's permissions,
// so that a file made unreadable is unreadable to the editor even when the tests run as root. Where
// the power cannot be given up for good (no right to shrink the bounding set) it is kept.
void GiveUpReadingPastPermissions()
{
    const int caps[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    for (int cap : caps)
        if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    for (int cap : caps) {
        const __u32 bit = CAP_TO_MASK(cap);
        data[CAP_TO_INDEX(cap)].effective &= ~bit;
        data[CAP_TO_INDEX(cap)].permitted &= ~bit;
        data[CAP_TO_INDEX(cap)].inheritable &= ~bit;
    }
    syscall(SYS_capset, &header, data);
}

class BadGameData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GiveUpReadingPastPermissions(); }
    BadGameData()
    {
        CopyDemoGame(Game());
        fs::create_directories(Game() + "QUILLBAY");
        fs::copy_file(ToolPath("quorvel"), Program());
    }
    std::string Game() const { return m_dir.folder() + "game/"; }
    std::string Program() const { return Game() + "QUILLBAY/quorvel"; }

    // Runs the editor with a script that answers one message box; its exit code.
    int RunEditor()
    {
        WriteFileBytes(m_dir.file("script.txt"), "answer ok\n");
        const int code = RunProgramWithin(60, Program(), {"--script", m_dir.file("script.txt")}, m_dir.file("err.txt"),
                                          m_dir.file("out.txt"));
        m_strOut = ReadFileBytes(m_dir.file("out.txt"));
        m_strErr = ReadFileBytes(m_dir.file("err.txt"));
        return code;
    }

    // Damages the file; false when it cannot be (an unreadable file to a process that reads past
    // permissions).
    bool DamageFile(const std::string& path, Damage damage)
    {
        const std::string& bytes = m_strOriginal;
        if (damage == Damage::Unreadable) {
            fs::permissions(path, fs::perms::none);
            const int fd = open(path.c_str(), O_RDONLY);
            if (fd >= 0)
                close(fd);
            return fd < 0;
        }
        std::string damaged;
        if (damage == Damage::Truncated)
            damaged = bytes.substr(0, bytes.size() / 2);
        if (damage == Damage::Noise)
            for (size_t i = 0; i < bytes.size(); ++i)
                damaged += static_cast<char>(m_random());
        WriteFileBytes(path, damaged);
        return true;
    }

    // The messages shown, one per line.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        std::istringstream lines(m_strOut);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("message: ", 0) == 0)
                messages.push_back(line);
        return messages;
    }

    TempDir m_dir{MemoryTempBase()};
    ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.folder().c_str()};
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_dir.folder().c_str()};
    std::mt19937 m_random{20};
    std::string m_strOriginal;
    std::string m_strOut;
    std::string m_strErr;
};

TEST_F(BadGameData, NeededFilesStopTheEditorWithOneMessageAndNothingIsWritten)
{
    // A first start makes the backup and the system file; from then on nothing is written.
    ASSERT_EQ(RunEditor(), 0) << m_strErr;
    const FolderState pristine = StateOf(Game());
    ASSERT_EQ(RunEditor(), 0) << m_strErr;
    ASSERT_TRUE(StateOf(Game()) == pristine);

    int skipped = 0;
    for (const DamagedFile& file : DamagedFiles()) {
        const std::string path = Game() + file.strPath;
        m_strOriginal = ReadFileBytes(path);
        for (Damage damage : {Damage::Truncated, Damage::Emptied, Damage::Noise, Damage::Unreadable}) {
            SCOPED_TRACE(file.strPath + " " + DamageName(damage));
            if (!DamageFile(path, damage)) {
                ++skipped;
                fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
                continue;
            }
            const FolderState damaged = damage == Damage::Unreadable ? pristine : StateOf(Game());
            const int code = RunEditor();
            const Outcome expected = std::array{file.truncated, file.emptied, file.noise, file.unreadable}[static_cast<int>(damage)];
            const std::vector<std::string> messages = Messages();
            if (expected == Outcome::Works) {
                EXPECT_EQ(code, 0) << m_strErr;
                EXPECT_TRUE(messages.empty()) << m_strOut;
            } else {
                EXPECT_EQ(code, 1) << m_strErr;
                ASSERT_EQ(messages.size(), 1u) << m_strOut;
                EXPECT_EQ(messages[0].rfind("message: error ", 0), 0u) << messages[0];
            }
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_TRUE(StateOf(Game()) == damaged) << "the editor wrote to the game's files";
            WriteFileBytes(path, m_strOriginal);
            fs::last_write_time(path, pristine.at(file.strPath).time);
        }
    }
    if (skipped)
        std::printf("%d unreadable cases skipped: files stay readable to this process\n", skipped);
}

} // namespace
