#include "platform/script/scriptbackend.h"

void CScriptBackend::Feed(const std::vector<BackendEvent>& events)
{
    m_fed.insert(m_fed.end(), events.begin(), events.end());
}

bool CScriptBackend::WaitEvent(BackendEvent& ev, int nTimeoutMs)
{
    if (nTimeoutMs == 0 || HasPendingEvents() || !m_fnIdle) return CHeadlessBackend::WaitEvent(ev, nTimeoutMs);
    if (m_fed.empty()) m_fnIdle();
    if (!m_fed.empty()) {
        InjectEvent(m_fed.front());
        m_fed.pop_front();
    }
    // Without an event, a posted message or a due timer waits for the program's next look.
    return HasPendingEvents() && CHeadlessBackend::WaitEvent(ev, 0);
}
