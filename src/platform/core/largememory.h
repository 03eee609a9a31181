// Memory for large buffers and tables, got so that it costs little until it is used.
#pragma once

#include <cstdlib>
#include <memory>
#include <new>

struct CFreeMemory {
    void operator()(void* p) const { std::free(p); }
};

// An array got by one of the functions below.
template <class T>
using MemoryArray = std::unique_ptr<T[], CFreeMemory>;

// Zeroed bytes from calloc: a large block comes as fresh pages from the system that are zero without
// being written, so it costs nothing until its pages are used (a cleared vector or new T[n]() writes
// every byte first); its pages are 2 MB where the system gives them. Null when the memory cannot be had.
void* AllocZeroedBytes(size_t nBytes);

// Bytes not cleared, in pages of 2 MB where the system gives them (from 1 MB on, rounded up): a buffer
// or table written all over takes one page fault a 2 MB page instead of one per 4 KB. Null when the
// memory cannot be had.
void* AllocLargePages(size_t nBytes);

// n zeroed elements of a trivial type (AllocZeroedBytes).
template <class T>
MemoryArray<T> AllocZeroed(size_t n)
{
    return MemoryArray<T>(static_cast<T*>(AllocZeroedBytes(n * sizeof(T))));
}

// n elements of a trivial type, not cleared (AllocLargePages); throws std::bad_alloc without memory.
template <class T>
MemoryArray<T> AllocTable(size_t n)
{
    MemoryArray<T> p(static_cast<T*>(AllocLargePages(n * sizeof(T))));
    if (!p)
        throw std::bad_alloc();
    return p;
}
