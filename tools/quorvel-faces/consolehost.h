// The terminal side of the face-slot operations: the preview images, the restore-all question and
// a progress bar, in place of the face edit dialog and the progress window.
#pragma once

#include "facedata/faceprogress.h"
#include "facedata/faceslots.h"

class CConsoleHost : public CFaceSlotHost {
public:
    explicit CConsoleHost(BOOL bAssumeYes) : m_bAssumeYes(bAssumeYes) {}
    ~CConsoleHost() override;
    CConsoleHost(const CConsoleHost&) = delete;
    CConsoleHost& operator=(const CConsoleHost&) = delete;

    CDIB* GetPreviewImage(int nID) override;
    void SetPreviewImage(int nID, CDIB* pImage) override;
    void OnSlotTakenIn(int) override {}
    void RefreshSelectedSlot() override {}
    void RefreshGrid() override {}
    void RefreshButtons() override {}
    // Yes without asking when told so or when the input is not a terminal.
    BOOL AskYesNo(const CString& strQuestion) override;
    BOOL WasDeclined() const { return m_bDeclined; }

private:
    BOOL m_bAssumeYes;
    BOOL m_bDeclined = FALSE;
    CDIB* m_apPreview[2] = {};
};

// A bar on standard error while it is a terminal; nothing otherwise.
class CTerminalProgress : public CFaceProgress {
public:
    explicit CTerminalProgress(const char* pszTitle) : m_pszTitle(pszTitle) {}
    void Begin(int nUpper) override;
    void SetPos(int nPos) override;
    void End() override;

private:
    const char* m_pszTitle;
    bool m_bShown = false;
    int m_nUpper = 0;
    int m_nShownWidth = -1;
};
