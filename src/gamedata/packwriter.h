// Writes pack files: the container header with one offset table and the end chunk, then the
// entries back to back. Used by the demo game generator and by tests.
#pragma once

#include <vector>

#include "platform/core/types.h"

class CPackWriter {
public:
    CPackWriter();

    // Appends an entry of size bytes (size 0 makes an empty entry).
    void AddEntry(const void* data, size_t size);
    int GetEntryCount() const { return static_cast<int>(m_aOffsets.size()) - 1; }

    // The header: magic, chunk list with the offset table, end chunk.
    std::vector<BYTE> GetHeader() const;
    // The whole pack file.
    std::vector<BYTE> GetBytes() const;
    // Creates or replaces the file at path; returns whether every byte was written.
    BOOL WriteFile(LPCTSTR path) const;

private:
    std::vector<DWORD> m_aOffsets;
    std::vector<BYTE> m_data;
};
