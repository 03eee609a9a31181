/*
 * Moves face pictures between the graphics pack store, the preview and the face pack. Taking in a
 * slot fills the preview and records that slot as its source, which TakeInSlot and PasteFace check
 * to refuse the same slot again. Pasting sets the slot's modified flag, and restoring needs that
 * flag and clears it. Both close the pack before AfterWrite, which reloads the small faces ahead
 * of the host's refreshes.
 */
#include "facedata/faceslots.h"

#include "facedata/faceimage.h"
#include "gamedata/packstore.h"
#include "graphics/dib.h"

BOOL ReloadSmallFaces()
{
    WORD ids[FACE_SLOT_COUNT];
    for (int i = 0; i < FACE_SLOT_COUNT; ++i)
        ids[i] = static_cast<WORD>(FACE_SLOT_FIRST + i);
    return GetGraphicsPackStore().LoadEntries(PACK_FACES, ids, FACE_SLOT_COUNT);
}

BOOL CFaceSlots::TakeInFace(int nID, int id, int nWidth, int nHeight)
{
    CDIB* pImage = NewFaceImageFromRows(m_pFacePalette, nWidth, nHeight, GetGraphicsPackStore().GetImageBits(id), true);
    if (!pImage)
        return FALSE;
    m_host.SetPreviewImage(nID, pImage);
    return TRUE;
}

BOOL CFaceSlots::TakeInSlot(int selected, BOOL bCheck)
{
    if (!IsFaceSlot(selected) || m_nPreviewSource == selected)
        return FALSE;
    if (bCheck)
        return TRUE;
    if (!TakeInFace(IDC_PREVIEW_SMALL, selected, SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT) ||
        !TakeInFace(IDC_PREVIEW_LARGE, GetLargeFaceId(selected), LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT))
        return FALSE;
    m_host.OnSlotTakenIn(selected);
    // Recorded before RefreshButtons, so a check form asked from there already sees the new
    // source.
    m_nPreviewSource = selected;
    m_host.RefreshButtons();
    return TRUE;
}

void CFaceSlots::AfterWrite()
{
    ReloadSmallFaces();
    m_host.RefreshSelectedSlot();
    m_host.RefreshGrid();
    m_host.RefreshButtons();
}

BOOL CFaceSlots::PasteFace(int selected, BOOL bCheck)
{
    CDIB* pSmall = m_host.GetPreviewImage(IDC_PREVIEW_SMALL);
    CDIB* pLarge = m_host.GetPreviewImage(IDC_PREVIEW_LARGE);
    if (!IsFaceSlot(selected) || m_nPreviewSource == PREVIEW_EMPTY || m_nPreviewSource == selected ||
        !IsFaceImage(pSmall, SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT) || !IsFaceImage(pLarge, LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT))
        return FALSE;
    CFile pack;
    // One return for two cases: FALSE when the pack could not be opened, TRUE for a check that
    // opened it.
    if (!OpenFacePackForWriting(pack) || bCheck)
        return pack.IsOpen();
    std::vector<BYTE> small(SMALL_FACE_SIZE), large(LARGE_FACE_SIZE);
    if (!CopyFaceRows(*pSmall, small.data(), true) || !CopyFaceRows(*pLarge, large.data(), true))
        return FALSE;
    BYTE& flag = m_aFlags[GetSlotIndex(selected)];
    // Kept for a failed save: a slot modified earlier goes back to 1, not to 0.
    const BYTE previous = flag;
    flag = 1;
    if (!SaveModifiedFlags()) {
        flag = previous;
        return FALSE;
    }
    // The flag stays set even if this fails, so RestoreFace still accepts the slot.
    const BOOL ok = WriteSlotPictures(pack, selected, small.data(), large.data());
    pack.Close();
    AfterWrite();
    return ok;
}

BOOL CFaceSlots::RestoreFace(int selected, BOOL bCheck)
{
    if (!IsModified(selected))
        return FALSE;
    CFile backup, pack;
    if (!OpenFaceBackupForReading(backup) || !OpenFacePackForWriting(pack))
        return FALSE;
    if (bCheck)
        return TRUE;
    std::vector<BYTE> buffer(LARGE_FACE_SIZE);
    const BOOL ok = RestoreSlotPictures(backup, pack, selected, buffer);
    backup.Close();
    pack.Close();
    // After a failure the flag stays 1 and the restore can be tried again.
    if (ok) {
        m_aFlags[GetSlotIndex(selected)] = 0;
        SaveModifiedFlags();
    }
    AfterWrite();
    if (ok)
        m_nPreviewSource = PREVIEW_NOT_A_SLOT;
    return ok;
}

BOOL CFaceSlots::RestoreAllFaces(BOOL bCheck)
{
    FaceChunkMarks marks;
    const int count = MarkModifiedChunks(m_aFlags, marks);
    if (count == 0)
        return FALSE;
    CFile backup, pack;
    if (!OpenFaceBackupForReading(backup) || !OpenFacePackForWriting(pack))
        return FALSE;
    // A check returns TRUE without asking, as || stops at bCheck; a No returns FALSE with nothing
    // written.
    if (bCheck || !m_host.AskYesNo(FormatString(RESTORE_ALL_QUESTION, count)))
        return bCheck;
    m_host.BeginWait();
    std::vector<BYTE> buffer(FACE_CHUNK_BUFFER_SIZE);
    const BOOL ok = RestoreMarkedChunks(backup, pack, marks, buffer);
    backup.Close();
    pack.Close();
    if (ok) {
        // Cleared only when every marked chunk is back; after a partial failure all flags stay,
        // and the next run marks the same chunks again.
        m_aFlags.fill(0);
        SaveModifiedFlags();
        // The preview may show pasted pictures the pack no longer holds; without a slot number as
        // source, TakeInSlot can load that slot afresh.
        m_nPreviewSource = PREVIEW_NOT_A_SLOT;
    }
    AfterWrite();
    m_host.EndWait();
    return ok;
}
