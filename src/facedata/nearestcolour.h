// Nearest face-palette colour searches, answered from a short list of candidate entries per region
// of colour space instead of all 256 entries.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/types.h"

// The face palette's colours, entry i as a colour reference (red in the low byte).
using FacePaletteColours = std::array<COLORREF, 256>;

// The entry with the smallest squared RGB distance; the lowest index among equals.
int NearestFaceColour(const FacePaletteColours& palette, int r, int g, int b);

// The same search over all 256 entries, with the entries laid out so that the processor compares
// many at once: for scattered colours, where no region is searched often enough for a list to pay.
class CFaceColourSearch {
public:
    explicit CFaceColourSearch(const FacePaletteColours& palette);

    // Same answer as NearestFaceColour.
    int Find(int r, int g, int b) const;

private:
    std::array<std::int32_t, 256> m_r, m_g, m_b;
};

class CNearestColourFinder {
public:
    explicit CNearestColourFinder(const FacePaletteColours& palette);

    // Same answer as NearestFaceColour.
    int Find(int r, int g, int b);

private:
    static constexpr int kShift = 3;  // regions of 8 × 8 × 8 colour values
    static constexpr int kRegions = 256 >> kShift;
    // Searches of a region answered over all entries before its list is built: a list costs a few
    // plain searches, and scattered colours seldom come back to the same region.
    static constexpr BYTE kPlainSearches = 3;

    const std::vector<BYTE>& Candidates(int region);

    const FacePaletteColours& m_palette;
    CFaceColourSearch m_search;
    std::vector<std::vector<BYTE>> m_candidates;  // per region, filled once it is searched often
    std::vector<BYTE> m_searches;                 // per region, until its list is built
    std::vector<bool> m_bBuilt;
};
