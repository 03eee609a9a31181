// CFile: a binary file handle with the class library's open and share modes.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens path. Sharing holds among our processes and among separate opens in one process:
    // shareExclusive is refused while anyone else has the file open, and while an exclusive
    // holder has it open every other open is refused. The other share modes share with each
    // other. modeCreate without modeNoTruncate empties the file, but only once the open has
    // been granted. Only regular files open (no folders, FIFOs or devices).
    BOOL Open(LPCTSTR path, UINT flags);
    void Close();
    BOOL IsOpen() const { return m_hFile >= 0; }
    CString GetFilePath() const { return m_strPath; }

    // Bytes read; fewer than asked at the end of the file, 0 at the end or on error.
    UINT Read(void* buffer, UINT count);
    // Writes all bytes or returns FALSE.
    BOOL Write(const void* buffer, UINT count);
    // The new position from the start, or -1.
    long long Seek(long long offset, UINT from);
    unsigned long long GetPosition() const;
    unsigned long long GetLength() const;
    BOOL SetLength(unsigned long long length);
    // Forces written data to the disk.
    BOOL Flush();

    static BOOL Remove(LPCTSTR path);
    // Fails when the destination exists.
    static BOOL Rename(LPCTSTR from, LPCTSTR to);

private:
    int m_hFile = -1;
    CString m_strPath;
};
