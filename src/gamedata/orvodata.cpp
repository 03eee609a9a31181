/*
 * Tracks the most recently constructed object; destroying an older one leaves the pointer alone.
 */
#include "gamedata/orvodata.h"

namespace {

COrvoData* s_pActive = nullptr;

}  // namespace

COrvoData::COrvoData()
{
    s_pActive = this;
}

COrvoData::~COrvoData()
{
    if (s_pActive == this) s_pActive = nullptr;
}

COrvoData* GetActiveGameData()
{
    return s_pActive;
}
