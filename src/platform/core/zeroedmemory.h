// Zero-filled memory for pixel buffers and tables, from calloc: a large block comes as fresh pages
// from the system that are zero without being written, so it costs nothing until its pages are used
// (a cleared vector or new T[n]() writes every byte first).
#pragma once

#include <cstdlib>
#include <memory>

struct CFreeMemory {
    void operator()(void* p) const { std::free(p); }
};

template <class T>
using ZeroedArray = std::unique_ptr<T[], CFreeMemory>;

// n zeroed elements of a trivial type; null when the memory cannot be had.
template <class T>
ZeroedArray<T> AllocZeroed(size_t n)
{
    return ZeroedArray<T>(static_cast<T*>(std::calloc(n ? n : 1, sizeof(T))));
}
