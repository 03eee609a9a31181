// The demo game of the tests that run the editor: made once per test program in memory, removed
// when the program ends; each test works on a copy.
#pragma once

#include <string>

// The pristine demo game's folder, with a trailing separator.
const std::string& DemoGame();
// Copies the demo game into folder (made when missing; it ends with a separator).
void CopyDemoGame(const std::string& folder);
