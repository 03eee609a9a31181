// CNamedMutex: a named lock shared among our processes, used to detect a running instance.
// It is a lock file in $XDG_RUNTIME_DIR (the temp folder when unset) held with flock, so the
// kernel releases it when the holder exits or dies. The file's name is derived from the mutex
// name (letters and digits kept, a hash of the whole name added), so a name never reaches
// other folders.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CNamedMutex {
public:
    CNamedMutex() = default;
    ~CNamedMutex();
    CNamedMutex(const CNamedMutex&) = delete;
    CNamedMutex& operator=(const CNamedMutex&) = delete;

    // Takes the lock; FALSE while another holder (in this or another process) has it, or for
    // an empty name.
    BOOL Create(LPCTSTR name);
    void Close();
    BOOL IsHeld() const { return m_hLock >= 0; }

    // Whether anyone holds the named lock; takes nothing.
    static BOOL Exists(LPCTSTR name);
    // The lock file of a name; empty for an empty name.
    static CString GetLockFilePath(LPCTSTR name);

private:
    int m_hLock = -1;
};
