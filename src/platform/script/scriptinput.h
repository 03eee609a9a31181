// The input of scripted runs as the display would deliver it: mouse events go to the native window
// under the point where they start and stay with it while the command lasts (as the display keeps a
// pressed button's events with its window), keys by name, text as UTF-8.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/headless/headlessbackend.h"

// A move to the screen point, then nClicks presses and releases there; empty when no shown native
// window is under the point.
std::vector<BackendEvent> ClickEvents(const CHeadlessBackend& backend, POINT ptScreen, MouseButton button, int nClicks);
// A left press at ptFrom, moves in steps, the release at ptTo; empty when no window is under ptFrom.
std::vector<BackendEvent> DragEvents(const CHeadlessBackend& backend, POINT ptFrom, POINT ptTo);
// "Enter", "ctrl+shift+Tab", "F5", "a": key down, the character's text input, key up. A character
// without a key code only types. FALSE for an unknown name.
BOOL KeyEvents(const std::string& strName, std::vector<BackendEvent>& events);
BackendEvent TextEvent(const std::string& strText);
// Each scripted click stands alone: the clock does not move between commands, so the desktop must
// forget the last press for two clicks on one spot not to make a double click.
void ForgetLastClick();
