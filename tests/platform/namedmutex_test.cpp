/*
 * Tests a named lock that is backed by a file and held by one object at a time, in the same
 * process or across processes. Each test points the runtime or temp folder variable at a fresh
 * directory, so locks of other programs do not interfere. Tests then create, query and close
 * locks, and one lets a forked child hold the lock until it exits.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unistd.h>

#include "platform/core/namedmutex.h"
#include "support/forkedholder.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

const char kName[] = "Quorvel Mutex";

// The variable's value comes from dir, so dir must be declared first; members are built in this
// order and destroyed in reverse.
struct NamedMutexFixture : ::testing::Test {
    TempDir dir;
    ScopedEnv runtime{"XDG_RUNTIME_DIR", dir.path().c_str()};
};

// Takes the lock in a forked child and keeps it until the child exits.
bool HoldMutex(const char* name)
{
    // The object is left undeleted on purpose. Its destructor would release the lock on return,
    // while the child must hold it until the process ends.
    return (new CNamedMutex)->Create(name) != 0;
}

} // namespace

TEST_F(NamedMutexFixture, CreateExistsClose)
{
    EXPECT_FALSE(CNamedMutex::Exists(kName));
    {
        CNamedMutex m;
        ASSERT_TRUE(m.Create(kName));
        EXPECT_TRUE(m.IsHeld());
        EXPECT_TRUE(CNamedMutex::Exists(kName));
        EXPECT_FALSE(CNamedMutex::Exists("Other Mutex"));
        CNamedMutex second;
        // Even within one process a second object is refused.
        EXPECT_FALSE(second.Create(kName)) << "one holder at a time";
        m.Close();
        EXPECT_FALSE(m.IsHeld());
        EXPECT_FALSE(CNamedMutex::Exists(kName));
        // Taken again and not closed, so the end of the scope is what must release it.
        ASSERT_TRUE(m.Create(kName));
    }
    EXPECT_FALSE(CNamedMutex::Exists(kName)) << "the destructor releases it";

    CNamedMutex m;
    EXPECT_FALSE(m.Create(""));
    EXPECT_FALSE(m.Create(nullptr));
    EXPECT_FALSE(CNamedMutex::Exists(nullptr));
}

TEST_F(NamedMutexFixture, HeldByAnotherProcessUntilItExits)
{
    ForkedHolder child([] { return HoldMutex(kName); });
    ASSERT_TRUE(child.Acquired());
    EXPECT_TRUE(CNamedMutex::Exists(kName));
    CNamedMutex m;
    // A failed Create leaves the object usable; the same one succeeds below once the child is
    // gone.
    EXPECT_FALSE(m.Create(kName));
    child.Release();  // exits without closing: the kernel drops the lock
    EXPECT_FALSE(CNamedMutex::Exists(kName));
    EXPECT_TRUE(m.Create(kName));
}

TEST_F(NamedMutexFixture, LockFileNamesStayInTheRuntimeFolder)
{
    const std::string longName(300, 'x');
    // "a/b" and "a_b" would collide if slashes were merely replaced, and the 300-character name is
    // longer than common file systems allow.
    const char* names[] = {kName, "../../etc/passwd", "a/b", "a_b", "/", "..", "顔", longName.c_str()};
    std::set<std::string> paths;
    for (const char* name : names) {
        std::string path = CNamedMutex::GetLockFilePath(name).str();
        size_t slash = path.rfind('/');
        // Everything up to the last slash must be the runtime folder itself, so no name can add or
        // climb folders.
        EXPECT_EQ(path.substr(0, slash + 1), dir.folder()) << name;
        EXPECT_LT(path.size() - slash, 80u) << name;
        paths.insert(path);
        CNamedMutex m;
        EXPECT_TRUE(m.Create(name)) << name;
    }
    EXPECT_EQ(paths.size(), std::size(names)) << "different names, different files";
}

TEST(NamedMutex, FallsBackToTheTempFolderWithTheUserId)
{
    TempDir dir;
    // Null takes the variable away, which forces the fallback.
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv tmp("TMPDIR", dir.path().c_str());
    std::string path = CNamedMutex::GetLockFilePath(kName).str();
    EXPECT_EQ(path.rfind(dir.folder(), 0), 0u) << path;
    // A temp folder can be shared by several users, so the user id keeps their lock files apart.
    EXPECT_NE(path.find("-" + std::to_string(getuid()) + ".lock"), std::string::npos) << path;
    CNamedMutex m;
    EXPECT_TRUE(m.Create(kName));
    EXPECT_TRUE(CNamedMutex::Exists(kName));
}
