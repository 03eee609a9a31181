/*
 * Two pipes join parent and child: one brings back the one-byte result of acquire, the other keeps
 * the child blocked until the parent closes its write end.
 */
#include "support/forkedholder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

ForkedHolder::ForkedHolder(const std::function<bool()>& acquire)
{
    int report[2], release[2];
    if (pipe(report) != 0 || pipe(release) != 0)
        throw std::runtime_error("pipe failed");
    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        close(report[0]);
        // With its own copy of the write end open, the child would never see the end of the pipe.
        close(release[1]);
        char result = acquire() ? 1 : 0;
        (void)!write(report[1], &result, 1);
        char c;
        (void)!read(release[0], &c, 1);
        _exit(0);  // whatever it holds is left for the kernel to release
    }
    // Lets the read below return 0 if the child dies before reporting.
    close(report[1]);
    close(release[0]);
    char result = 0;
    m_bAcquired = read(report[0], &result, 1) == 1 && result == 1;
    close(report[0]);
    m_fdRelease = release[1];
}

ForkedHolder::~ForkedHolder()
{
    Release();
}

void ForkedHolder::Release()
{
    if (m_pid <= 0)
        return;
    close(m_fdRelease);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
}
