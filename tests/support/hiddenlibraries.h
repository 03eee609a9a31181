// Programs started by a test as on a system without some shared libraries: a folder of empty files
// of their sonames comes first on the library path, and the dynamic loader takes an empty file for a
// damaged library and loads none of that name.
#pragma once

#include <string>
#include <vector>

#include "support/scopedenv.h"
#include "support/tempdir.h"

class CHiddenLibraries {
public:
    explicit CHiddenLibraries(const std::vector<std::string>& sonames);

private:
    TempDir m_dir;
    ScopedEnv m_path;
};

// FFmpeg's libraries and those of the sdl backend (SDL2, Xlib), which the programs open when first needed.
std::vector<std::string> MediaAndDisplayLibraries();
