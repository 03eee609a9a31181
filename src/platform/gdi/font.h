// Fonts: CGdiFont behind HFONT, font creation, CFont, and the private-character font.
#pragma once

#include <memory>

#include "platform/gdi/gdiobject.h"

class CFontInstance;

// A font description and the face and size it resolved to.
class CGdiFont : public CGdiHandle {
public:
    CGdiFont(const LOGFONT& lf, std::shared_ptr<CFontInstance> pInstance)
        : CGdiHandle(GdiKind::Font), m_lf(lf), m_pInstance(std::move(pInstance)) {}
    const LOGFONT& GetLogFont() const { return m_lf; }
    CFontInstance& GetInstance() const { return *m_pInstance; }

private:
    LOGFONT m_lf;
    std::shared_ptr<CFontInstance> m_pInstance;
};

// Resolves the face through fontconfig (Japanese as the language, our aliases for the Windows
// Japanese faces) and sizes it; null when no usable face exists at all.
HFONT CreateFontIndirect(const LOGFONT* pLogFont);
// The layer's default font: the message-box font.
HFONT CreateDefaultFont();
// Adds a font file as the source of private-use characters (U+E000-U+F8FF) for every font; FALSE when
// the file cannot be loaded (nothing changes then). A null path removes it.
BOOL SetPrivateCharFont(const char* pszPath);

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    BOOL CreateFontIndirect(const LOGFONT* pLogFont) { return Attach(::CreateFontIndirect(pLogFont)); }
    int GetLogFont(LOGFONT* pLogFont) const;
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
