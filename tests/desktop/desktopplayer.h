// Plays the round trip on the X display as a user does, by xdotool (real X events), and checks
// after each step that the editor's windows show what the headless rendering shows.
#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "desktop/headlessreference.h"
#include "desktop/xsession.h"
#include "support/childprocess.h"

// CPU seconds that the process has used (user and system).
double ProcessCpuSeconds(pid_t pid);
// Whether the process sleeps when left alone: under 1 % of a core over two seconds.
::testing::AssertionResult StaysIdle(pid_t pid);
// Runs xdotool on the display of $DISPLAY; false when it fails.
bool Xdo(std::vector<std::string> args);

class CDesktopPlayer {
public:
    // The grabs are saved in strGrabFolder, named after the states.
    CDesktopPlayer(const CXSession& x, const CChildProcess& editor, const std::string& strGrabFolder);

    // Waits until the editor's windows on X are those of the state, each client area pixel for
    // pixel as in the headless screenshot (where no other of its windows covers it).
    ::testing::AssertionResult AwaitState(const CScreenState& state, const std::string& strName);
    // Does the step: rcTarget is its control on the headless screen in state before.
    ::testing::AssertionResult Perform(const CUserStep& step, const CScreenState& before, const CRect& rcTarget,
                                       const std::string& strPicture);
    // The X window that showed the editor's window at the last state reached.
    const CXWindow& Window(EEditorWindow window) { return m_shown[window]; }

private:
    struct CCompared;
    ::testing::AssertionResult Compare(const CScreenState& state, const CRgbImage& screen, std::vector<CCompared>& compared);
    ::testing::AssertionResult Report(const std::vector<CCompared>& compared, const std::string& strName);
    ::testing::AssertionResult Answer(EAnswer answer, std::vector<XWindowId>& known, const std::string& strPicture);

    const CXSession& m_x;
    const CChildProcess& m_editor;
    pid_t m_pid;
    std::string m_strGrabFolder;
    std::map<EEditorWindow, CXWindow> m_shown;
};
