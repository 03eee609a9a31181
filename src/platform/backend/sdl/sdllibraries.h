// SDL2 and Xlib are opened by soname when the sdl backend starts: headless runs (tests, scripts,
// screenshots, --help and --version) never load them, nor the sound, Wayland and X libraries they
// bring. The backend calls their functions through the table of sdlfunctions.h.
#pragma once

#include <string>
#include <vector>

// Opens the libraries on the first call; false when one of them or one of the functions is missing.
// The sdl backend is made only after this answered true.
bool LoadSdlLibraries();

// The sonames opened, in order.
std::vector<std::string> GetSdlLibraryNames();
