/*
 * Opens libraries with dlopen, keeps their handles in order, and searches them in that order when
 * Find asks for a symbol.
 */
#include "platform/core/sharedlibraries.h"

#include <dlfcn.h>

bool CSharedLibraries::Open(const std::vector<std::string>& sonames)
{
    for (const std::string& strSoname : sonames) {
        void* pHandle = dlopen(strSoname.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!pHandle)
            return false;
        // Libraries opened before a failure stay listed and searchable.
        m_handles.push_back(pHandle);
    }
    return true;
}

void* CSharedLibraries::FindSymbol(const char* pszName) const
{
    for (void* pHandle : m_handles)
        if (void* pSymbol = dlsym(pHandle, pszName))
            return pSymbol;
    return nullptr;
}
