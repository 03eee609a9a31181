/*
 * Checks the font table against a fixed list of heights and weights, then checks its base class
 * through a small derived table with an overlong face name. Both tests create the fonts first and
 * read each one back as a LOGFONT through DescriptionOf.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/fonttable.h"
#include "platform/gdi/sysmetrics.h"

namespace {

LOGFONT DescriptionOf(const CFontTableBase& table, int i)
{
    LOGFONT lf{};
    // A missing font records a failure and leaves the description zeroed, so the caller's
    // comparisons still run.
    EXPECT_TRUE(table.GetFont(i) && table.GetFont(i)->GetLogFont(&lf));
    return lf;
}

TEST(FontTable, TheApplicationsFiveMinchoFonts)
{
    struct Row {
        LONG nHeight;
        LONG nWeight;
    };
    // Negative heights ask for character height rather than cell height, and the order is the
    // index order of the table.
    const Row rows[] = {{-24, 700}, {-16, 400}, {-16, 700}, {-14, 400}, {-12, 400}};
    CFontTable table;
    EXPECT_EQ(table.GetFont(1), nullptr) << "empty until the fonts are made";
    ASSERT_TRUE(table.CreateAppFonts());
    ASSERT_EQ(table.GetFontCount(), 5);
    const LOGFONT lfMessage = GetMessageBoxFont();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const LOGFONT lf = DescriptionOf(table, i);
        EXPECT_EQ(lf.lfHeight, rows[i].nHeight);
        EXPECT_EQ(lf.lfWeight, rows[i].nWeight);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_STREQ(lf.lfFaceName, "ＭＳ 明朝");
        EXPECT_EQ(lf.lfCharSet, lfMessage.lfCharSet) << "the rest comes from the message-box font";
    }
    EXPECT_EQ(table.GetFont(5), nullptr);
    EXPECT_EQ(table.GetFont(-1), nullptr);
}

// A table whose face name is longer than a description holds.
class CLongNameTable : public CFontTableBase {
protected:
    int GetEntryCount() const override { return 2; }
    // The height depends on the index, so entry 1 gives -11 and shows that the base passes the
    // index on.
    LONG GetEntryHeight(int i) const override { return -10 - i; }
    LONG GetEntryWeight(int) const override { return FW_BOLD; }
    LPCTSTR GetEntryFaceName(int) const override { return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij"; }
};

TEST(FontTable, TheBaseAsksItsConcreteTableAndCutsLongFaceNames)
{
    CLongNameTable table;
    ASSERT_TRUE(table.CreateAppFonts());
    ASSERT_EQ(table.GetFontCount(), 2);
    const LOGFONT lf = DescriptionOf(table, 1);
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    // LF_FACESIZE is 32 with the terminator, so 31 of the 36 characters remain, ending in "abcde".
    EXPECT_EQ(std::string(lf.lfFaceName), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", LF_FACESIZE - 1));
}

} // namespace
