/*
 * Supplies the default texts, which are empty, and ties availability to IsValid.
 */
#include "gamedata/gamerecord.h"

int CGameRecord::GetText(int, CString& out) const
{
    out.Empty();
    return 0;
}

int CGameRecord::GetColumnName(int, CString& out) const
{
    return out.GetLength();
}

BOOL CGameRecord::Evaluate()
{
    m_bAvailable = IsValid();
    return m_bAvailable;
}
