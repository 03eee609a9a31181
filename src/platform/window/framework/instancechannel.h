// CInstanceChannel: the local socket through which a second start of the program asks the running
// one to restore and raise its main window. The socket lives beside the named mutex's lock file
// (in $XDG_RUNTIME_DIR, private to the user) and both ends check that the peer is the same user.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CWnd;

class CInstanceChannel {
public:
    CInstanceChannel() = default;
    ~CInstanceChannel();
    CInstanceChannel(const CInstanceChannel&) = delete;
    CInstanceChannel& operator=(const CInstanceChannel&) = delete;

    // The running instance: listens under the name (a stale socket of a dead instance is replaced).
    BOOL Listen(LPCTSTR lpszName);
    void Close();
    BOOL IsListening() const { return m_nSocket >= 0; }
    // Answers the requests waiting, without blocking; the number of raise requests among them.
    int Poll();

    // A second instance: asks the running one to raise its window; TRUE when it acknowledged.
    static BOOL RequestRaise(LPCTSTR lpszName);
    static CString GetSocketPath(LPCTSTR lpszName);

private:
    int m_nSocket = -1;
    CString m_strPath;
};

// Restores the window when minimised and brings its last active pop-up to the front.
void RaiseWindowOfInstance(CWnd* pWnd);
