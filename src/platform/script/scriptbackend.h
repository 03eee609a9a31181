// CScriptBackend: the headless backend of a scripted run. Whenever the program would wait for input
// it is given the next step instead: the next fed event, one a wait so that each is handled before
// the next arrives (capture and hit testing see the program's answer to the one before), or else
// whatever the idle hook does. The clock moves only when the hook moves it, so a run does not depend
// on when timers would fire by themselves.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/backend/headless/headlessbackend.h"

class CScriptBackend : public CHeadlessBackend {
public:
    using CHeadlessBackend::CHeadlessBackend;

    bool WaitEvent(BackendEvent& ev, int nTimeoutMs) override;
    // Events handed to the program one a wait, after those fed before.
    void Feed(const std::vector<BackendEvent>& events);
    // Called when the program would wait and no fed event is left. It must feed events, post a
    // message or move the clock: it is called again as soon as the program finds nothing to do.
    void SetIdleHook(std::function<void()> fn) { m_fnIdle = std::move(fn); }

private:
    std::deque<BackendEvent> m_fed;
    std::function<void()> m_fnIdle;
};
