/*
 * Lets a later start of the program reach the running one over a Unix stream socket named after
 * the instance. The running side calls Listen and then Poll repeatedly; the later side calls
 * RequestRaise, which connects, sends the request line and waits for the answer line. Both ends
 * compare the peer's user ID with their own before they exchange anything. The raising itself is
 * in RaiseWindowOfInstance and is left to the caller of Poll.
 */
#include "platform/window/framework/instancechannel.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/core/namedmutex.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/toplevel.h"
#include "platform/window/system/wnd.h"

namespace {

constexpr char kRequest[] = "raise\n";
constexpr char kAnswer[] = "ok\n";
constexpr int kAnswerTimeoutMs = 3000;

bool MakeAddress(const CString& strPath, sockaddr_un& addr)
{
    std::memset(&addr, 0, sizeof(addr));
    addr.sun_family = AF_UNIX;
    // The path must leave room for a terminating zero, which the memset has already put there:
    // with a 108-byte sun_path the longest path is 107 characters.
    if (strPath.IsEmpty() || static_cast<size_t>(strPath.GetLength()) >= sizeof(addr.sun_path)) return false;
    std::memcpy(addr.sun_path, static_cast<const char*>(strPath), static_cast<size_t>(strPath.GetLength()));
    return true;
}

bool PeerIsSameUser(int nSocket)
{
    ucred cred{};
    socklen_t nLen = sizeof(cred);
    return getsockopt(nSocket, SOL_SOCKET, SO_PEERCRED, &cred, &nLen) == 0 && cred.uid == getuid();
}

bool ReadLine(int nSocket, const char* pszExpected, int nTimeoutMs)
{
    char buf[16] = {};
    size_t nHave = 0;
    const size_t nWant = std::strlen(pszExpected);
    // A stream may deliver the line in pieces, so reading goes on until all of it is there.
    // Expected lines must fit the 16 bytes of buf.
    while (nHave < nWant) {
        pollfd pfd{nSocket, POLLIN, 0};
        if (poll(&pfd, 1, nTimeoutMs) <= 0) return false;
        const ssize_t n = read(nSocket, buf + nHave, nWant - nHave);
        if (n <= 0) return false;
        nHave += static_cast<size_t>(n);
    }
    return std::memcmp(buf, pszExpected, nWant) == 0;
}

bool WriteAll(int nSocket, const char* psz)
{
    const size_t n = std::strlen(psz);
    // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would end
    // the process.
    return send(nSocket, psz, n, MSG_NOSIGNAL) == static_cast<ssize_t>(n);
}

} // namespace

CInstanceChannel::~CInstanceChannel() { Close(); }

CString CInstanceChannel::GetSocketPath(LPCTSTR lpszName)
{
    const CString strLock = CNamedMutex::GetLockFilePath(lpszName);
    return strLock.IsEmpty() ? CString() : strLock + ".sock";
}

BOOL CInstanceChannel::Listen(LPCTSTR lpszName)
{
    Close();
    sockaddr_un addr;
    const CString strPath = GetSocketPath(lpszName);
    if (!MakeAddress(strPath, addr)) return FALSE;
    const int nSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (nSocket < 0) return FALSE;
    unlink(addr.sun_path); // a socket left by an instance that died
    // bind creates the socket file under this mask, so group and others get no access; the mask is
    // process-wide and is put back at once.
    const mode_t nOldMask = umask(0077);
    const bool bBound = bind(nSocket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    umask(nOldMask);
    if (!bBound || listen(nSocket, 4) != 0) {
        close(nSocket);
        return FALSE;
    }
    // Stored only on success, so Close removes only a path this object has bound.
    m_nSocket = nSocket;
    m_strPath = strPath;
    return TRUE;
}

void CInstanceChannel::Close()
{
    if (m_nSocket < 0) return;
    close(m_nSocket);
    unlink(m_strPath);
    m_nSocket = -1;
}

int CInstanceChannel::Poll()
{
    int nRaises = 0;
    for (;;) {
        // The listener is non-blocking, so accept4 fails when no client waits, and that ends the
        // loop. Accepted sockets do block, hence the poll with a timeout in ReadLine.
        const int nClient = accept4(m_nSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (nClient < 0) return nRaises;
        if (PeerIsSameUser(nClient) && ReadLine(nClient, kRequest, kAnswerTimeoutMs)) {
            ++nRaises;
            WriteAll(nClient, kAnswer);
        }
        close(nClient);
    }
}

BOOL CInstanceChannel::RequestRaise(LPCTSTR lpszName)
{
    sockaddr_un addr;
    if (!MakeAddress(GetSocketPath(lpszName), addr)) return FALSE;
    const int nSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (nSocket < 0) return FALSE;
    const bool bOk = connect(nSocket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
                     PeerIsSameUser(nSocket) && WriteAll(nSocket, kRequest) &&
                     ReadLine(nSocket, kAnswer, kAnswerTimeoutMs);
    close(nSocket);
    return bOk;
}

void RaiseWindowOfInstance(CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd()) return;
    if (pWnd->IsIconic()) pWnd->ShowWindow(SW_RESTORE);
    CWnd* pPopup = pWnd->GetLastActivePopup();
    (pPopup ? pPopup : pWnd)->SetForegroundWindow();
}
