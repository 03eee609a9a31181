/*
 * Starts Xvfb with its output sent to files and polls the output file until the display number
 * appears. The constructor blocks meanwhile and ends with either the display name or the failure
 * text filled in, which is how callers learn the outcome.
 */
#include "support/xvfbserver.h"

#include <chrono>
#include <thread>

#include "support/runtool.h"
#include "support/tempdir.h"

namespace {

constexpr auto kStartLimit = std::chrono::seconds(15);

} // namespace

CXvfbServer::CXvfbServer(const std::string& strFolder, int cx, int cy, int nDpi)
{
    const std::string strPath = FindOnPath("Xvfb");
    if (strPath.empty()) {
        m_strFailure = "Xvfb is not installed (scripts/setup.sh installs the xvfb package)";
        return;
    }
    const std::string strOut = strFolder + "/xvfb.out", strErr = strFolder + "/xvfb.err";
    // -displayfd 1: the server chooses a free display and writes its number to standard output once
    // it accepts connections. -noreset keeps the root's properties when the last client leaves.
    std::vector<std::string> args = {"-displayfd", "1", "-screen", "0", std::to_string(cx) + "x" + std::to_string(cy) + "x24",
                                     "-nolisten", "tcp", "-noreset"};
    if (nDpi) args.insert(args.end(), {"-dpi", std::to_string(nDpi)});
    m_pServer = std::make_unique<CChildProcess>(strPath, std::move(args), strErr, strOut);
    AwaitDisplayNumber(strOut, strErr);
}

void CXvfbServer::AwaitDisplayNumber(const std::string& strOut, const std::string& strErr)
{
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    // Checking the process as well makes a server that exits early fail at once, not after the
    // full limit.
    while (m_pServer->IsRunning() && std::chrono::steady_clock::now() < deadline) {
        const std::string strNumber = ReadFileBytes(strOut);
        // The newline shows that the number is complete: a read in the middle of writing "12"
        // could otherwise give display 1. stoi stops at the newline, so "99\n" becomes ":99".
        if (!strNumber.empty() && strNumber.back() == '\n') {
            m_strDisplay = std::string(":").append(std::to_string(std::stoi(strNumber)));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_strFailure = m_pServer->IsRunning() ? "Xvfb reported no display within 15 s"
                                          : "Xvfb could not start: " + ReadFileBytes(strErr);
}
