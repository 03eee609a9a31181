/*
 * Turns a font description into a sized FreeType face, and renders, caches and measures its
 * glyphs. Get maps the face name, has fontconfig pick a file and shares one instance between equal
 * requests while somebody holds it. GetGlyph renders on a cache miss: FaceFor picks the face,
 * LoadAndRender fills that face's glyph slot, and Render copies the slot out before the next load
 * overwrites it. The private font and the match results are static, so all instances see them; a
 * generation number tells each instance when its cached glyphs are stale.
 */
#include "platform/gdi/fontengine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <tuple>

namespace {

FT_Library Library()
{
    // Runs once. If FreeType fails to start, null is kept and OpenFace refuses every file from
    // then on.
    static FT_Library s_library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return s_library;
}

FcConfig* FontConfig()
{
    static FcConfig* s_pConfig = [] {
        FcInit();
        std::atexit(FcFini); // releases fontconfig's caches, which leak checkers would report
        return FcConfigGetCurrent();
    }();
    return s_pConfig;
}

struct SPrivateFont {
    std::string strPath;
    // Raised on each change of the path; GetGlyph compares it with the instance's own copy.
    int nGeneration = 0;
};

SPrivateFont& PrivateFont()
{
    static SPrivateFont s_font;
    return s_font;
}

bool IsPrivateUse(char32_t ch) { return ch >= 0xE000 && ch <= 0xF8FF; }

// Default size when a description gives none: the message-box font's.
constexpr int kDefaultPixelSize = 12;

int PixelSizeFor(const LOGFONT& lf, FT_Face pFace)
{
    if (lf.lfHeight < 0) return std::min(-lf.lfHeight, 1000);
    if (lf.lfHeight == 0) return kDefaultPixelSize;
    // A positive height is the whole cell: ascent plus descent.
    const int nCell = pFace->ascender - pFace->descender;
    // Without a usable cell there is no ratio to apply, so the height is taken as the em size.
    if (nCell <= 0) return std::min(lf.lfHeight, 1000);
    // With ascender 1000, descender -250 and 1000 units per em the cell is 1250 units, so a height
    // of 20 gives 20 * 1000 / 1250 = 16 pixels. The lower bound keeps a tiny height from rounding
    // to size 0.
    return std::clamp(static_cast<int>(std::lround(1.0 * lf.lfHeight * pFace->units_per_EM / nCell)), 1, 1000);
}

FT_Face OpenFace(const SFaceFile& file)
{
    FT_Face pFace = nullptr;
    if (Library() == nullptr || file.strPath.empty() ||
        FT_New_Face(Library(), file.strPath.c_str(), file.nIndex, &pFace) != 0)
        return nullptr;
    // Bitmap-only faces are refused: sizes are derived from units_per_EM and glyphs are loaded
    // without embedded bitmaps, and both need outlines.
    if (!FT_IS_SCALABLE(pFace)) {
        FT_Done_Face(pFace);
        return nullptr;
    }
    return pFace;
}

// Decodes one sequence at i and moves i forward by at least one byte, so the caller's loop ends.
// After a bad sequence only its first byte is skipped; the bytes behind it are looked at again on
// their own.
void AppendCodePoint(std::u32string& out, std::string_view s, size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the number of continuation bytes; -1 marks a byte that
    // cannot start a sequence.
    const int nExtra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (nExtra < 0 || i + nExtra >= s.size()) {
        out.push_back(0xFFFD);
        ++i;
        return;
    }
    // The mask keeps the first byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. E3 81 82
    // starts as 3, becomes 0xC1 and ends as 0x3042.
    char32_t ch = nExtra == 0 ? b : (b & (0x3F >> nExtra));
    for (int k = 1; k <= nExtra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            out.push_back(0xFFFD);
            ++i;
            return;
        }
        ch = (ch << 6) | (c & 0x3F);
    }
    out.push_back(ch);
    i += nExtra + 1;
}

} // namespace

std::u32string DecodeUtf8(std::string_view s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) AppendCodePoint(out, s, i);
    return out;
}

