/*
 * The constructor records whether the variable existed separately from its old text, so the
 * destructor can tell an empty value from an unset one.
 */
#include "support/scopedenv.h"

#include <cstdlib>

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_strName(name)
{
    if (const char* old = getenv(name)) {
        m_bHadValue = true;
        m_strOld = old;
    }
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (m_bHadValue)
        setenv(m_strName.c_str(), m_strOld.c_str(), 1);
    else
        unsetenv(m_strName.c_str());
}
