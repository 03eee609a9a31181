// The demo game's scenario file: a synthetic "D_Sce.vx" with all eight sections and 600 named persons.
#pragma once

#include "platform/core/cstring.h"

// Writes strFolder + "D_Sce.vx"; strFolder ends with a separator. 0 when it cannot be written.
BOOL WriteDemoScenario(const CString& strFolder);

// Whether the first demo person who wears face number nFace (0 - 745) is a woman, so that the demo
// game's portrait for that face can match.
BOOL IsDemoFaceFemale(int nFace);
