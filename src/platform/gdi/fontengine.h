// CFontInstance: one face at one pixel size, with its glyph cache; faces come from fontconfig and
// glyphs from FreeType.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/gditypes.h"

// A rendered glyph: coverage 0..255 per pixel, row by row; nTop is the height above the baseline.
struct SGlyph {
    int nLeft = 0;
    int nTop = 0;
    int nWidth = 0;
    int nHeight = 0;
    int nAdvance = 0;
    std::vector<BYTE> aCoverage;
};

// Where a description's face lives.
struct SFaceFile {
    std::string strPath;
    int nIndex = 0;
    bool bBold = false; // the file's own weight is bold
};

// The family fontconfig is asked for: our aliases for the Windows Japanese faces, else the name.
std::string MapFaceName(std::string_view strFace);
// fontconfig's choice for a family with Japanese as the language; empty path when nothing matches.
SFaceFile MatchFace(const std::string& strFamily);
// UTF-8 to code points; a byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view s);

struct FT_FaceRec_;

class CFontInstance {
public:
    // Shared instances per face file, pixel size and weight; null when no face can be loaded.
    static std::shared_ptr<CFontInstance> Get(const LOGFONT& lf);
    ~CFontInstance();
    CFontInstance(const CFontInstance&) = delete;
    CFontInstance& operator=(const CFontInstance&) = delete;

    int GetAscent() const { return m_nAscent; }
    int GetDescent() const { return m_nDescent; }
    int GetHeight() const { return m_nAscent + m_nDescent; }
    int GetPixelSize() const { return m_nPixelSize; }
    TEXTMETRIC GetMetrics();
    // Monochrome glyphs are for targets of 8 bits or fewer; both kinds have the same advance.
    const SGlyph& GetGlyph(char32_t ch, bool bMono);
    int GetAdvance(char32_t ch) { return GetGlyph(ch, true).nAdvance; }
    int MeasureWidth(const std::u32string& text);
    // Forgets every rendered glyph (they are rendered again on their next use).
    void ClearGlyphCache();

private:
    CFontInstance(FT_FaceRec_* pFace, int nPixelSize, bool bEmbolden);
    FT_FaceRec_* FaceFor(char32_t ch);
    FT_FaceRec_* OpenSized(const SFaceFile& file);
    SGlyph Render(char32_t ch, bool bMono);
    // Loads and renders a glyph into the face's slot; false on failure. *pbInk: its outline has points.
    bool LoadAndRender(FT_FaceRec_* pFace, char32_t ch, int nFlags, bool bMono, bool* pbInk);

    FT_FaceRec_* m_pFace;
    int m_nPixelSize;
    bool m_bEmbolden;
    int m_nAscent = 0;
    int m_nDescent = 0;
    int m_nPrivateGeneration = 0;
    std::map<std::string, FT_FaceRec_*> m_fallbacks; // by file path; null when it failed to load
    std::unordered_map<char32_t, SGlyph> m_glyphs[2]; // [0] antialiased, [1] monochrome
};

// Private-use characters come from this file when one is set (see SetPrivateCharFont).
bool SetPrivateFontFile(const char* pszPath);
