// The headless rendering of the round trip: the same steps through `quorvel --script`, with the
// places of the windows and controls and a screenshot after each step.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/rgbimage.h"
#include "desktop/roundtrip.h"

// What the editor shows at one moment: its windows' client areas on the screen and the screen.
struct CScreenState {
    CRect rcMain;
    CRect rcFaceFile;  // empty while the face-file dialog is hidden
    CRgbImage screen;

    // The window's client area; empty when it is not shown.
    const CRect& WindowRect(EEditorWindow window) const;
    // The state on a screen nScale times as large, shown nScale times as large.
    CScreenState Enlarged(int nScale) const;
};

struct CHeadlessReference {
    std::vector<CScreenState> states;  // at the start, then after each step
    std::vector<CRect> targets;        // each step's control on the screen when the step begins

    // Runs the editor installed at strProgram on the steps; the script, its output and the
    // screenshots go to strFolder.
    ::testing::AssertionResult Run(const std::string& strProgram, const std::vector<CUserStep>& steps,
                                   const std::string& strPicture, const std::string& strFolder);
};
