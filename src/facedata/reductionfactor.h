// The reductions a picture of face-file mode may be shown at (1/1, 1/2, 1/3, ...): those that leave
// at least a large face, the one that fits the game's screen, and the crop frame's place across a
// change of reduction.
#pragma once

#include "platform/core/geometry.h"

// The game's screen: a larger picture starts at the reduction that fits within it.
constexpr int GAME_SCREEN_WIDTH = 800;
constexpr int GAME_SCREEN_HEIGHT = 600;

// A side of nSide pixels reduced by n: ⌈nSide / n⌉ (a partial block at the edge counts).
int ReducedSide(int nSide, int n);

// The largest reduction that leaves the w × h picture at least 160 × 180; 1 for a picture that is
// smaller already.
int GetMaxReduction(int w, int h);

// The least reduction at which the w × h picture fits within the game's screen, but never past
// GetMaxReduction; 1 for a picture that fits.
int GetFitReduction(int w, int h);

// The crop position at reduction nTo whose 160 × 180 frame has its centre over the spot of the
// picture that the frame at crop (a place inside the picture) has at reduction nFrom, rounded to the
// nearest pixel; the result is not kept inside the picture.
CPoint RescaleCropPosition(CPoint crop, int nFrom, int nTo);
