// The face edit dialog's part of the face-slot operations for tests: it keeps the two preview
// images and answers the restore-all question with m_bAnswer; the refreshes do nothing.
#pragma once

#include "facedata/faceslots.h"

class CPreviewHost : public CFaceSlotHost {
public:
    CPreviewHost() = default;
    ~CPreviewHost() override;
    CPreviewHost(const CPreviewHost&) = delete;
    CPreviewHost& operator=(const CPreviewHost&) = delete;

    CDIB* GetPreviewImage(int nID) override { return m_apPreview[nID - IDC_PREVIEW_SMALL]; }
    void SetPreviewImage(int nID, CDIB* pImage) override;
    void OnSlotTakenIn(int) override {}
    void RefreshSelectedSlot() override {}
    void RefreshGrid() override {}
    void RefreshButtons() override {}
    BOOL AskYesNo(const CString&) override { return m_bAnswer; }

    CDIB* m_apPreview[2] = {};
    BOOL m_bAnswer = TRUE;
};
