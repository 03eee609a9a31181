// The two number generators the game's record defaults draw from: the C run-time's and the game's
// own. Both are linear congruential generators with a 32-bit seed that starts at 1.
#pragma once

#include "platform/core/types.h"

class CLinearRandom {
public:
    CLinearRandom(DWORD nMultiplier, DWORD nIncrement) : m_nMultiplier(nMultiplier), m_nIncrement(nIncrement) {}

    void Seed(DWORD nSeed) { m_nSeed = nSeed; }
    // The next value, 0 – 32767: bits 16 – 30 of the advanced seed.
    int Next()
    {
        m_nSeed = m_nSeed * m_nMultiplier + m_nIncrement;
        return static_cast<int>((m_nSeed >> 16) & 0x7FFF);
    }

private:
    DWORD m_nMultiplier;
    DWORD m_nIncrement;
    DWORD m_nSeed = 1;
};

// The run-time generator (seed × 214013 + 2531011).
CLinearRandom& RunTimeRandom();
// The game's generator (seed × 1103515245 + 12345).
CLinearRandom& GameRandom();
// The game's next value modulo n; 0 (and no draw) for n below 2.
int GameRandomMod(int n);
// Both generators back to seed 1, as at program start.
void SeedRandomGenerators();
