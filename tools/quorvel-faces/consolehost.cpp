/*
 * Holds up to two preview images, answers questions from standard input and draws the progress bar
 * on standard error. The host owns one reference to each stored image, which it gives up when the
 * image is replaced or the host is destroyed.
 */
#include "consolehost.h"

#include <cstdio>
#include <unistd.h>

#include "graphics/dib.h"

CConsoleHost::~CConsoleHost()
{
    for (CDIB* pImage : m_apPreview)
        if (pImage)
            pImage->Release();
}

CDIB* CConsoleHost::GetPreviewImage(int nID)
{
    // The ID difference is the array index, so the two IDs must be consecutive. The image stays
    // the host's; no reference is added for the caller.
    return nID == IDC_PREVIEW_SMALL || nID == IDC_PREVIEW_LARGE ? m_apPreview[nID - IDC_PREVIEW_SMALL] : nullptr;
}

void CConsoleHost::SetPreviewImage(int nID, CDIB* pImage)
{
    // The caller's reference is taken over even for an unknown ID, so it is released here.
    if (nID != IDC_PREVIEW_SMALL && nID != IDC_PREVIEW_LARGE) {
        if (pImage)
            pImage->Release();
        return;
    }
    CDIB*& pSlot = m_apPreview[nID - IDC_PREVIEW_SMALL];
    if (pSlot)
        pSlot->Release();
    pSlot = pImage;
}

BOOL CConsoleHost::AskYesNo(const CString& strQuestion)
{
    if (m_bAssumeYes || !isatty(STDIN_FILENO))
        return TRUE;
    CString question = strQuestion;
    question.Replace("\n", " ");
    std::fprintf(stderr, "%s [y/N] ", question.GetString());
    std::fflush(stderr);
    char answer[16] = {};
    // End of input counts as no, like any answer not starting with y or Y.
    const BOOL yes = std::fgets(answer, sizeof answer, stdin) && (answer[0] == 'y' || answer[0] == 'Y');
    m_bDeclined = !yes;
    return yes;
}

void CTerminalProgress::Begin(int nUpper)
{
    m_bShown = isatty(STDERR_FILENO);
    m_nUpper = nUpper > 0 ? nUpper : 1;
    // No real width is -1, so the SetPos below draws the empty bar at once.
    m_nShownWidth = -1;
    SetPos(0);
}

void CTerminalProgress::SetPos(int nPos)
{
    constexpr int kWidth = 40;
    // With an upper bound of 746, position 373 gives 373 * 40 / 746 = 20 marks; nothing is redrawn
    // until the width changes.
    const int width = nPos <= 0 ? 0 : nPos >= m_nUpper ? kWidth : nPos * kWidth / m_nUpper;
    if (!m_bShown || width == m_nShownWidth)
        return;
    m_nShownWidth = width;
    std::fprintf(stderr, "\r%s [%.*s%*s]", m_pszTitle, width, "########################################", kWidth - width, "");
    std::fflush(stderr);
}

void CTerminalProgress::End()
{
    if (m_bShown)
        std::fprintf(stderr, "\n");
    m_bShown = false;
}
