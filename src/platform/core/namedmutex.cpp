/*
 * Holds a named lock through an open file descriptor: Create opens and locks the file, m_hLock
 * keeps the descriptor, and Close or the destructor gives the lock up by closing it. The file
 * itself stays behind, so its presence alone says nothing. Create and Exists both get the path
 * from GetLockFilePath, so processes meet on one lock only if their name and folder settings
 * agree.
 */
#include "platform/core/namedmutex.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kReadablePartMax = 32;

// $XDG_RUNTIME_DIR is private to the user; the shared temp folder gets the user id in the name.
CString LockFolder(CString& suffix)
{
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return runtime;
    suffix = FormatString("-%u", static_cast<unsigned>(getuid()));
    const char* tmp = getenv("TMPDIR");
    return tmp && tmp[0] == '/' ? tmp : "/tmp";
}

std::uint64_t HashName(const char* name)
{
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const char* p = name; *p; ++p)
        h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return h;
}

bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

CNamedMutex::~CNamedMutex()
{
    Close();
}

CString CNamedMutex::GetLockFilePath(LPCTSTR name)
{
    if (!name || !*name)
        return CString();
    CString readable;
    // Different names can look alike here ("a b" and "a_b" both give "a_b"), so the hash of the
    // whole name tells them apart.
    for (const char* p = name; *p && readable.GetLength() < kReadablePartMax; ++p)
        readable += IsAsciiAlnum(*p) ? *p : '_';
    CString suffix;
    CString folder = LockFolder(suffix);
    return FormatString("%s/quorvel-%s-%016llx%s.lock", folder.GetString(), readable.GetString(),
                        static_cast<unsigned long long>(HashName(name)), suffix.GetString());
}

BOOL CNamedMutex::Create(LPCTSTR name)
{
    // Any lock held so far is released first, even if the new one then cannot be had.
    Close();
    CString path = GetLockFilePath(name);
    if (path.IsEmpty())
        return FALSE;
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise hold
    // the lock on.
    int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return FALSE;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return FALSE;
    }
    m_hLock = fd;
    return TRUE;
}

void CNamedMutex::Close()
{
    if (m_hLock >= 0)
        close(m_hLock);
    m_hLock = -1;
}

BOOL CNamedMutex::Exists(LPCTSTR name)
{
    CString path = GetLockFilePath(name);
    // Opened without O_CREAT, so a probe leaves no file behind; a missing file means no holder.
    int fd = path.IsEmpty() ? -1 : open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    // A shared probe conflicts only with a holder, never with another probe.
    BOOL held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // Also drops the shared lock if the probe got it.
    close(fd);
    return held;
}
