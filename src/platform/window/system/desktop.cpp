/*
 * Keeps the one running desktop and maps window handles to the records it owns. Start replaces any
 * earlier desktop and publishes the screen size and work area, and Stop destroys the top-level
 * windows before the desktop itself. Lookups return borrowed pointers, valid until FreeRecord
 * erases the record.
 */
#include "platform/window/system/desktop.h"

#include "platform/gdi/sysmetrics.h"
#include "platform/window/system/windowtree.h"

namespace {

std::unique_ptr<CDesktop> g_pDesktop;

} // namespace

CDesktop& CDesktop::Start(std::unique_ptr<DisplayBackend> pBackend)
{
    Stop();
    g_pDesktop = std::make_unique<CDesktop>(std::move(pBackend));
    const CRect rcScreen = g_pDesktop->GetBackend().GetScreenRect();
    SetScreenSize(rcScreen.Width(), rcScreen.Height());
    SetWorkArea(g_pDesktop->GetBackend().GetWorkArea());
    return *g_pDesktop;
}

void CDesktop::Stop()
{
    // The desktop stays reachable through Get while its windows are destroyed. Each DestroyWindow
    // must take its window off m_topLevels, or the loop would not end.
    if (!g_pDesktop) return;
    while (!g_pDesktop->m_topLevels.empty()) DestroyWindow(g_pDesktop->m_topLevels.back()->hWnd);
    g_pDesktop.reset();
}

CDesktop* CDesktop::Get() { return g_pDesktop.get(); }

CWindowRecord* CDesktop::Lookup(HWND hWnd) const
{
    auto it = m_records.find(ValueFromHandle(hWnd));
    return it == m_records.end() ? nullptr : it->second.get();
}

CWindowRecord* CDesktop::NewRecord()
{
    auto pRec = std::make_unique<CWindowRecord>();
    pRec->hWnd = HandleFromValue(m_nNextHandle);
    // Handles run 0x10000, 0x10004 and so on and are not handed out again after FreeRecord, so a
    // stale handle does not find a newer window.
    m_nNextHandle += 4;
    CWindowRecord* p = pRec.get();
    m_records.emplace(ValueFromHandle(p->hWnd), std::move(pRec));
    return p;
}

void CDesktop::FreeRecord(CWindowRecord* pRec) { m_records.erase(ValueFromHandle(pRec->hWnd)); }

CWindowRecord* CDesktop::FindByNative(NativeWindowId id) const
{
    for (CWindowRecord* p : m_topLevels)
        if (p->pTop && p->pTop->nNative == id) return p;
    return nullptr;
}

std::vector<CWindowRecord*> CDesktop::GetAllRecords() const
{
    std::vector<CWindowRecord*> all;
    for (const auto& [h, p] : m_records) all.push_back(p.get());
    return all;
}

CWindowRecord* LookupWindow(HWND hWnd)
{
    CDesktop* pDesk = CDesktop::Get();
    return pDesk && hWnd ? pDesk->Lookup(hWnd) : nullptr;
}
