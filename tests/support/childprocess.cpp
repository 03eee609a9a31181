/*
 * Starts a program without waiting for it and keeps its process ID. Once the program has been
 * waited for, the ID is -1, so a second Wait returns -1 and the destructor does nothing.
 */
#include "support/childprocess.h"

#include <signal.h>
#include <sys/wait.h>

#include "support/runtool.h"

CChildProcess::CChildProcess(const std::string& path, std::vector<std::string> args, const std::string& errPath,
                             const std::string& outPath)
    : m_pid(SpawnProgram(path, std::move(args), errPath, outPath))
{
}

CChildProcess::~CChildProcess()
{
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    Wait(3);
}

bool CChildProcess::IsRunning() const
{
    // WNOWAIT leaves an ended program for Wait to reap; si_pid stays 0 while it runs.
    siginfo_t info{};
    return m_pid > 0 && waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

int CChildProcess::Wait(int nSeconds)
{
    if (m_pid <= 0) return -1;
    const int code = WaitForProgram(m_pid, nSeconds);
    m_pid = -1;
    return code;
}
