// CSharedLibraries: shared libraries opened by soname while the program runs, and the functions
// found in them. Libraries that only some runs need (the movie decoder, the desktop's window system)
// are opened when first needed, so a start that never needs them does not load them.
#pragma once

#include <string>
#include <vector>

class CSharedLibraries {
public:
    CSharedLibraries() = default;
    CSharedLibraries(const CSharedLibraries&) = delete;
    CSharedLibraries& operator=(const CSharedLibraries&) = delete;

    // Opens each library by its soname; false when one is missing or cannot be loaded. Libraries
    // stay loaded for the rest of the run: their functions may be called until the end.
    bool Open(const std::vector<std::string>& sonames);

    // Points pfn at the named function of the first opened library that has it; false when none has.
    template <class F>
    bool Find(const char* pszName, F*& pfn) const
    {
        pfn = reinterpret_cast<F*>(FindSymbol(pszName));
        return pfn != nullptr;
    }

private:
    void* FindSymbol(const char* pszName) const;

    std::vector<void*> m_handles;
};
