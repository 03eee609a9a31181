/*
 * Drives an edit control with simulated typing, mouse and clipboard input and checks its text,
 * selection and notifications. The fixture places one single-line control in a recording parent,
 * clicks it so that typed keys reach it, then empties the command log. Tests send input through
 * the driver and read the outcome back through Text, Sel and the parent's CodesFrom, so the input
 * steps within a test build on each other.
 */
#include "controltestutil.h"

#include "platform/backend/displaybackend.h"
#include "platform/backend/keys.h"
#include "platform/window/controls/edit.h"

namespace {

class EditControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateTopLevel());
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 130, 34), &m_parent, 1451));
        m_driver.ClickControl(m_parent, 1451);
        // Must come after the click, so that commands caused by setup cannot enter the lists which
        // tests compare as a whole.
        m_parent.m_commands.clear();
    }
    CString Text() const
    {
        CString s;
        m_edit.GetWindowText(s);
        return s;
    }
    std::pair<int, int> Sel() const
    {
        int a = 0, b = 0;
        m_edit.GetSel(a, b);
        return {a, b};
    }
    CUiDriver m_driver;
    CRecordingParent m_parent;
    CEdit m_edit;
};

TEST_F(EditControl, TypingAndImeTextChangeTheTextAndNotify)
{
    m_driver.TypeText("face");
    m_driver.TypeText("顔ファイル"); // composed text arrives in one piece
    EXPECT_STREQ(Text(), "face顔ファイル");
    // Positions count characters, not bytes: 4 for "face" plus 5 for the Japanese text gives 9,
    // while the UTF-8 text is 19 bytes long.
    EXPECT_EQ(Sel(), std::make_pair(9, 9));
    // One EN_CHANGE per character, even for the text that arrives in one piece; comparing the
    // whole list also rules out other codes in between.
    EXPECT_EQ(m_parent.CodesFrom(1451), std::vector<UINT>(9, EN_CHANGE));

    m_driver.PressKey(VK_BACK);
    m_driver.PressKey(VK_HOME);
    m_driver.PressKey(VK_DELETE);
    EXPECT_STREQ(Text(), "ace顔ファイ");
    m_edit.SetWindowText("new");
    EXPECT_STREQ(Text(), "new");
    EXPECT_EQ(m_parent.CodesFrom(1451).back(), EN_CHANGE);
}

TEST_F(EditControl, KeysSelectAndTheClipboardCopiesCutsAndPastes)
{
    m_driver.TypeText("abcdef");
    // The anchor stays at 6 while the caret moves to 4; GetSel gives the lower position first.
    m_driver.PressKey(VK_LEFT, KEYMOD_SHIFT);
    m_driver.PressKey(VK_LEFT, KEYMOD_SHIFT);
    EXPECT_EQ(Sel(), std::make_pair(4, 6));
    m_driver.PressKey('C', KEYMOD_CONTROL);
    EXPECT_EQ(m_driver.Backend().GetClipboardText(), "ef");
    m_driver.PressKey(VK_HOME);
    // Home has dropped the selection, so the paste inserts at 0 instead of replacing "ef".
    m_driver.PressKey('V', KEYMOD_CONTROL);
    EXPECT_STREQ(Text(), "efabcdef");
    m_driver.PressKey('A', KEYMOD_CONTROL);
    m_driver.PressKey('X', KEYMOD_CONTROL);
    EXPECT_STREQ(Text(), "");
    EXPECT_EQ(m_driver.Backend().GetClipboardText(), "efabcdef");

    m_driver.Backend().SetClipboardText("one\ntwo"); // a single line takes the first line only
    m_driver.PressKey('V', KEYMOD_CONTROL);
    EXPECT_STREQ(Text(), "one");
}

TEST_F(EditControl, MouseSetsTheCaretAndDragsASelection)
{
    m_driver.TypeText("0123456789");
    m_driver.Click(CRecordingParent::ScreenPoint(m_edit, CPoint(1, 10)));
    EXPECT_EQ(Sel(), std::make_pair(0, 0));
    m_driver.ButtonDown(CRecordingParent::ScreenPoint(m_edit, CPoint(1, 10)));
    // x = 500 is far outside the 120 pixel wide control, so the drag has to keep selecting beyond
    // the border, up to the end of the text.
    m_driver.MoveMouse(CRecordingParent::ScreenPoint(m_edit, CPoint(500, 10)));
    m_driver.ButtonUp(CRecordingParent::ScreenPoint(m_edit, CPoint(500, 10)));
    EXPECT_EQ(Sel(), std::make_pair(0, 10));
    m_driver.DoubleClick(CRecordingParent::ScreenPoint(m_edit, CPoint(5, 10)));
    EXPECT_EQ(Sel(), std::make_pair(0, 10));
}

TEST_F(EditControl, LimitAndWidthBoundWhatCanBeEntered)
{
    m_edit.SetLimitText(5);
    m_driver.TypeText("abcdefgh");
    EXPECT_STREQ(Text(), "abcde");
    const std::vector<UINT> codes = m_parent.CodesFrom(1451);
    EXPECT_NE(std::find(codes.begin(), codes.end(), EN_MAXTEXT), codes.end());

    // With automatic scrolling a long text scrolls; without it the text must fit.
    m_edit.SetLimitText(0);
    // A limit of 0 lifts the earlier limit of 5, otherwise the 60 characters below would be cut.
    m_edit.SetWindowText("");
    const std::string strLong(60, 'W');
    m_driver.TypeText(strLong);
    EXPECT_EQ(Text().GetLength(), 60);
    CEdit fixed;
    ASSERT_TRUE(fixed.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 130, 74), &m_parent, 1452));
    m_driver.ClickControl(m_parent, 1452);
    m_driver.TypeText(strLong);
    CString s;
    fixed.GetWindowText(s);
    // How many letters fit depends on the font, so only loose bounds are checked.
    EXPECT_GT(s.GetLength(), 3);
    EXPECT_LT(s.GetLength(), 60);
}

TEST_F(EditControl, ReadOnlyRefusesChangesButCopies)
{
    m_edit.SetWindowText("keep");
    m_edit.SetReadOnly(TRUE);
    m_driver.TypeText("x");
    m_driver.PressKey(VK_BACK);
    m_driver.PressKey('A', KEYMOD_CONTROL);
    m_driver.PressKey('C', KEYMOD_CONTROL);
    EXPECT_STREQ(Text(), "keep");
    EXPECT_EQ(m_driver.Backend().GetClipboardText(), "keep");
}

} // namespace
