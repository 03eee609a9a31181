/*
 * Keeps the two generators as function-local statics, built on first use, so all callers share and
 * advance the same two sequences.
 */
#include "gamedata/random.h"

CLinearRandom& RunTimeRandom()
{
    static CLinearRandom s_random(214013u, 2531011u);
    return s_random;
}

CLinearRandom& GameRandom()
{
    static CLinearRandom s_random(1103515245u, 12345u);
    return s_random;
}

int GameRandomMod(int n)
{
    return n < 2 ? 0 : GameRandom().Next() % n;
}

void SeedRandomGenerators()
{
    RunTimeRandom().Seed(1);
    GameRandom().Seed(1);
}
