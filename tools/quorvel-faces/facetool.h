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
    bool bFit = false;     // make: the reduction that fits the game's screen
    bool bReduce = false;  // make: --reduce was given
    int nReduce = 1;       // make: the picture reduced by 1/nReduce
    CPoint ptAt{0, 0};     // make: in the reduced picture's pixels
};

// Exit codes: 0 done, 1 failed (one line on standard error), 2 misuse.
int RunFaceTool(const FaceToolOptions& options);