std::string MapFaceName(std::string_view strFace)
{
    static const std::pair<std::string_view, std::string_view> s_aAliases[] = {
        {"ＭＳ 明朝", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"},      {"MS Mincho", "IPAMincho"},
        {"MS PMincho", "IPAPMincho"},     {"ＭＳ ゴシック", "IPAGothic"},     {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"MS Gothic", "IPAGothic"},       {"MS PGothic", "IPAPGothic"},      {"MS UI Gothic", "IPAGothic"},
        {"", "IPAGothic"}};
    // The comparison is exact, so a name in other case or spacing goes to fontconfig unchanged.
    for (const auto& [from, to] : s_aAliases)
        if (strFace == from) return std::string(to);
    return std::string(strFace);
}

namespace {

// fontconfig's best face for a pattern (Japanese as the language, scalable only); with ch, only a face
// that has that character counts.
SFaceFile MatchPattern(FcPattern* pPattern, char32_t ch)
{
    FcPatternAddString(pPattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddBool(pPattern, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitutions, the configuration's rules and then the defaults,
    // before a match.
    FcConfigSubstitute(FontConfig(), pPattern, FcMatchPattern);
    FcDefaultSubstitute(pPattern);
    SFaceFile result;
    FcResult res = FcResultNoMatch;
    FcPattern* pMatch = FcFontMatch(FontConfig(), pPattern, &res);
    FcChar8* pFile = nullptr;
    FcCharSet* pSet = nullptr;
    // FcFontMatch returns the nearest font even when it lacks the character, so the character set
    // has to be checked.
    const bool bHasChar = ch == 0 || (pMatch && FcPatternGetCharSet(pMatch, FC_CHARSET, 0, &pSet) == FcResultMatch &&
                                      FcCharSetHasChar(pSet, ch));
    if (pMatch && bHasChar && FcPatternGetString(pMatch, FC_FILE, 0, &pFile) == FcResultMatch) {
        // pFile points into pMatch, so the path is copied before the pattern is destroyed.
        result.strPath = reinterpret_cast<const char*>(pFile);
        FcPatternGetInteger(pMatch, FC_INDEX, 0, &result.nIndex);
        int nWeight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(pMatch, FC_WEIGHT, 0, &nWeight);
        result.bBold = nWeight >= FC_WEIGHT_DEMIBOLD;
    }
    if (pMatch) FcPatternDestroy(pMatch);
    // The pattern is consumed here; callers must not use or destroy it afterwards.
    FcPatternDestroy(pPattern);
    return result;
}

// The face fontconfig offers for a character the chosen face lacks.
SFaceFile MatchFaceFor(char32_t ch)
{
    FcPattern* pPattern = FcPatternCreate();
    FcCharSet* pSet = FcCharSetCreate();
    FcCharSetAddChar(pSet, ch);
    FcPatternAddCharSet(pPattern, FC_CHARSET, pSet);
    // The pattern keeps its own reference to the set, so this one can be dropped.
    FcCharSetDestroy(pSet);
    return MatchPattern(pPattern, ch);
}

} // namespace

SFaceFile MatchFace(const std::string& strFamily)
{
    FcPattern* pPattern = FcPatternCreate();
    FcPatternAddString(pPattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(strFamily.c_str()));
    return MatchPattern(pPattern, 0);
}

bool SetPrivateFontFile(const char* pszPath)
{
    SPrivateFont& font = PrivateFont();
    if (pszPath == nullptr) {
        font.strPath.clear();
        ++font.nGeneration;
        return true;
    }
    // A trial opening before anything changes: a bad path leaves the previous font in force.
    FT_Face pFace = OpenFace(SFaceFile{pszPath, 0, false});
    if (pFace == nullptr) return false;
    FT_Done_Face(pFace);
    font.strPath = pszPath;
    ++font.nGeneration;
    return true;
}

namespace {

// fontconfig's answer for a family does not change while the program runs, and a match costs more
// than opening the face: each family is matched once.
const SFaceFile& MatchFaceOnce(const std::string& strFamily)
{
    // Map entries stay put when others are added, so the returned reference remains valid.
    static std::map<std::string, SFaceFile> s_matches;
    auto it = s_matches.find(strFamily);
    if (it == s_matches.end()) it = s_matches.emplace(strFamily, MatchFace(strFamily)).first;
    return it->second;
}

} // namespace

std::shared_ptr<CFontInstance> CFontInstance::Get(const LOGFONT& lf)
{
    char szFace[LF_FACESIZE + 1] = {};
    std::copy_n(lf.lfFaceName, LF_FACESIZE, szFace); // the name may lack its terminator
    const SFaceFile& file = MatchFaceOnce(MapFaceName(szFace));
    // Weights from 600 up ask for bold; a file that is bold already is not thickened again.
    const bool bEmbolden = lf.lfWeight >= 600 && !file.bBold;
    // Keyed by the asked height: the face is opened only for an instance not made yet.
    using Key = std::tuple<std::string, int, LONG, bool>;
    // Weak pointers let an instance and its face go with the last holder; the entry stays and is
    // refilled on the next request. Heights 0 and -12 both give 12 pixels but are separate
    // entries.
    static std::map<Key, std::weak_ptr<CFontInstance>> s_instances;
    std::weak_ptr<CFontInstance>& instance = s_instances[Key{file.strPath, file.nIndex, lf.lfHeight, bEmbolden}];
    if (auto pShared = instance.lock()) return pShared;
    FT_Face pFace = OpenFace(file);
    if (pFace == nullptr) return nullptr;
    // The constructor is private, which rules out make_shared. The instance takes over the face
    // and closes it.
    std::shared_ptr<CFontInstance> pNew(new CFontInstance(pFace, PixelSizeFor(lf, pFace), bEmbolden));
    instance = pNew;
    return pNew;
}

CFontInstance::CFontInstance(FT_Face pFace, int nPixelSize, bool bEmbolden)
    : m_pFace(pFace), m_nPixelSize(nPixelSize), m_bEmbolden(bEmbolden)
{
    FT_Set_Pixel_Sizes(pFace, 0, static_cast<FT_UInt>(nPixelSize));
    // The cell from the horizontal header: for the IPA faces exactly one em (16 pixels at 16), the cell
    // of the Windows faces they stand in for. The OS/2 Windows metrics would make it two pixels taller.
    const double dScale = 1.0 * nPixelSize / pFace->units_per_EM;
    // FreeType's descender is negative below the baseline, hence the sign change below. Ascender
    // 880 and descender -120 of 1000 at 16 pixels give 14 and 2.
    m_nAscent = static_cast<int>(std::lround(pFace->ascender * dScale));
    m_nDescent = static_cast<int>(std::lround(-pFace->descender * dScale));
}

CFontInstance::~CFontInstance()
{
    for (auto& [path, pFace] : m_fallbacks)
        if (pFace) FT_Done_Face(pFace);
    FT_Done_Face(m_pFace);
}

TEXTMETRIC CFontInstance::GetMetrics()
{
    TEXTMETRIC tm{};
    tm.tmAscent = m_nAscent;
    tm.tmDescent = m_nDescent;
    tm.tmHeight = GetHeight();
    tm.tmInternalLeading = std::max(0, GetHeight() - m_nPixelSize);
    // Measuring renders the glyph into the monochrome cache, which is why this method is not
    // const.
    tm.tmAveCharWidth = GetAdvance(U'x');
    tm.tmMaxCharWidth = std::max(GetAdvance(U'あ'), GetAdvance(U'W'));
    tm.tmWeight = m_bEmbolden ? FW_BOLD : FW_NORMAL;
    return tm;
}

FT_Face CFontInstance::OpenSized(const SFaceFile& file)
{
    auto it = m_fallbacks.find(file.strPath);
    if (it != m_fallbacks.end()) return it->second;
    FT_Face pFace = OpenFace(file);
    if (pFace) FT_Set_Pixel_Sizes(pFace, 0, static_cast<FT_UInt>(m_nPixelSize));
    // A failure is stored as null too, so a bad file is tried only once per instance.
    m_fallbacks[file.strPath] = pFace;
    return pFace;
}

// The chain: the private-character font for private-use code points, the chosen face, then the face
// fontconfig finds for the character; the chosen face's missing-glyph box when nothing has it.
FT_Face CFontInstance::FaceFor(char32_t ch)
{
    if (IsPrivateUse(ch) && !PrivateFont().strPath.empty()) {
        FT_Face pPrivate = OpenSized(SFaceFile{PrivateFont().strPath, 0, false});
        if (pPrivate && FT_Get_Char_Index(pPrivate, ch) != 0) return pPrivate;
    }
    if (FT_Get_Char_Index(m_pFace, ch) != 0) return m_pFace;
    // Shared by all instances, since the answer depends on the character alone; each instance
    // still opens its own sized face.
    static std::unordered_map<char32_t, SFaceFile> s_fallbackFiles;
    auto it = s_fallbackFiles.find(ch);
    if (it == s_fallbackFiles.end()) it = s_fallbackFiles.emplace(ch, MatchFaceFor(ch)).first;
    FT_Face pFallback = it->second.strPath.empty() ? nullptr : OpenSized(it->second);
    return pFallback && FT_Get_Char_Index(pFallback, ch) != 0 ? pFallback : m_pFace;
}

const SGlyph& CFontInstance::GetGlyph(char32_t ch, bool bMono)
{
    if (m_nPrivateGeneration != PrivateFont().nGeneration) {
        m_nPrivateGeneration = PrivateFont().nGeneration;
        // Drops every glyph, so references returned by earlier calls end here.
        ClearGlyphCache();
    }
    auto& cache = m_glyphs[bMono ? 1 : 0];
    auto it = cache.find(ch);
    // A failed render is cached as an empty glyph with advance 0 and is not tried again until the
    // cache is cleared. Adding entries does not move the existing ones.
    if (it == cache.end()) it = cache.emplace(ch, Render(ch, bMono)).first;
    return it->second;
}

SGlyph CFontInstance::Render(char32_t ch, bool bMono)
{
    SGlyph glyph;
    FT_Face pFace = FaceFor(ch);
    const FT_Int32 nFlags = FT_LOAD_NO_BITMAP | (bMono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    // Tells a glyph that hinting emptied from one that is blank by nature, such as a space, which
    // needs no second try.
    bool bInk = false;
    if (!LoadAndRender(pFace, ch, nFlags, bMono, &bInk)) return glyph;
    // The slot belongs to the face, so this pointer also sees the result of the second load.
    FT_GlyphSlot pSlot = pFace->glyph;
    // Hinting can snap a thin stroke (the underscore of the Mincho faces) to nothing: such a glyph is
    // drawn unhinted instead.
    if (bInk && (pSlot->bitmap.rows == 0 || pSlot->bitmap.width == 0) &&
        !LoadAndRender(pFace, ch, nFlags | FT_LOAD_NO_HINTING, bMono, &bInk))
        return glyph;
    // The unhinted advance, so that monochrome and antialiased text measure the same.
    glyph.nAdvance = static_cast<int>((pSlot->linearHoriAdvance + 0x8000) >> 16) + (m_bEmbolden ? 1 : 0);
    const FT_Bitmap& bm = pSlot->bitmap;
    glyph.nLeft = pSlot->bitmap_left;
    glyph.nTop = pSlot->bitmap_top;
    glyph.nWidth = static_cast<int>(bm.width);
    glyph.nHeight = static_cast<int>(bm.rows);
    glyph.aCoverage.resize(static_cast<size_t>(glyph.nWidth) * glyph.nHeight);
    for (int y = 0; y < glyph.nHeight; ++y) {
        // The pitch is the byte distance between rows and can differ from the width; the copy has
        // no padding.
        const unsigned char* pRow = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        // Monochrome rows pack eight pixels per byte, leftmost in the highest bit: x = 10 is bit 5
        // of byte 1.
        for (int x = 0; x < glyph.nWidth; ++x)
            glyph.aCoverage[y * glyph.nWidth + x] =
                bm.pixel_mode == FT_PIXEL_MODE_MONO ? (((pRow[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0) : pRow[x];
    }
    return glyph;
}

bool CFontInstance::LoadAndRender(FT_Face pFace, char32_t ch, int nFlags, bool bMono, bool* pbInk)
{
    if (FT_Load_Char(pFace, ch, nFlags) != 0) return false;
    // Ink is tested and the outline thickened before rendering, because rendering turns the slot
    // into a bitmap.
    FT_GlyphSlot pSlot = pFace->glyph;
    *pbInk = pSlot->format == FT_GLYPH_FORMAT_OUTLINE && pSlot->outline.n_points > 0;
    // The strength is in 1/64 pixel and at least one pixel: size 16 gives 64, size 40 gives 128,
    // two pixels. It is horizontal only, so the height stays.
    if (m_bEmbolden && pSlot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_EmboldenXY(&pSlot->outline, std::max(64, m_nPixelSize * 64 / 20), 0);
    return FT_Render_Glyph(pSlot, bMono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0;
}

void CFontInstance::ClearGlyphCache()
{
    m_glyphs[0].clear();
    m_glyphs[1].clear();
}

// Sums the single advances without kerning; empty text measures 0.
int CFontInstance::MeasureWidth(const std::u32string& text)
{
    int nWidth = 0;
    for (char32_t ch : text) nWidth += GetAdvance(ch);
    return nWidth;
}
