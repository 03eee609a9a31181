#include "facedata/reductionfactor.h"

#include <algorithm>

#include "facedata/facelayout.h"

namespace {

// The largest n for which ⌈nSide / n⌉ is still at least nLeast, at least 1.
int MaxReductionOfSide(int nSide, int nLeast) { return std::max(1, (nSide - 1) / (nLeast - 1)); }

// A frame centre c at reduction nFrom lies at c × nFrom in the picture; at nTo it is rounded to the
// nearest pixel.
int RescaleCentre(int nCentre, int nFrom, int nTo)
{
    return static_cast<int>((2LL * nCentre * nFrom + nTo) / (2LL * nTo));
}

} // namespace

int ReducedSide(int nSide, int n) { return static_cast<int>((static_cast<long long>(nSide) + n - 1) / n); }

int GetMaxReduction(int w, int h)
{
    return std::min(MaxReductionOfSide(w, LARGE_FACE_WIDTH), MaxReductionOfSide(h, LARGE_FACE_HEIGHT));
}

int GetFitReduction(int w, int h)
{
    const int nFit = std::max({1, ReducedSide(w, GAME_SCREEN_WIDTH), ReducedSide(h, GAME_SCREEN_HEIGHT)});
    return std::min(nFit, GetMaxReduction(w, h));
}

CPoint RescaleCropPosition(CPoint crop, int nFrom, int nTo)
{
    const int cx = LARGE_FACE_WIDTH / 2, cy = LARGE_FACE_HEIGHT / 2;
    return CPoint(RescaleCentre(crop.x + cx, nFrom, nTo) - cx, RescaleCentre(crop.y + cy, nFrom, nTo) - cy);
}
