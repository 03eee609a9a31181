/*
 * Keeps bitmaps by ID in one table shared by both functions: registering copies the bytes in, and
 * finding returns a pointer to that copy.
 */
#include "platform/core/resources.h"

#include <map>
#include <vector>

namespace {

// Node-based, so an entry's bytes never move once registered.
std::map<UINT, std::vector<BYTE>>& BitmapTable()
{
    static std::map<UINT, std::vector<BYTE>> table;
    return table;
}

} // namespace

BOOL RegisterBitmapResource(UINT nID, const BYTE* pData, size_t nSize)
{
    if (!pData || nSize == 0)
        return FALSE;
    // try_emplace leaves an existing entry untouched, so pointers already handed out stay valid.
    return BitmapTable().try_emplace(nID, pData, pData + nSize).second;
}

BYTE* FindBitmapResource(UINT nID, size_t* pnSize)
{
    auto it = BitmapTable().find(nID);
    if (it == BitmapTable().end())
        return nullptr;
    if (pnSize)
        *pnSize = it->second.size();
    return it->second.data();
}
