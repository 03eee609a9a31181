// Writes a complete synthetic game folder for the editor.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

// The small face cut from a large face (both top row first): the inner region (32, 30) - (127, 149)
// reduced by two thirds, keeping two of every three columns from the region's left edge and two of
// every three rows from its bottom edge.
std::vector<BYTE> CutSmallFace(const std::vector<BYTE>& large);

// Writes the twelve graphics packs, "P_MAIN.VX", the scenario "D_Sce.vx", "back800.vx" and the sample pictures (folder
// "Samples") into folder, which must exist. Returns whether every file was written.
BOOL GenerateDemoGame(const std::string& folder);
