// The application font table: CFontTableBase makes one font per entry its concrete class
// describes; CFontTable is the application's table of five "ＭＳ 明朝" fonts.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/gdi/font.h"

class CFontTableBase : public CObject {
public:
    // Makes one font per entry from the message-box font description with the entry's height,
    // weight and face name (width 0). 0 when the table cannot grow or a font cannot be made.
    BOOL CreateAppFonts();
    // Font i; null while the table is empty or for an index outside it.
    CFont* GetFont(int i) const;
    int GetFontCount() const { return static_cast<int>(m_aFonts.size()); }

protected:
    virtual int GetEntryCount() const = 0;
    virtual LONG GetEntryHeight(int i) const = 0;
    virtual LONG GetEntryWeight(int i) const = 0;
    virtual LPCTSTR GetEntryFaceName(int i) const = 0;

private:
    LOGFONT DescribeEntry(int i) const;

    std::vector<std::unique_ptr<CFont>> m_aFonts;
};

class CFontTable : public CFontTableBase {
public:
    // The font of the face grid's name labels.
    static constexpr int kLabelFont = 1;

protected:
    int GetEntryCount() const override;
    LONG GetEntryHeight(int i) const override;
    LONG GetEntryWeight(int i) const override;
    LPCTSTR GetEntryFaceName(int i) const override;
};
