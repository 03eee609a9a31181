/*
 * Creates the application's fonts from a small table of heights and weights. The base class asks
 * its virtual methods for each entry, lays the answers over the system's message-box font and owns
 * the resulting fonts; GetFont returns null until CreateAppFonts has run.
 */
#include "app/fonttable.h"

#include <cstring>
#include <exception>
#include <iterator>

#include "platform/gdi/sysmetrics.h"

namespace {

struct SFontRow {
    LONG nHeight;
    LONG nWeight;
};

// Negative heights ask for the character height rather than the cell height. The order matters,
// since callers pick fonts by index: kLabelFont is entry 1.
constexpr SFontRow kAppFonts[] = {{-24, FW_BOLD}, {-16, FW_NORMAL}, {-16, FW_BOLD}, {-14, FW_NORMAL}, {-12, FW_NORMAL}};
constexpr int kAppFontCount = static_cast<int>(std::size(kAppFonts));

} // namespace

LOGFONT CFontTableBase::DescribeEntry(int i) const
{
    NONCLIENTMETRICS ncm{};
    ncm.cbSize = sizeof ncm;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    LOGFONT lf = ncm.lfMessageFont;
    lf.lfHeight = GetEntryHeight(i);
    lf.lfWidth = 0;
    lf.lfWeight = GetEntryWeight(i);
    // At most LF_FACESIZE bytes with the terminator.
    std::strncpy(lf.lfFaceName, GetEntryFaceName(i), LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return lf;
}

BOOL CFontTableBase::CreateAppFonts()
{
    const int nCount = GetEntryCount();
    try {
        m_aFonts.resize(static_cast<size_t>(nCount));
    } catch (const std::exception&) {
        return FALSE;
    }
    BOOL bAllMade = TRUE;
    for (int i = 0; i < nCount; ++i) {
        const LOGFONT lf = DescribeEntry(i);
        m_aFonts[i] = std::make_unique<CFont>();
        // The creation stands before bAllMade so that it still runs after an earlier failure, and
        // the remaining fonts get made.
        bAllMade = m_aFonts[i]->CreateFontIndirect(&lf) && bAllMade;
    }
    return bAllMade;
}

CFont* CFontTableBase::GetFont(int i) const
{
    return i >= 0 && i < GetFontCount() ? m_aFonts[i].get() : nullptr;
}

int CFontTable::GetEntryCount() const { return kAppFontCount; }

LONG CFontTable::GetEntryHeight(int i) const { return kAppFonts[i].nHeight; }

LONG CFontTable::GetEntryWeight(int i) const { return kAppFonts[i].nWeight; }

LPCTSTR CFontTable::GetEntryFaceName(int) const { return "ＭＳ 明朝"; }
