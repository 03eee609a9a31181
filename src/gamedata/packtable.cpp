/*
 * Holds the fixed layout of the graphic ID space: which pack an ID belongs to, its entry number
 * there, the pack's file and the image's size. GetLocalIndex combines GetPackIndex and
 * GetPackFirstId, so the ID tables must agree with each other. Lookups outside the tables give
 * defaults instead of failing.
 */
#include "gamedata/packtable.h"

#include <algorithm>
#include <iterator>

namespace {

// First graphic ID of each pack, followed by the end of the ID space.
constexpr int kFirstIds[PACK_COUNT + 1] = {0,    0,    372,  2428, 2519, 5464, 5982,
                                           6800, 6912, 7241, 7356, 8536, 9227, 9326};
// The values GetPackIndex counts: the first IDs of packs 1 - 12 and the end.
constexpr int kPackStarts[] = {0, 372, 2428, 2519, 5464, 5982, 6800, 6912, 7241, 7356, 8536, 9227, 9326};

constexpr LPCTSTR kFileNames[PACK_COUNT] = {
    "G_MAIN.VX",   "G_MAIN.VX",   "G_MAINDY.VX", "G_EVENT.VX",  "G_STRCMD.VX", "G_PSCMD.VX", "G_SENPOU.VX",
    "G_GUNGI.VX",  "G_W00TMP.VX", "G_W01MAP.VX", "G_W02UNI.VX", "G_IKUnit.VX", "G_Init.VX",
};

// Stores the last ID of a run, where a gap needs an entry of its own, such as the one ending at
// 48.
struct SizeRun {
    int nLast;  // runs are sorted; each starts after the previous one's last ID
    int nWidth;
    int nHeight;
};

// Runs of IDs with one size; gaps (48, 1864 - 2975, 2990, 2992 and up) are 4 x 4.
constexpr SizeRun kSizes[] = {
    {0, 24, 64},     {2, 64, 64},     {3, 44, 64},     {4, 128, 32},    {6, 288, 32},    {8, 92, 64},
    {9, 800, 72},    {17, 64, 28},    {40, 92, 64},    {41, 580, 192},  {42, 460, 192},  {43, 340, 192},
    {45, 612, 268},  {47, 176, 200},  {48, 4, 4},      {49, 452, 220},  {51, 480, 56},   {52, 580, 316},
    {53, 580, 396},  {54, 580, 476},  {55, 1488, 72},  {56, 500, 415},  {58, 332, 108},  {61, 392, 352},
    {62, 80, 24},    {63, 144, 24},   {65, 128, 60},   {309, 16, 16},   {314, 24, 24},   {319, 20, 20},
    {320, 680, 116}, {321, 260, 204}, {322, 100, 176}, {323, 56, 76},   {324, 144, 208}, {325, 108, 240},
    {326, 108, 274}, {334, 144, 36},  {335, 128, 32},  {338, 336, 32},  {341, 528, 32},  {349, 336, 32},
    {350, 528, 32},  {353, 336, 32},  {354, 60, 284},  {355, 32, 24},   {356, 32, 16},   {357, 32, 21},
    {358, 32, 24},   {359, 32, 20},   {361, 32, 24},   {362, 32, 25},   {363, 32, 20},   {365, 32, 26},
    {366, 32, 30},   {367, 32, 31},   {368, 32, 29},   {369, 32, 30},   {370, 32, 28},   {371, 32, 29},
    {1117, 160, 180}, {1863, 64, 80}, {2975, 4, 4},    {2989, 256, 32}, {2990, 4, 4},    {2991, 96, 24},
};

// Finds the first run whose last ID is not below id: ID 5 gives the run ending at 6, 288 x 32. IDs
// below 0 or past the last run give null, which the callers turn into 4 x 4.
const SizeRun* FindSize(int id)
{
    if (id < 0) return nullptr;
    const SizeRun* run = std::lower_bound(std::begin(kSizes), std::end(kSizes), id,
                                          [](const SizeRun& r, int v) { return r.nLast < v; });
    return run == std::end(kSizes) ? nullptr : run;
}

}  // namespace

// The number of starts at or below id is the pack: for 2500 these are 0, 372 and 2428, so pack 3.
// Pack 0 is never the answer for a valid ID; negative IDs give 0, and 9326 and up give 13, one
// past the last file name.
int GetPackIndex(int id)
{
    return static_cast<int>(std::upper_bound(std::begin(kPackStarts), std::end(kPackStarts), id) -
                            std::begin(kPackStarts));
}

int GetLocalIndex(int id)
{
    // Low IDs already count from 0 in their pack, and IDs outside the space come back unchanged.
    // Otherwise 2500 becomes 2500 - 2428 = 72.
    if (id < FIRST_LARGE_FACE_ID || id >= GRAPHIC_ID_COUNT) return id;
    return id - GetPackFirstId(GetPackIndex(id));
}

int GetPackFirstId(int pack) { return pack >= 0 && pack < PACK_COUNT ? kFirstIds[pack] : 0; }

// The end is exclusive, so pack 1 gives 372. Pack 0 gives 0, an empty range, although it shares
// pack 1's file.
int GetPackEndId(int pack) { return pack >= 1 && pack < PACK_COUNT ? kFirstIds[pack + 1] : 0; }

LPCTSTR GetPackFileName(int pack) { return pack >= 0 && pack < PACK_COUNT ? kFileNames[pack] : nullptr; }

int GetImageWidth(int id)
{
    const SizeRun* run = FindSize(id);
    return run ? run->nWidth : 4;
}

int GetImageHeight(int id)
{
    const SizeRun* run = FindSize(id);
    return run ? run->nHeight : 4;
}
