// CFaceSlots: the face-slot operations of the face edit dialog (take in, paste, restore one,
// restore all), each with a check form, over the modified flags and the preview source it keeps
// for the dialog. The dialog supplies the preview images, the refreshes and the question through
// CFaceSlotHost.
#pragma once

#include "facedata/facebackup.h"
#include "platform/core/cstring.h"

class CDIB;
class CDIBPal;

// Window IDs of the preview images held by the document.
constexpr int IDC_PREVIEW_SMALL = 1701;
constexpr int IDC_PREVIEW_LARGE = 1702;

#define RESTORE_ALL_QUESTION "%d 人の顔を元に戻します。\nよろしいですか？"

class CFaceSlotHost {
public:
    virtual ~CFaceSlotHost() = default;
    // The preview image for IDC_PREVIEW_SMALL or IDC_PREVIEW_LARGE, or null.
    virtual CDIB* GetPreviewImage(int nID) = 0;
    // Makes pImage the preview image for the ID, taking over the caller's reference.
    virtual void SetPreviewImage(int nID, CDIB* pImage) = 0;
    // The preview now holds the slot's pictures: show the slot's label, hide the face-file name,
    // forget the shown face file.
    virtual void OnSlotTakenIn(int slot) = 0;
    virtual void RefreshSelectedSlot() = 0;
    virtual void RefreshGrid() = 0;
    virtual void RefreshButtons() = 0;
    // The question before restoring all slots (warning, Yes and No); TRUE for Yes.
    virtual BOOL AskYesNo(const CString& strQuestion) = 0;
    virtual void BeginWait() {}
    virtual void EndWait() {}
};

class CFaceSlots {
public:
    CFaceSlots(CFaceSlotHost& host, CDIBPal* pFacePalette) : m_host(host), m_pFacePalette(pFacePalette) {}

    // With bCheck each answers whether the operation is possible now and changes nothing.
    // Loads the slot's current pictures into the preview.
    BOOL TakeInSlot(int selected, BOOL bCheck);
    // Writes the preview onto the slot. The slot's flag is set and saved before the face pack is
    // written, so an interrupted paste leaves a slot that can be restored.
    BOOL PasteFace(int selected, BOOL bCheck);
    // Puts back the slot's original pictures; its flag is cleared once they are back.
    BOOL RestoreFace(int selected, BOOL bCheck);
    // Puts back the original pictures of every modified slot after the question, chunk by chunk.
    BOOL RestoreAllFaces(BOOL bCheck);

    BOOL LoadModifiedFlags() { return ::LoadModifiedFlags(m_aFlags); }
    BOOL SaveModifiedFlags() const { return ::SaveModifiedFlags(m_aFlags); }
    const FaceFlags& GetFlags() const { return m_aFlags; }
    BOOL IsModified(int slot) const { return IsFaceSlot(slot) && m_aFlags[GetSlotIndex(slot)] == 1; }

    // -1: nothing loaded; a slot: that slot's pictures; PREVIEW_NOT_A_SLOT: anything else.
    int GetPreviewSource() const { return m_nPreviewSource; }
    void SetPreviewSource(int nSource) { m_nPreviewSource = nSource; }

private:
    BOOL TakeInFace(int nID, int id, int nWidth, int nHeight);
    // After a write to the face pack, whether it succeeded or not.
    void AfterWrite();

    CFaceSlotHost& m_host;
    CDIBPal* m_pFacePalette;
    FaceFlags m_aFlags{};
    int m_nPreviewSource = PREVIEW_EMPTY;
};

// Reloads the 746 small faces into the graphics pack store (which also empties its image cache).
BOOL ReloadSmallFaces();
