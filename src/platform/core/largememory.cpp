#include "platform/core/largememory.h"

#include <cstdint>

#include <sys/mman.h>

namespace {

constexpr size_t kLargePage = 2u << 20;

// Asks for large pages for the whole 2 MB pages inside the block: only a hint, without them the
// memory serves as well.
void AdviseLargePages(void* p, size_t nBytes)
{
    const auto nStart = (reinterpret_cast<std::uintptr_t>(p) + kLargePage - 1) / kLargePage * kLargePage;
    const auto nEnd = (reinterpret_cast<std::uintptr_t>(p) + nBytes) / kLargePage * kLargePage;
    if (nEnd > nStart)
        ::madvise(reinterpret_cast<void*>(nStart), nEnd - nStart, MADV_HUGEPAGE);
}

} // namespace

void* AllocZeroedBytes(size_t nBytes)
{
    void* p = std::calloc(nBytes ? nBytes : 1, 1);
    if (p && nBytes >= 2 * kLargePage)
        AdviseLargePages(p, nBytes);
    return p;
}

void* AllocLargePages(size_t nBytes)
{
    if (nBytes < kLargePage / 2)
        return std::malloc(nBytes ? nBytes : 1);
    const size_t nRounded = (nBytes + kLargePage - 1) / kLargePage * kLargePage;
    void* p = std::aligned_alloc(kLargePage, nRounded);
    if (p)
        AdviseLargePages(p, nRounded);
    return p;
}
