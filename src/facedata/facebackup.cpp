/*
 * Creates the backup of the face data and keeps the modified flags at its start. CreateFaceBackup
 * leaves an existing file alone; otherwise WriteBackupFile fills a temporary file through
 * FillBackup and CopyFaceData, and a rename puts it in place. LoadModifiedFlags and
 * SaveModifiedFlags touch only the flag bytes and need the backup to exist already.
 */
#include "facedata/facebackup.h"

#include <filesystem>

namespace {

// Chunks of the face data from the face pack into the new backup, after the cleared flags.
BOOL CopyFaceData(CFile& pack, CFile& backup, CFaceProgress* pProgress)
{
    const FaceFlags cleared{};
    // The cleared flags go in first because the face data must start right after them, at offset
    // FACE_SLOT_COUNT.
    if (pack.Seek(FACE_PACK_DATA_START, CFile::begin) != FACE_PACK_DATA_START ||
        !backup.Write(cleared.data(), FACE_SLOT_COUNT))
        return FALSE;
    std::vector<BYTE> buffer(FACE_CHUNK_BUFFER_SIZE);
    for (int chunk = 0; chunk < FACE_CHUNKS; ++chunk) {
        if (!CopyFileBytes(pack, backup, GetFaceChunk(chunk).nBytes, buffer))
            return FALSE;
        if (pProgress)
            pProgress->SetPos(chunk + 1);
    }
    return backup.Flush();
}

BOOL FillBackup(CFile& backup, CFaceProgress* pProgress)
{
    CFile pack;
    if (!pack.Open(GetFacePackPath(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    if (pProgress)
        pProgress->Begin(FACE_CHUNKS);
    // The result is held until End has run, so a progress display that was begun is also ended
    // when copying fails.
    const BOOL ok = CopyFaceData(pack, backup, pProgress);
    if (pProgress)
        pProgress->End();
    return ok;
}

// Writes the whole backup to path; removes what it wrote when it fails.
BOOL WriteBackupFile(const CString& path, CFaceProgress* pProgress)
{
    CFile backup;
    if (!backup.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary))
        return FALSE;
    if (FillBackup(backup, pProgress))
        return TRUE;
    CFile::Remove(path);
    return FALSE;
}

} // namespace

BOOL CreateFaceBackup(CFaceProgress* pProgress, CString* pstrError)
{
    const CString path = GetFaceBackupPath();
    CFile existing;
    const BOOL opened = existing.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary);
    // Only the length is compared; the contents of an existing backup are not checked.
    if (opened && existing.GetLength() == static_cast<unsigned long long>(FACE_BACKUP_SIZE))
        return TRUE;
    // A backup that is there but wrong or unreadable is the user's only copy of the original faces.
    std::error_code ec;
    // An error from exists counts as a file being there, so a doubtful case refuses instead of
    // replacing the backup.
    if (opened || std::filesystem::exists(path.str(), ec) || ec) {
        if (pstrError)
            *pstrError = FACE_BACKUP_ERROR_TEXT;
        return FALSE;
    }
    const CString temporary = path + ".part";
    // *pstrError is left untouched when writing or renaming fails.
    if (!WriteBackupFile(temporary, pProgress))
        return FALSE;
    if (CFile::Rename(temporary, path))
        return TRUE;
    CFile::Remove(temporary);
    return FALSE;
}

BOOL LoadModifiedFlags(FaceFlags& flags)
{
    flags.fill(0);
    CFile backup;
    if (!backup.Open(GetFaceBackupPath(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    if (backup.Read(flags.data(), FACE_SLOT_COUNT) == FACE_SLOT_COUNT)
        return TRUE;
    // A short read may already have filled some flags, so they are cleared again.
    flags.fill(0);
    return FALSE;
}

BOOL SaveModifiedFlags(const FaceFlags& flags)
{
    CFile backup;
    // Writing at offset 0 without modeCreate leaves the face data behind the flags as it is, and
    // fails if there is no backup.
    return backup.Open(GetFaceBackupPath(), CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary) &&
           WriteAt(backup, 0, flags.data(), FACE_SLOT_COUNT) && backup.Flush();
}
