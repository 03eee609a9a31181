// Runs an acquire step (open a file, take a lock) in a forked child that keeps what it
// acquired until released, so tests can check sharing between processes without timing.
#pragma once

#include <functional>
#include <sys/types.h>

class ForkedHolder {
public:
    // acquire runs in the child; its result is reported back before the constructor returns.
    explicit ForkedHolder(const std::function<bool()>& acquire);
    ~ForkedHolder();
    ForkedHolder(const ForkedHolder&) = delete;
    ForkedHolder& operator=(const ForkedHolder&) = delete;

    bool Acquired() const { return m_bAcquired; }
    // Lets the child exit without releasing anything itself and waits for it.
    void Release();

private:
    pid_t m_pid = -1;
    int m_fdRelease = -1;
    bool m_bAcquired = false;
};
