// The window placement values of the profile store.
#include "platform/core/profile.h"

namespace {

// The class's name, or null without a class.
LPCTSTR ClassName(const CRuntimeClass* pClass)
{
    return pClass ? pClass->m_lpszClassName : nullptr;
}

// Gives keys such as "CView Pos". Both parts must be non-null because they go to %s.
CString EntryName(LPCTSTR className, LPCTSTR suffix)
{
    return FormatString("%s %s", className, suffix);
}

// Packs two values into one integer entry, each cut to its low 16 bits. The point (-5, 100) gives
// the halves 0xFFFB and 0x0064, stored as 0x0064FFFB.
BOOL SavePair(CProfileStore& store, LPCTSTR section, LPCTSTR className, LPCTSTR suffix, LONG low, LONG high)
{
    if (!className || !*className)
        return FALSE;
    // The casts to UINT come before the shift and the mask, so a negative coordinate is handled as
    // its bit pattern.
    UINT packed = (static_cast<UINT>(high) << 16) | (static_cast<UINT>(low) & 0xFFFF);
    return store.WriteProfileInt(section, EntryName(className, suffix), static_cast<int>(packed));
}

} // namespace

BOOL SaveWindowPos(CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass, POINT pt)
{
    return SavePair(store, section, ClassName(pClass), "Pos", pt.x, pt.y);
}

BOOL SaveWindowPos(CProfileStore& store, LPCTSTR section, const CString& strClassName, POINT pt)
{
    return SavePair(store, section, strClassName, "Pos", pt.x, pt.y);
}

BOOL SaveWindowSize(CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass, SIZE size)
{
    return SavePair(store, section, ClassName(pClass), "Size", size.cx, size.cy);
}

CPoint LoadWindowPos(const CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass)
{
    UINT packed = GetWindowProfileInt(store, section, pClass, "Pos", 0);
    // The int16_t casts restore the sign: 0xFFFB becomes -5 again, where a plain WORD would give
    // 65531.
    return CPoint(static_cast<std::int16_t>(LOWORD(packed)), static_cast<std::int16_t>(HIWORD(packed)));
}

CSize LoadWindowSize(const CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass)
{
    UINT packed = GetWindowProfileInt(store, section, pClass, "Size", 0);
    // No sign is restored here, so a width of 40000 comes back as 40000 and not as -25536.
    return CSize(LOWORD(packed), HIWORD(packed));
}

UINT GetWindowProfileInt(const CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass,
                         LPCTSTR suffix, int nDefault)
{
    if (!pClass)
        return static_cast<UINT>(nDefault);
    return GetWindowProfileInt(store, section, CString(pClass->m_lpszClassName), suffix, nDefault);
}

UINT GetWindowProfileInt(const CProfileStore& store, LPCTSTR section, const CString& strClassName, LPCTSTR suffix,
                         int nDefault)
{
    // SavePair stores nothing under an empty name, so there is no entry to look up.
    if (strClassName.IsEmpty())
        return static_cast<UINT>(nDefault);
    return store.GetProfileInt(section, EntryName(strClassName, suffix), nDefault);
}
