/*
 * Keeps the process-wide table of window classes, keyed by name without regard to case.
 * RegisterClass stores a private copy, FindWindowClass hands out pointers into it, and the other
 * lookups build on that. Such pointers last until the class is unregistered.
 */
#include "platform/window/system/winclass.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <strings.h>
#include <map>
#include <memory>
#include <string>

#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"

namespace {

struct RegisteredClass {
    // Its lpszClassName points into strName next to it, so the record must not be copied or moved;
    // the unique_ptr keeps it at one address.
    WNDCLASS wc;
    std::string strName;
};

// Class names are compared without regard to ASCII letter case, as the platform does.
struct Caseless {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

std::map<std::string, std::unique_ptr<RegisteredClass>, Caseless>& Classes()
{
    // Built on first use, so registering from another file's static initialiser works too.
    static std::map<std::string, std::unique_ptr<RegisteredClass>, Caseless> classes;
    return classes;
}

} // namespace

WORD RegisterClass(const WNDCLASS* pClass)
{
    if (!pClass || !pClass->lpszClassName || !*pClass->lpszClassName || !pClass->lpfnWndProc) return 0;
    auto& classes = Classes();
    // A name that differs only in case is a duplicate and fails, leaving the first registration as
    // it was.
    if (classes.count(pClass->lpszClassName)) return 0;
    auto pReg = std::make_unique<RegisteredClass>();
    pReg->wc = *pClass;
    pReg->strName = pClass->lpszClassName;
    // The caller's name may be a temporary buffer, as in AfxRegisterWndClass, so the pointer is
    // redirected to the stored copy.
    pReg->wc.lpszClassName = pReg->strName.c_str();
    pReg->wc.lpszMenuName = nullptr;
    classes.emplace(pReg->strName, std::move(pReg));
    return static_cast<WORD>(0xC000 + classes.size());
}

BOOL UnregisterClass(LPCTSTR lpszClassName, HINSTANCE)
{
    // Erasing frees the record and its name together; the instance handle plays no part.
    return lpszClassName && Classes().erase(lpszClassName) ? TRUE : FALSE;
}

const WNDCLASS* FindWindowClass(LPCTSTR lpszClassName)
{
    if (!lpszClassName) return nullptr;
    auto it = Classes().find(lpszClassName);
    return it == Classes().end() ? nullptr : &it->second->wc;
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR lpszClassName, WNDCLASS* pClass)
{
    const WNDCLASS* pFound = FindWindowClass(lpszClassName);
    if (!pFound || !pClass) return FALSE;
    *pClass = *pFound;
    return TRUE;
}

int GetClassName(HWND hWnd, LPTSTR lpszBuffer, int nMax)
{
    CWindowRecord* pRec = LookupWindow(hWnd);
    if (!pRec || !lpszBuffer || nMax <= 0) return 0;
    // One place is reserved for the terminator: Button with nMax 4 is returned as But, with the
    // result 3.
    const int n = std::min(static_cast<int>(pRec->strClass.size()), nMax - 1);
    std::memcpy(lpszBuffer, pRec->strClass.data(), static_cast<size_t>(n));
    lpszBuffer[n] = '\0';
    return n;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    char szName[96];
    // The name is made from the arguments, so equal arguments find the class that already exists
    // instead of registering another.
    std::snprintf(szName, sizeof szName, "Afx:%x:%p:%p:%p", nClassStyle, hCursor,
                  static_cast<void*>(hbrBackground), hIcon);
    if (const WNDCLASS* pFound = FindWindowClass(szName)) return pFound->lpszClassName;
    WNDCLASS wc{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = DefWindowProc;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = szName;
    RegisterClass(&wc);
    // The name is returned from the table because szName ends with this call.
    return FindWindowClass(szName)->lpszClassName;
}
