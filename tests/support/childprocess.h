// A program running in the background for the length of a test (an X server, a window manager, the
// editor on a display); ended with SIGTERM, then SIGKILL, when the object goes.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

class CChildProcess {
public:
    // Starts path with args; standard input is the null device, standard error and output go to
    // errPath and outPath when given.
    CChildProcess(const std::string& path, std::vector<std::string> args, const std::string& errPath = "",
                  const std::string& outPath = "");
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    bool IsStarted() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    // Whether it is still running (an ended program stays unreaped until Wait).
    bool IsRunning() const;
    // Waits for its end, at most nSeconds: the exit code, -1, or RUN_TIMED_OUT with the program killed.
    int Wait(int nSeconds);

private:
    pid_t m_pid = -1;
};
