/*
 * The backend calls a hook when its input runs dry, and the hook takes steps off a queue until one
 * leaves an event pending. The modal loop handles that input and runs dry again, which brings on
 * the next step. With no step left, the hook posts a quit instead.
 */
#include "support/modalscript.h"

#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

CModalScript::CModalScript(CUiDriver& driver) : m_driver(driver)
{
    m_driver.Backend().SetStarvedHook([this] { OnStarved(); });
}

CModalScript::~CModalScript() { m_driver.Backend().SetStarvedHook(nullptr); }

void CModalScript::OnStarved()
{
    // A step that queues nothing, such as a click on a missing control, leads straight to the next
    // one.
    while (!m_steps.empty() && !m_bRanOut && !m_driver.Backend().HasPendingEvents()) {
        Step step = std::move(m_steps.front());
        // Removed before it runs, so a step that enters a modal loop itself finds the following
        // step in front.
        m_steps.pop_front();
        step();
    }
    if (m_driver.Backend().HasPendingEvents()) return;
    // Nothing more to do: end the loops.
    m_bRanOut = true;
    // m_bRanOut stays set, so steps added later do not run and Finished() stays false.
    PostQuitMessage(-1);
    BackendEvent ev;
    ev.type = BackendEventType::Quit;
    m_driver.Backend().InjectEvent(ev);
}

void CModalScript::QueueKey(UINT nVirtualKey, UINT nModifiers)
{
    BackendEvent ev;
    ev.nVirtualKey = nVirtualKey;
    ev.nModifiers = nModifiers;
    ev.type = BackendEventType::KeyDown;
    m_driver.Backend().InjectEvent(ev);
    ev.type = BackendEventType::KeyUp;
    m_driver.Backend().InjectEvent(ev);
}

void CModalScript::QueueText(const std::string& strText)
{
    BackendEvent ev;
    ev.type = BackendEventType::TextInput;
    ev.strText = strText;
    m_driver.Backend().InjectEvent(ev);
}

void CModalScript::QueueClick(POINT ptScreen) { m_driver.QueueClick(ptScreen); }

bool CModalScript::QueueClickControl(int nID)
{
    CRect rc;
    HWND hCtl = ::GetDlgItem(::GetActiveWindow(), nID);
    if (!hCtl || !::GetWindowRect(hCtl, &rc)) return false;
    QueueClick(rc.CenterPoint());
    return true;
}

CModalScript& CModalScript::Do(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

CModalScript& CModalScript::Key(UINT nVirtualKey, UINT nModifiers)
{
    return Do([this, nVirtualKey, nModifiers] { QueueKey(nVirtualKey, nModifiers); });
}

CModalScript& CModalScript::Text(const std::string& strText)
{
    return Do([this, strText] { QueueText(strText); });
}

CModalScript& CModalScript::ClickControl(int nID)
{
    // The control is looked up when the step runs, so an earlier step may open its dialog.
    return Do([this, nID] { QueueClickControl(nID); });
}
