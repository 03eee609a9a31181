// The face-file round trip that the desktop tests do by real X input, step by step: page and
// select in the grid, open a picture through the file dialog, drag the crop, create the face file
// (and again, over it), open it from the list, paste it onto two slots, restore one, restore all.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.h"

// The editor's top-level windows that hold the controls the steps use.
enum class EEditorWindow { Main, FaceFile };

// A dialog that the step's click brings up, and how the user answers it.
enum class EAnswer {
    OpenPicture,  // the file dialog: the picture's path typed, Enter
    Ok,           // a message box: Enter
    Yes,          // a question: Y
};

struct CUserStep {
    const char* pszName;
    EEditorWindow window = EEditorWindow::Main;
    int nID = 0;                   // the control clicked (pressed first, with ptTo)
    std::optional<CPoint> pt = {}; // in the control; its centre when absent
    std::optional<CPoint> ptTo = {}; // a drag to here
    std::vector<EAnswer> answers = {}; // in the order the dialogs come
    bool bThenIdle = false;        // the editor is left alone afterwards and must sleep
};

const std::vector<CUserStep>& RoundTripSteps();
// Where the steps leave the crop in the picture, as `quorvel-faces make --at X,Y` takes it.
CSize RoundTripCrop();
