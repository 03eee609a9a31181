// The nearest face colour of every pixel of a picture, searched in walk order on a second thread
// ahead of the grouping walk. Where most pixels start a colour group of their own (small pictures,
// whose tolerance is small; noise above all) the walk finds most of its new leaders' colours searched
// already. The answers are the search's own, whichever thread found them.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "facedata/nearestcolour.h"

class CNearestAhead {
public:
    // Bottom-up 24-bit rows (stride (3w + 3) & ~3), kept by the caller while the search runs.
    CNearestAhead(const BYTE* src, int w, int h, const CFaceColourSearch& search);
    // Stops the search where it is.
    ~CNearestAhead();
    CNearestAhead(const CNearestAhead&) = delete;
    CNearestAhead& operator=(const CNearestAhead&) = delete;

    // The nearest face colour of pixel n in walk order, or -1 while the search has not got there.
    int Get(size_t n) const { return n < m_nDone.load(std::memory_order_acquire) ? m_nearest[n] : -1; }

private:
    void Run(const BYTE* src, int w, int h, const CFaceColourSearch& search);

    std::vector<BYTE> m_nearest;
    std::atomic<size_t> m_nDone{0};
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};
