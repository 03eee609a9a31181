/*
 * Carries the latest key kind and text from a record to the list through two plain globals, while
 * the lock test sits in an atomic slot.
 */
#include "ui/recordhooks.h"

#include <atomic>

namespace {

int g_nKeyKind = RECORD_KEY_INTEGER;
LPCTSTR g_pszKeyText = nullptr;
std::atomic<RECORDLOCKTEST> g_pfnLockTest{nullptr};

} // namespace

void SetRecordKeyKind(int nKind) { g_nKeyKind = nKind; }

int GetRecordKeyKind() { return g_nKeyKind; }

int ReportTextKey(LPCTSTR pszText)
{
    g_nKeyKind = RECORD_KEY_TEXT;
    g_pszKeyText = pszText;
    return pszText ? 1 : 0;
}

LPCTSTR TakeReportedKeyText()
{
    LPCTSTR pszText = g_pszKeyText;
    g_pszKeyText = nullptr;
    return pszText;
}

RECORDLOCKTEST ExchangeRecordLockTest(RECORDLOCKTEST pfnTest) { return g_pfnLockTest.exchange(pfnTest); }

BOOL IsRecordLocked(const CGameRecord* pRecord)
{
    // One load serves both the null check and the call, so an exchange in between cannot make the
    // call go through null.
    const RECORDLOCKTEST pfnTest = g_pfnLockTest.load();
    return pfnTest && pfnTest(pRecord);
}
