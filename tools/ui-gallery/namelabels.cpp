/*
 * Turns slot numbers into label texts, and a text into a label image; each function loads the
 * scenario or the fonts afresh on every call, so they share no state and can be called in any
 * order.
 */
#include "namelabels.h"

#include "app/fonttable.h"
#include "facedata/slotlabel.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packtable.h"
#include "gamedata/scenario.h"
#include "graphics/dibpal.h"
#include "ui/messagedib.h"
#include "ui/newimage.h"

namespace {

constexpr COLORREF kUnchangedText = RGB(232, 232, 224);
constexpr COLORREF kChangedText = RGB(248, 208, 80);

// The description of the application's label font.
BOOL GetLabelFont(LOGFONT& lf)
{
    // The font table lives only for this call, so the font leaves as a LOGFONT description and not
    // as a pointer.
    CFontTable fonts;
    const CFont* pFont = fonts.CreateAppFonts() ? fonts.GetFont(CFontTable::kLabelFont) : nullptr;
    return pFont && pFont->GetLogFont(&lf);
}

} // namespace

std::vector<CString> LoadSlotLabels(const std::vector<int>& slotNumbers)
{
    COrvoData data; // the wearers are looked up in the active game data
    LoadScenario(data);
    std::vector<CString> labels;
    // Slots count from 1, so slot 1 is FIRST_SMALL_FACE_ID itself. The labels keep the order of
    // slotNumbers.
    for (int nNumber : slotNumbers)
        labels.push_back(GetSlotLabel(FIRST_SMALL_FACE_ID + nNumber - 1));
    return labels;
}

CMessageDIB* NewNameLabel(const CString& strText, BOOL bChanged)
{
    LOGFONT lf{};
    if (!GetLabelFont(lf))
        return nullptr;
    return NewImage<CMessageDIB>([&](CMessageDIB& label) {
        return label.CreateLabel(GetDefaultPalette(), strText, 0, bChanged ? kChangedText : kUnchangedText, GRID_BACK_COLOR,
                                 -1, &lf);
    });
}
