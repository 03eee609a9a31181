// CIdMap: a map from a window ID to a pointer, hashed into 17 buckets by (ID >> 4) mod 17. Walks go
// bucket by bucket, newest entry first within a bucket; that is the order in which the document
// reaches its registered windows.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/core/types.h"

template <class TYPE>
class CIdMap {
public:
    static constexpr UINT kBuckets = 17;

    TYPE* Lookup(UINT nID) const
    {
        const Entry* pEntry = Find(nID);
        return pEntry ? pEntry->pValue : nullptr;
    }
    // Replaces the value of an ID already present; a new ID goes first in its bucket.
    void SetAt(UINT nID, TYPE* pValue)
    {
        if (Entry* pEntry = Find(nID)) {
            pEntry->pValue = pValue;
            return;
        }
        std::vector<Entry>& bucket = Bucket(nID);
        bucket.insert(bucket.begin(), Entry{nID, pValue});
    }
    // The removed value, or null when the ID is not present.
    TYPE* RemoveKey(UINT nID)
    {
        std::vector<Entry>& bucket = Bucket(nID);
        for (auto it = bucket.begin(); it != bucket.end(); ++it) {
            if (it->nID == nID) {
                TYPE* pValue = it->pValue;
                bucket.erase(it);
                return pValue;
            }
        }
        return nullptr;
    }
    void RemoveAll()
    {
        for (std::vector<Entry>& bucket : m_buckets)
            bucket.clear();
    }
    // A snapshot of the entries in walk order, safe to use while the map changes.
    std::vector<std::pair<UINT, TYPE*>> Entries() const
    {
        std::vector<std::pair<UINT, TYPE*>> out;
        for (const std::vector<Entry>& bucket : m_buckets)
            for (const Entry& entry : bucket)
                out.emplace_back(entry.nID, entry.pValue);
        return out;
    }

private:
    struct Entry {
        UINT nID;
        TYPE* pValue;
    };
    std::vector<Entry>& Bucket(UINT nID) { return m_buckets[(nID >> 4) % kBuckets]; }
    const Entry* Find(UINT nID) const
    {
        for (const Entry& entry : m_buckets[(nID >> 4) % kBuckets])
            if (entry.nID == nID)
                return &entry;
        return nullptr;
    }
    Entry* Find(UINT nID) { return const_cast<Entry*>(std::as_const(*this).Find(nID)); }

    std::array<std::vector<Entry>, kBuckets> m_buckets;
};
