/*
 * Resolves a font description to a shared font instance before a handle is made, so a handle from
 * here always has an instance behind it and a failed lookup gives null instead.
 */
#include "platform/gdi/font.h"

#include "platform/gdi/fontengine.h"
#include "platform/gdi/sysmetrics.h"

HFONT CreateFontIndirect(const LOGFONT* pLogFont)
{
    if (pLogFont == nullptr) return nullptr;
    auto pInstance = CFontInstance::Get(*pLogFont);
    return pInstance ? new CGdiFont(*pLogFont, std::move(pInstance)) : nullptr;
}

HFONT CreateDefaultFont()
{
    const LOGFONT lf = GetMessageBoxFont();
    return CreateFontIndirect(&lf);
}

BOOL SetPrivateCharFont(const char* pszPath) { return SetPrivateFontFile(pszPath); }

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    HFONT hFont = *this;
    if (hFont == nullptr || pLogFont == nullptr) return 0;
    *pLogFont = hFont->GetLogFont();
    return sizeof(LOGFONT);
}
