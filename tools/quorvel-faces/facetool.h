// The subcommands of quorvel-faces on the game folder and face-file folder set for the process.
#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"

struct FaceToolOptions {
    std::string strCommand;
    std::vector<std::string> args;
    std::string strGame;
    std::string strFaces;
    bool bYes = false;
    bool bDecoration = false;
    bool bAt = false;
    bool bHelp = false;
    CPoint ptAt{0, 0};
};

// Exit codes: 0 done, 1 failed (one line on standard error), 2 misuse.
int RunFaceTool(const FaceToolOptions& options);
