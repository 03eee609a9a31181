/*
 * Writes slot pictures into the face pack and restores originals from the backup, for one slot or
 * for whole chunks. Offsets within the face data are the same in both files and only the start
 * differs, so one offset serves both. For a bulk restore, MarkModifiedChunks turns the slot flags
 * into chunk marks and RestoreMarkedChunks walks both files in step. Each operation stops at its
 * first failure.
 */
#include "facedata/facepack.h"

#include <algorithm>

FaceChunk GetFaceChunk(int chunk)
{
    const bool large = chunk < LARGE_FACE_CHUNKS;
    const int perChunk = large ? LARGE_FACES_PER_CHUNK : SMALL_FACES_PER_CHUNK;
    const int first = (large ? chunk : chunk - LARGE_FACE_CHUNKS) * perChunk;
    // The clamp shortens the last chunk of each kind: chunk 20 starts at face 720 and holds 746 -
    // 720 = 26, and chunk 25 likewise starts at (25 - 21) × 180 = 720.
    const int faces = std::clamp(FACE_SLOT_COUNT - first, 0, perChunk);
    return {faces, static_cast<UINT>(faces * (large ? LARGE_FACE_SIZE : SMALL_FACE_SIZE))};
}

int GetLargeFaceChunk(int slot)
{
    return GetSlotIndex(slot) / LARGE_FACES_PER_CHUNK;
}

int GetSmallFaceChunk(int slot)
{
    // Slot 1863 has index 745, so its small face is in chunk 21 + 745 / 180 = 25 and its large
    // face in chunk 745 / 36 = 20.
    return LARGE_FACE_CHUNKS + GetSlotIndex(slot) / SMALL_FACES_PER_CHUNK;
}

int MarkModifiedChunks(const FaceFlags& flags, FaceChunkMarks& marks)
{
    marks.fill(false);
    int count = 0;
    for (int slot = FACE_SLOT_FIRST; slot <= FACE_SLOT_LAST; ++slot) {
        if (flags[GetSlotIndex(slot)] != 1)
            continue;
        // Slots are counted, not chunks: neighbouring slots often share a chunk, so the count can
        // exceed the number of marks.
        ++count;
        marks[GetLargeFaceChunk(slot)] = true;
        marks[GetSmallFaceChunk(slot)] = true;
    }
    return count;
}

BOOL OpenFacePackForWriting(CFile& pack)
{
    if (!pack.Open(GetFacePackPath(), CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary))
        return FALSE;
    // A longer pack is accepted, unlike the backup, whose length must match exactly.
    if (pack.GetLength() >= static_cast<unsigned long long>(FACE_PACK_DATA_END))
        return TRUE;
    pack.Close();
    return FALSE;
}

BOOL OpenFaceBackupForReading(CFile& backup)
{
    if (!backup.Open(GetFaceBackupPath(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    if (backup.GetLength() == static_cast<unsigned long long>(FACE_BACKUP_SIZE))
        return TRUE;
    backup.Close();
    return FALSE;
}

BOOL ReadAt(CFile& file, long long offset, void* pBuffer, UINT count)
{
    return file.Seek(offset, CFile::begin) == offset && file.Read(pBuffer, count) == count;
}

BOOL WriteAt(CFile& file, long long offset, const void* pBuffer, UINT count)
{
    return file.Seek(offset, CFile::begin) == offset && file.Write(pBuffer, count);
}

BOOL WriteSlotPictures(CFile& pack, int slot, const BYTE* pSmallTop, const BYTE* pLargeTop)
{
    // The slot test comes first because the offsets make sense for valid slots only. If the large
    // face fails, the small one has already been written.
    return IsFaceSlot(slot) &&
           WriteAt(pack, FACE_PACK_DATA_START + SmallFaceDataOffset(slot), pSmallTop, SMALL_FACE_SIZE) &&
           WriteAt(pack, FACE_PACK_DATA_START + LargeFaceDataOffset(slot), pLargeTop, LARGE_FACE_SIZE) &&
           pack.Flush();
}

BOOL CopyFileBytes(CFile& src, CFile& dst, UINT count, std::vector<BYTE>& buffer)
{
    while (count > 0) {
        const UINT step = std::min(count, static_cast<UINT>(buffer.size()));
        // An empty buffer makes step 0 and must fail here, or the loop would never end.
        if (step == 0 || src.Read(buffer.data(), step) != step || !dst.Write(buffer.data(), step))
            return FALSE;
        count -= step;
    }
    return TRUE;
}

namespace {

BOOL CopyFaceAt(CFile& backup, CFile& pack, long long dataOffset, UINT size, std::vector<BYTE>& buffer)
{
    // The small face of slot 1118 lies at data offset 21,484,800, thus at 21,485,546 in the backup
    // and 21,493,064 in the pack.
    const long long from = FACE_BACKUP_DATA_START + dataOffset, to = FACE_PACK_DATA_START + dataOffset;
    return backup.Seek(from, CFile::begin) == from && pack.Seek(to, CFile::begin) == to &&
           CopyFileBytes(backup, pack, size, buffer);
}

} // namespace

BOOL RestoreSlotPictures(CFile& backup, CFile& pack, int slot, std::vector<BYTE>& buffer)
{
    return IsFaceSlot(slot) && CopyFaceAt(backup, pack, SmallFaceDataOffset(slot), SMALL_FACE_SIZE, buffer) &&
           CopyFaceAt(backup, pack, LargeFaceDataOffset(slot), LARGE_FACE_SIZE, buffer) && pack.Flush();
}

BOOL RestoreMarkedChunks(CFile& backup, CFile& pack, const FaceChunkMarks& marks, std::vector<BYTE>& buffer)
{
    if (backup.Seek(FACE_BACKUP_DATA_START, CFile::begin) != FACE_BACKUP_DATA_START ||
        pack.Seek(FACE_PACK_DATA_START, CFile::begin) != FACE_PACK_DATA_START)
        return FALSE;
    for (int chunk = 0; chunk < FACE_CHUNKS; ++chunk) {
        const UINT bytes = GetFaceChunk(chunk).nBytes;
        // Both branches move both files on by the same number of bytes, which keeps the positions
        // aligned for the next chunk. A marked chunk is copied whole, including its unmodified
        // faces.
        const BOOL ok = marks[chunk] ? CopyFileBytes(backup, pack, bytes, buffer)
                                     : backup.Seek(bytes, CFile::current) >= 0 && pack.Seek(bytes, CFile::current) >= 0;
        if (!ok)
            return FALSE;
    }
    return pack.Flush();
}
