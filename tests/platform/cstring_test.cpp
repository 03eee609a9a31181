/*
 * Pins down the string class: formatting, comparison, searching, slicing and editing. Positions
 * and lengths are in bytes, and slices with bad ranges give a shortened or empty string instead of
 * failing.
 */
#include <gtest/gtest.h>

#include "platform/core/cstring.h"

TEST(CString, FormatAndLength)
{
    CString s;
    s.Format("%s %s", "CQuorvelDlg", "Pos");
    EXPECT_STREQ(s, "CQuorvelDlg Pos");
    EXPECT_EQ(s.GetLength(), 15);
    s.Format("%04d|%-3s|%x", 7, "a", 255);
    EXPECT_STREQ(s, "0007|a  |ff");
    // Length counts UTF-8 bytes, not characters.
    EXPECT_EQ(CString("顔").GetLength(), 3);
}

TEST(CString, CompareNoCaseFoldsAsciiOnly)
{
    EXPECT_EQ(CString("FACES.VX").CompareNoCase("faces.vx"), 0);
    // After folding, the third letter decides: c comes before d.
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    // Full-width letters are not folded: Ａ (U+FF21) and ａ (U+FF41) differ.
    EXPECT_NE(CString("Ａ").CompareNoCase("ａ"), 0);
    EXPECT_GT(CString("b").Compare("a"), 0);
    EXPECT_NE(CString("A").Compare("a"), 0);
}

TEST(CString, FindAndSlicesClampLikeTheClassLibrary)
{
    const CString s("C:/G/QUILLBAY/X");
    EXPECT_EQ(s.Find("/QUILLBAY"), 4);
    // The start index is inclusive: searching from 5 skips the slash at 4 and finds the one at 13.
    EXPECT_EQ(s.Find('/', 5), 13);
    EXPECT_EQ(s.Find("nothing"), -1);
    // A start beyond the end counts as not found.
    EXPECT_EQ(s.Find('C', 99), -1);
    EXPECT_EQ(s.ReverseFind('/'), 13);
    EXPECT_STREQ(s.Left(5), "C:/G/");
    EXPECT_STREQ(s.Left(-3), "");
    EXPECT_STREQ(s.Left(100), s);
    EXPECT_STREQ(s.Mid(14), "X");
    EXPECT_STREQ(s.Mid(2, 2), "/G");
    EXPECT_STREQ(s.Mid(50, 2), "");
    EXPECT_STREQ(s.Right(1), "X");
}

TEST(CString, EditingMembers)
{
    CString s("  a.b.c \t");
    s.Trim();
    EXPECT_STREQ(s, "a.b.c");
    // Replace returns how many matches it replaced, here the two dots.
    EXPECT_EQ(s.Replace(".", "::"), 2);
    EXPECT_STREQ(s, "a::b::c");
    s.MakeUpper();
    EXPECT_STREQ(s, "A::B::C");
    s += '!';
    EXPECT_STREQ("x" + s + "y", "xA::B::C!y");
}
