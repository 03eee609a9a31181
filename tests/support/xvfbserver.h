// An Xvfb X server of its own for a test or a benchmark: started on a free display number (the
// server picks it and reports it), with a 24-bit screen, stopped when the object goes.
#pragma once

#include <memory>
#include <string>

#include "support/childprocess.h"

class CXvfbServer {
public:
    // strFolder takes the server's output; the screen is cx × cy pixels, of nDpi dots per inch when
    // nonzero (Xvfb's own choice otherwise).
    CXvfbServer(const std::string& strFolder, int cx, int cy, int nDpi = 0);

    bool IsRunning() const { return !m_strDisplay.empty(); }
    // The display name (":N") once running.
    const std::string& Display() const { return m_strDisplay; }
    // Why the server is not running: not installed, exited (with its message) or silent.
    const std::string& Failure() const { return m_strFailure; }

private:
    void AwaitDisplayNumber(const std::string& strOut, const std::string& strErr);

    std::unique_ptr<CChildProcess> m_pServer;
    std::string m_strDisplay;
    std::string m_strFailure;
};
