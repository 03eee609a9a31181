/*
 * Maps a graphic ID to a palette number without reading files. GetGraphicPaletteNumber first
 * rejects IDs outside the ID space with 0, then searches four short exception lists, and at last
 * finds the run that covers the ID and lets RunPalette compute the number from the position inside
 * it. The lookups are binary searches over constant tables, so the entries must stay in ascending
 * ID order. Exceptions have to be tested before the runs, since the IDs they hold also lie inside
 * a run and would get that run's palette.
 */
#include "gamedata/graphicpalette.h"

#include <algorithm>
#include <iterator>

#include "gamedata/packtable.h"

namespace {

// From nFirst up to the next run's first ID the palette is
// aCycle[(block) % cycle length] with a cycle, else nBase + nStep * block,
// where block = (id - nFirst) / nBlock.
struct PaletteRun {
    // A run stores no last ID: its end is the nFirst of the entry after it, so inserting a run
    // shortens the one before it.
    int nFirst;
    int nBase;
    int nStep = 0;
    // RunPalette divides by this, so it must not be zero; the default of 1 lets Fixed leave it
    // out.
    int nBlock = 1;
    // When set, nBase and nStep are ignored and nCycle must be the number of values pointed to.
    const int* pCycle = nullptr;
    int nCycle = 0;
};

constexpr int kShields[] = {314, 315, 316, 317};
// The order is the order of the blocks, not ascending: with blocks of two from 2582, IDs 2582 and
// 2583 get 381, 2584 and 2585 get 383.
constexpr int kBanners[] = {381, 383, 382, 384, 380};

constexpr PaletteRun Fixed(int first, int palette) { return {first, palette}; }
// For example Blocks(5988, 12, 6, 64) gives ID 6100 block 112 / 64 = 1 and so palette 12 + 6 = 18.
// Its 384 IDs end with palette 42.
constexpr PaletteRun Blocks(int first, int base, int step, int block) { return {first, base, step, block}; }
// id - k: a step of one per ID.
constexpr PaletteRun IdMinus(int first, int k) { return {first, first - k, 1, 1}; }
// N is deduced from the array, so the cycle length follows its contents. The run keeps a pointer
// to the array, which must therefore outlive the table.
template <size_t N>
constexpr PaletteRun Cycle(int first, int block, const int (&cycle)[N])
{
    return {first, 0, 0, block, cycle, static_cast<int>(N)};
}

// Must ascend by first ID, because the lookup is a binary search. The entry at 0 guarantees that a
// valid ID has a run at or before it, and the one at GRAPHIC_ID_COUNT closes the last real run
// without being chosen itself. Two worked cases: ID 2010 lies in IdMinus(2003, 1751) and gives
// 2010 - 1751 = 259; ID 2160 lies in the cycle from 2120, block 40 / 8 = 5, 5 % 4 = 1, palette
// 315.
constexpr PaletteRun kRuns[] = {
    // G_MAIN.VX
    Fixed(0, 0), Fixed(5, 332), Fixed(7, 0), Fixed(10, 5), Fixed(18, 0), Fixed(41, 5), Fixed(57, 6), Fixed(59, 7),
    Fixed(66, 8), Fixed(310, 9), Fixed(320, 1), Fixed(327, 2), Fixed(336, 1),
    // G_MAINDY.VX
    Fixed(372, 4), Fixed(1864, 347), Fixed(1882, 349), Fixed(1887, 348), Fixed(1966, 0), Fixed(1967, 357),
    Fixed(1983, 358), Fixed(1993, 364), Fixed(1994, 365), Fixed(1997, 366), Fixed(2000, 367), IdMinus(2003, 1751),
    Fixed(2014, 253), Fixed(2046, 263), Fixed(2054, 264), Fixed(2056, 265), Cycle(2120, 8, kShields),
    Fixed(2184, 318), Fixed(2199, 319), Fixed(2209, 320), Fixed(2228, 321), Fixed(2243, 322), Fixed(2253, 323),
    Fixed(2272, 359), Fixed(2276, 360), Fixed(2280, 361), Fixed(2283, 362), Fixed(2288, 363), Fixed(2296, 345),
    Fixed(2334, 389), Fixed(2335, 324), Fixed(2338, 325), Fixed(2341, 326), Fixed(2345, 327), Fixed(2348, 328),
    // G_EVENT.VX
    IdMinus(2428, 2157), Fixed(2436, 284), Fixed(2441, 285), Fixed(2445, 286), Fixed(2448, 287), Fixed(2451, 288),
    Fixed(2455, 289), IdMinus(2459, 2180), Fixed(2464, 274), Fixed(2473, 275), Fixed(2490, 277), Fixed(2493, 0),
    // G_STRCMD.VX
    Fixed(2519, 3), Cycle(2582, 2, kBanners), Fixed(2592, 379), Fixed(2593, 378), Cycle(2595, 2, kBanners),
    Fixed(2605, 370), Fixed(2613, 372), Fixed(2621, 368), Fixed(2629, 371), Fixed(2631, 369), Fixed(2639, 377),
    Fixed(2641, 375), Fixed(2643, 373), Fixed(2645, 374), Fixed(2647, 376), Fixed(2649, 379), Fixed(2653, 378),
    Fixed(2661, 379), Fixed(2663, 383), Fixed(2664, 381), Fixed(2665, 380), Fixed(2666, 382), Fixed(2667, 384),
    Fixed(2668, 331), Fixed(2748, 390), Fixed(2753, 332), Fixed(2815, 333), Fixed(2877, 336), Fixed(2936, 335),
    Fixed(2956, 388), Fixed(2975, 7), Fixed(2976, 334), Fixed(2992, 385),
    // G_PSCMD.VX
    Fixed(5464, 0), Fixed(5883, 5), Fixed(5889, 0),
    // G_SENPOU.VX
    Fixed(5982, 85), Blocks(5988, 12, 6, 64), Fixed(6372, 48), Fixed(6436, 54), Fixed(6460, 58), Fixed(6492, 64),
    Fixed(6508, 68), Fixed(6536, 72), Fixed(6560, 76), Fixed(6584, 80), Fixed(6608, 84), Blocks(6620, 86, 1, 20),
    // G_GUNGI.VX
    Fixed(6800, 153), Fixed(6806, 154), Fixed(6811, 152), Fixed(6881, 155), Fixed(6892, 156),
    // G_W00TMP.VX
    Fixed(6912, 158), Fixed(6914, 159), Fixed(6999, 160), Fixed(7082, 161), Fixed(7087, 162), Fixed(7100, 163),
    Fixed(7101, 164), Fixed(7107, 165), Fixed(7108, 166), Fixed(7109, 167), Fixed(7179, 168), Fixed(7220, 169),
    Fixed(7221, 170), Fixed(7224, 171), Fixed(7227, 172), Fixed(7236, 173),
    // G_W01MAP.VX
    IdMinus(7241, 7067), Fixed(7311, 249), Fixed(7316, 250), Fixed(7331, 251), Blocks(7336, 244, 1, 4),
    // G_W02UNI.VX: 95, 99, ... 151 by blocks of 80
    Blocks(7356, 95, 4, 80),
    // G_IKUnit.VX
    Fixed(8536, 338), Fixed(8541, 339), Fixed(8574, 340), Fixed(8596, 337), Fixed(8896, 0), Fixed(8898, 341),
    Fixed(9106, 339), Fixed(9107, 342),
    // G_Init.VX
    Fixed(9227, 346), Fixed(9242, 347), Fixed(9244, 348), Fixed(9250, 350),
    Fixed(GRAPHIC_ID_COUNT, 0),
};

// Both ends belong to the range, so a single ID is written with nFirst equal to nLast.
struct IdRange {
    int nFirst;
    int nLast;
};

// Single IDs and ranges that leave the palette of their run; each list is sorted.
constexpr IdRange kExcept329[] = {
    {2349, 2349}, {2353, 2354}, {2356, 2356}, {2358, 2360}, {2363, 2364}, {2367, 2367}, {2369, 2369},
    {2372, 2372}, {2377, 2378}, {2381, 2382}, {2387, 2387}, {2390, 2390}, {2394, 2394}, {2399, 2399},
    {2405, 2405}, {2410, 2410}, {2416, 2417}, {2419, 2419}, {2423, 2423}, {2427, 2427},
};
constexpr IdRange kExcept330[] = {
    {2348, 2348}, {2352, 2352}, {2368, 2368}, {2374, 2376}, {2383, 2383}, {2385, 2385}, {2389, 2389},
    {2393, 2393}, {2395, 2397}, {2402, 2402}, {2404, 2404}, {2408, 2408}, {2413, 2415}, {2425, 2426},
};
// These ranges and those of kExcept387 cut into the long run that starts at 2992 with palette 385;
// IDs between them, such as 3040, keep 385.
constexpr IdRange kExcept386[] = {
    {3013, 3034}, {3101, 3122}, {3166, 3187}, {3254, 3275}, {3385, 3406}, {3516, 3527}, {3647, 3668},
    {3778, 3799}, {3864, 3905}, {4032, 4073}, {4402, 4423}, {4533, 4554}, {4664, 4685}, {4795, 4816},
    {4926, 4947}, {4970, 4991}, {5079, 5100}, {5123, 5144}, {5187, 5228}, {5355, 5396}, {5439, 5461},
};
constexpr IdRange kExcept387[] = {
    {3057, 3078}, {3123, 3133}, {3210, 3221}, {3276, 3286}, {3341, 3362}, {3407, 3417}, {3472, 3493},
    {3538, 3548}, {3603, 3624}, {3669, 3679}, {3734, 3745}, {3800, 3810}, {3948, 3989}, {4074, 4094},
    {4231, 4293}, {4358, 4379}, {4424, 4434}, {4489, 4510}, {4555, 4565}, {4620, 4641}, {4686, 4696},
    {4751, 4772}, {4817, 4827}, {4882, 4903}, {4948, 4958}, {5035, 5056}, {5101, 5111}, {5271, 5312},
    {5397, 5417}, {5462, 5462},
};

struct Exceptions {
    int nPalette;
    const IdRange* pBegin;
    const IdRange* pEnd;
};

// No ID stands in two of the lists, so their order does not affect the result. Keep it so when
// adding ranges, as the first match wins.
const Exceptions kExceptions[] = {
    {329, std::begin(kExcept329), std::end(kExcept329)},
    {330, std::begin(kExcept330), std::end(kExcept330)},
    {386, std::begin(kExcept386), std::end(kExcept386)},
    {387, std::begin(kExcept387), std::end(kExcept387)},
};

// Looks at one candidate, the last range starting at or before id, which is enough because the
// ranges are sorted and do not overlap. In kExcept386, 3120 finds {3101, 3122} and matches; 3100
// finds {3013, 3034} and fails on nLast. An ID before the first range has no candidate.
bool InRanges(const Exceptions& list, int id)
{
    const IdRange* after = std::upper_bound(list.pBegin, list.pEnd, id,
                                            [](int v, const IdRange& r) { return v < r.nFirst; });
    return after != list.pBegin && id <= (after - 1)->nLast;
}

// Needs id >= run.nFirst, or the block would be negative and could index before the cycle. The
// division rounds down, so a last block cut short by the next run still counts: ID 8535 is block
// 1179 / 80 = 14 of the run at 7356, palette 95 + 4 * 14 = 151.
int RunPalette(const PaletteRun& run, int id)
{
    const int block = (id - run.nFirst) / run.nBlock;
    return run.pCycle ? run.pCycle[block % run.nCycle] : run.nBase + run.nStep * block;
}

}  // namespace

int GetGraphicPaletteNumber(int id)
{
    if (id < 0 || id >= GRAPHIC_ID_COUNT) return 0;
    for (const Exceptions& list : kExceptions)
        if (InRanges(list, id)) return list.nPalette;
    // The search yields the first run starting after id, so the run wanted is the one before it.
    // The range check above makes that step back valid.
    const PaletteRun* after = std::upper_bound(std::begin(kRuns), std::end(kRuns), id,
                                               [](int v, const PaletteRun& r) { return v < r.nFirst; });
    return RunPalette(*(after - 1), id);
}
