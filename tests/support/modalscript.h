// CModalScript: drives a program that sits in a modal loop (DoModal, message boxes, file dialogs).
// Each time the program waits for input, the next step runs; a step queues input (keys, clicks, text)
// that the loop then handles. When the steps are used up the program is told to quit, so a test never
// hangs; Finished() tells whether every step ran.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "support/uidriver.h"

class CModalScript {
public:
    using Step = std::function<void()>;
    explicit CModalScript(CUiDriver& driver);
    ~CModalScript();
    CModalScript(const CModalScript&) = delete;
    CModalScript& operator=(const CModalScript&) = delete;

    bool Finished() const { return m_steps.empty() && !m_bRanOut; }

    // Input for the program's next turn, without running anything.
    void QueueKey(UINT nVirtualKey, UINT nModifiers = 0);
    void QueueText(const std::string& strText);
    void QueueClick(POINT ptScreen);
    // At the centre of the control with this ID in the active window; false when there is none.
    bool QueueClickControl(int nID);

    // Adds a step: one key, typed text, a click on a control of the active window, or any test code
    // (it may look at the windows, then queue input).
    CModalScript& Key(UINT nVirtualKey, UINT nModifiers = 0);
    CModalScript& Text(const std::string& strText);
    CModalScript& ClickControl(int nID);
    CModalScript& Do(Step step);

private:
    void OnStarved();
    CUiDriver& m_driver;
    std::deque<Step> m_steps;
    bool m_bRanOut = false;
};
