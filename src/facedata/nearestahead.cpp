/*
 * Fills one answer per pixel on a worker thread and publishes a count, below which Get may read.
 */
#include "facedata/nearestahead.h"

namespace {

// Pixels searched between two reports of how far the search has got.
constexpr int kReportEvery = 64;

} // namespace

CNearestAhead::CNearestAhead(const BYTE* src, int w, int h, const CFaceColourSearch& search)
    : m_nearest(static_cast<size_t>(w) * static_cast<size_t>(h))
{
    // Started in the body, once the members Run uses exist; search is captured by reference and
    // must outlive the thread.
    m_thread = std::thread([=, this, &search] { Run(src, w, h, search); });
}

CNearestAhead::~CNearestAhead()
{
    m_bStop.store(true, std::memory_order_relaxed);
    m_thread.join();
}

void CNearestAhead::Run(const BYTE* src, int w, int h, const CFaceColourSearch& search)
{
    const size_t nStride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    size_t n = 0;
    for (int y = 0; y < h && !m_bStop.load(std::memory_order_relaxed); ++y) {
        const BYTE* in = src + nStride * static_cast<size_t>(y);
        for (int x = 0; x < w; ++x, in += 3, ++n) {
            m_nearest[n] = static_cast<BYTE>(search.Find(in[2], in[1], in[0]));
            // The release pairs with Get's acquire, making the answers visible before the count: n
            // = 63 publishes 64.
            if (n % kReportEvery == kReportEvery - 1)
                m_nDone.store(n + 1, std::memory_order_release);
        }
    }
    // Publishes the remainder: 100 pixels report 64, then 100.
    m_nDone.store(n, std::memory_order_release);
}
