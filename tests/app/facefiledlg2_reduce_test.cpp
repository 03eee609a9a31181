// Face-file mode on a picture larger than the game's screen: the reduction it starts at, its steps
// with "-", "+" and Ctrl + wheel, and the crop frame across them.
#include "facefiledlgtest.h"
#include "graphics/dib.h"
#include "platform/backend/displaybackend.h"
#include "vo/visualobjectlist.h"

namespace {

class FaceFileReduceTest : public FaceFileDlgTest {
protected:
    // A 1700 x 1300 bitmap: it fits the game's screen at 1/3 and holds a large face down to 1/7.
    void EnterBig() { ASSERT_TRUE(EnterWith(WriteBitmap("Big.bmp", 1700, 1300))); }
    std::string Title() const
    {
        CString strTitle;
        m_pMain->GetWindowText(strTitle);
        return strTitle.GetString();
    }
    CSize PictureSize()
    {
        const CDIB* pPicture = m_doc.GetImage(VO_MAINVIEW_ID);
        return CSize(pPicture->GetWidth(), pPicture->GetHeight());
    }
    // Ctrl + wheel (or the wheel alone) over the main view, clear of the face-file dialog.
    void Wheel(int nNotches, UINT nModifiers = KEYMOD_CONTROL)
    {
        CPoint pt(20, 20);
        m_pMainView->ClientToScreen(&pt);
        m_driver.Wheel(pt, nNotches, nModifiers);
    }
};

} // namespace

TEST_F(FaceFileReduceTest, ALargePictureStartsWhereItFitsTheGameScreenAndStepsByKeysAndCtrlWheel)
{
    EnterBig();
    EXPECT_EQ(Title(), "Orvo 顔編集　【 Big.bmp 】 1/3");
    EXPECT_EQ(PictureSize(), CSize(567, 434));
    const struct {
        const char* pszKeys;
        int nNotches;
        UINT nModifiers;
        int nReduction;
        CSize size;
    } steps[] = {
        {"+", 0, 0, 2, {850, 650}},
        {"++", 0, 0, 1, {1700, 1300}},  // no further than 1/1
        {"-", 0, 0, 2, {850, 650}},
        {"", -10, KEYMOD_CONTROL, 7, {243, 186}},  // no further than 160 x 180
        {"", 2, KEYMOD_CONTROL, 5, {340, 260}},
        {"", 1, 0, 5, {340, 260}},  // the wheel alone does not zoom
    };
    for (const auto& s : steps) {
        if (*s.pszKeys)
            m_driver.TypeText(s.pszKeys);
        if (s.nNotches)
            Wheel(s.nNotches, s.nModifiers);
        EXPECT_EQ(FaceDlg().GetReduction(), s.nReduction) << s.pszKeys << s.nNotches;
        EXPECT_EQ(PictureSize(), s.size) << s.pszKeys << s.nNotches;
        EXPECT_EQ(Title(), "Orvo 顔編集　【 Big.bmp 】 1/" + std::to_string(s.nReduction));
    }
}

TEST_F(FaceFileReduceTest, TheCropFrameKeepsItsCentreOverTheSameSpotAndInSight)
{
    EnterBig();
    m_pMainView->GetCrop()->MoveTo(CPoint(220, 110));  // centre (300, 200) at 1/3
    m_driver.TypeText("+");
    EXPECT_EQ(Crop(), CPoint(370, 210));  // centre (450, 300) at 1/2
    m_driver.TypeText("+");
    EXPECT_EQ(Crop(), CPoint(820, 510));  // centre (900, 600) at 1/1
    CRect rcView;
    m_pMainView->GetViewRect(&rcView);
    EXPECT_TRUE(rcView.PtInRect(Crop()) && rcView.PtInRect(Crop() + CSize(159, 179))) << rcView.left << "," << rcView.top;
    Wheel(-2);
    EXPECT_EQ(Crop(), CPoint(220, 110));

    // At the picture's corner the frame is kept inside the picture of every reduction.
    m_pMainView->GetCrop()->MoveTo(CPoint(5000, 5000));
    EXPECT_EQ(Crop(), CPoint(567 - 160, 434 - 180));
    Wheel(-4);
    EXPECT_EQ(Crop(), CPoint(243 - 160, 186 - 180));
}

TEST_F(FaceFileReduceTest, MinusAndPlusTypedInTheNameFieldAreText)
{
    EnterBig();
    CWnd* pName = FaceDlg().GetDlgItem(IDC_FF_NAME);
    pName->SetFocus();
    pName->SetWindowText("");
    m_driver.TypeText("-+");
    CString strName;
    pName->GetWindowText(strName);
    EXPECT_EQ(strName, "-+");
    EXPECT_EQ(FaceDlg().GetReduction(), 3);
    FaceDlg().GetDlgItem(IDC_FF_LOAD_PICTURE)->SetFocus();
    m_driver.TypeText("-");
    EXPECT_EQ(FaceDlg().GetReduction(), 4);
}

TEST_F(FaceFileReduceTest, APictureThatCannotBeReducedShowsNoFactor)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Small.bmp", 300, 300)));
    m_driver.TypeText("-");
    Wheel(-1);
    EXPECT_EQ(FaceDlg().GetReduction(), 1);
    EXPECT_EQ(PictureSize(), CSize(300, 300));
    EXPECT_EQ(Title(), "Orvo 顔編集　【 Small.bmp 】");
}
