#include "platform/core/file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int AccessFlags(UINT flags)
{
    switch (flags & 0x3) {
    case CFile::modeWrite: return O_WRONLY;
    case CFile::modeReadWrite: return O_RDWR;
    default: return O_RDONLY;
    }
}

// Share modes map onto advisory locks on the open file description: exclusive takes the
// lock alone, everything else takes it shared.
int LockFor(UINT flags)
{
    return ((flags & 0x70) == CFile::shareExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
}

bool IsRegularFile(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Repeats a read or write step until count bytes are moved, the step returns 0 or an error
// other than an interruption; returns the bytes moved.
template <class Step>
UINT Transfer(UINT count, Step step)
{
    UINT done = 0;
    while (done < count) {
        ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

} // namespace

CFile::~CFile()
{
    Close();
}

BOOL CFile::Open(LPCTSTR path, UINT flags)
{
    Close();
    if (!path || !*path)
        return FALSE;
    // Non-blocking so that a FIFO cannot hang the open; it is refused below like every other
    // file that is not a regular one. Regular files ignore the flag.
    int oflags = AccessFlags(flags) | O_CLOEXEC | O_NONBLOCK;
    if (flags & modeCreate)
        oflags |= O_CREAT;
    int fd = ::open(path, oflags, 0666);
    if (fd < 0)
        return FALSE;
    bool ok = IsRegularFile(fd) && flock(fd, LockFor(flags)) == 0;
    // Truncate only after the share check, so a refused open never touches another holder's data.
    if (ok && (flags & modeCreate) && !(flags & modeNoTruncate))
        ok = ftruncate(fd, 0) == 0;
    if (!ok) {
        ::close(fd);
        return FALSE;
    }
    m_hFile = fd;
    m_strPath = path;
    return TRUE;
}

void CFile::Close()
{
    if (m_hFile >= 0)
        ::close(m_hFile);
    m_hFile = -1;
    m_strPath.Empty();
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_hFile < 0 || !buffer)
        return 0;
    auto step = [&](UINT done) { return ::read(m_hFile, static_cast<char*>(buffer) + done, count - done); };
    return Transfer(count, step);
}

BOOL CFile::Write(const void* buffer, UINT count)
{
    if (m_hFile < 0 || (!buffer && count))
        return FALSE;
    auto step = [&](UINT done) { return ::write(m_hFile, static_cast<const char*>(buffer) + done, count - done); };
    return Transfer(count, step) == count;
}

long long CFile::Seek(long long offset, UINT from)
{
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (m_hFile < 0 || from > end)
        return -1;
    off_t pos = ::lseek(m_hFile, static_cast<off_t>(offset), whence[from]);
    return pos < 0 ? -1 : static_cast<long long>(pos);
}

unsigned long long CFile::GetPosition() const
{
    off_t pos = m_hFile < 0 ? -1 : ::lseek(m_hFile, 0, SEEK_CUR);
    return pos < 0 ? 0 : static_cast<unsigned long long>(pos);
}

unsigned long long CFile::GetLength() const
{
    struct stat st {};
    if (m_hFile < 0 || fstat(m_hFile, &st) != 0)
        return 0;
    return static_cast<unsigned long long>(st.st_size);
}

BOOL CFile::SetLength(unsigned long long length)
{
    return m_hFile >= 0 && ftruncate(m_hFile, static_cast<off_t>(length)) == 0;
}

BOOL CFile::Flush()
{
    return m_hFile >= 0 && fsync(m_hFile) == 0;
}

BOOL CFile::Remove(LPCTSTR path)
{
    return path && ::unlink(path) == 0;
}

BOOL CFile::Rename(LPCTSTR from, LPCTSTR to)
{
    return from && to && ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0;
}
