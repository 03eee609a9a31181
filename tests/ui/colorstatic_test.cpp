/*
 * Checks how CColorStatic paints, by reading back the pixels shown in a real child window. The
 * fixture creates a parent, puts a 100 x 24 label on it and lets pending messages run, because
 * painting happens only then; the tests likewise run the driver until idle after changing a text.
 */
#include "platform/controltestutil.h"
#include "ui/colorstatic.h"

namespace {

constexpr COLORREF PARENT_BLUE = RGB(0, 0, 255);
// The tests that count this colour set no text colour, so it stands for the control's built-in
// default.
constexpr COLORREF LABEL_TEXT = RGB(224, 224, 224);

class ColorStaticTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateTopLevel());
        m_driver.RunUntilIdle();
    }
    void Create(CColorStatic& label)
    {
        ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 44), &m_parent, 1103));
        m_driver.RunUntilIdle();
    }
    // Scans the full client area; the bounds 100 and 24 must match the rectangle used in Create().
    int CountShown(HWND hWnd, COLORREF cr)
    {
        int n = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 100; ++x) n += m_driver.ShownPixel(hWnd, CPoint(x, y)) == Shown(cr);
        return n;
    }
    CUiDriver m_driver;
    CRecordingParent m_parent;
};

TEST_F(ColorStaticTest, ATransparentLabelRelabelledShowsTheParentUnderTheNewText)
{
    CColorStatic label;
    Create(label);
    label.SetText("田田田田田田");
    m_driver.RunUntilIdle();
    EXPECT_GT(CountShown(label, LABEL_TEXT), 0);
    EXPECT_EQ(m_driver.ShownPixel(label, CPoint(98, 22)), Shown(PARENT_BLUE));
    label.SetText("");
    m_driver.RunUntilIdle();
    EXPECT_EQ(CountShown(label, PARENT_BLUE), 100 * 24) << "no trace of the old text";
}

TEST_F(ColorStaticTest, AnOpaqueLabelFillsItsBackground)
{
    CColorStatic label;
    Create(label);
    // SetBkMode returns the mode that was in force before the call.
    EXPECT_EQ(label.SetBkMode(COLOR_STATIC_OPAQUE, TRUE), COLOR_STATIC_TRANSPARENT);
    label.SetText("田");
    m_driver.RunUntilIdle();
    EXPECT_EQ(m_driver.ShownPixel(label, CPoint(98, 22)), Shown(RGB(0, 0, 0)));
    EXPECT_GT(CountShown(label, LABEL_TEXT), 0);
    EXPECT_EQ(label.SetBkMode(COLOR_STATIC_TRANSPARENT, FALSE), COLOR_STATIC_OPAQUE);
}

TEST_F(ColorStaticTest, ClassDefaultsApplyToLabelsMadeAfterwards)
{
    const CColorStatic::Defaults defaults{RGB(10, 20, 30), RGB(200, 0, 0), COLOR_STATIC_OPAQUE};
    CColorStatic::SetClassDefaults(&defaults);
    CColorStatic label;
    // Cleared before the window exists: the label must have taken the defaults when it was
    // constructed, and later tests must not inherit them.
    CColorStatic::SetClassDefaults(nullptr);
    Create(label);
    label.SetText("田");
    m_driver.RunUntilIdle();
    EXPECT_EQ(m_driver.ShownPixel(label, CPoint(98, 22)), Shown(RGB(200, 0, 0)));
    EXPECT_GT(CountShown(label, RGB(10, 20, 30)), 0);
    CColorStatic plain;
    EXPECT_EQ(plain.SetBkMode(COLOR_STATIC_OPAQUE, FALSE), COLOR_STATIC_TRANSPARENT);
}

} // namespace
