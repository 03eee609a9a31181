// Graphic IDs of the pieces the skinned dialogs draw, which the demo game paints as what they are.
#pragma once

// Caption bar pieces, each two rows of 32 pixels: the inactive look above the active one.
constexpr int CAPTION_LEFT_GRAPHIC = 0;   // left end, 24 wide
constexpr int CAPTION_JOINT_GRAPHIC = 1;  // after the title plate, 64 wide
constexpr int CAPTION_TILE_GRAPHIC = 2;   // repeated middle, 64 wide
constexpr int CAPTION_RIGHT_GRAPHIC = 3;  // right end, 44 wide
// Caption button strips: normal, pressed, unused, disabled.
constexpr int CLOSE_BUTTON_GRAPHIC = 4;   // 32 x 32 states
constexpr int HELP_BUTTON_GRAPHIC = 2991; // 24 x 24 states
// A panel with a rounded outline, for shaped dialogs.
constexpr int SHAPED_PANEL_GRAPHIC = 60;
