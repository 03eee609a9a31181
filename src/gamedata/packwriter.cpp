/*
 * Builds a pack in memory and turns it into a header plus data. Each added entry goes to the end
 * of one data block while a running table notes where it ends. The header is made from that table
 * on request, so entries may still be added after one has been taken. Offsets count from the first
 * data byte, not from the start of the file.
 */
#include "gamedata/packwriter.h"

#include "gamedata/packformat.h"
#include "platform/core/file.h"

// The leading 0 is the start of the first entry, so entry i lies between offsets i and i + 1.
CPackWriter::CPackWriter() : m_aOffsets{0} {}

void CPackWriter::AddEntry(const void* data, size_t size)
{
    const BYTE* bytes = static_cast<const BYTE*>(data);
    m_data.insert(m_data.end(), bytes, bytes + size);
    m_aOffsets.push_back(static_cast<DWORD>(m_data.size()));
}

std::vector<BYTE> CPackWriter::GetHeader() const
{
    const size_t tableSize = 4 * m_aOffsets.size();
    // The zero fill supplies the bytes not written below. Entries of 3 and 5 bytes give offsets 0,
    // 3, 8 and a 12-byte table.
    std::vector<BYTE> header(PACK_FILE_HEADER_SIZE + 2 * PACK_CHUNK_HEADER_SIZE + tableSize, 0);
    BYTE* p = header.data();
    WriteLE32(p, PACK_MAGIC);
    p += PACK_FILE_HEADER_SIZE;
    WriteLE32(p, PACK_CHUNK_OFFSETS);
    WriteLE32(p + 4, static_cast<DWORD>(tableSize));
    p += PACK_CHUNK_HEADER_SIZE;
    for (DWORD offset : m_aOffsets) {
        WriteLE32(p, offset);
        p += 4;
    }
    WriteLE32(p, PACK_CHUNK_END);
    return header;
}

std::vector<BYTE> CPackWriter::GetBytes() const
{
    std::vector<BYTE> bytes = GetHeader();
    bytes.insert(bytes.end(), m_data.begin(), m_data.end());
    return bytes;
}

BOOL CPackWriter::WriteFile(LPCTSTR path) const
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary))
        return FALSE;
    const std::vector<BYTE> header = GetHeader();
    return file.Write(header.data(), static_cast<UINT>(header.size())) &&
           file.Write(m_data.data(), static_cast<UINT>(m_data.size()));
}
