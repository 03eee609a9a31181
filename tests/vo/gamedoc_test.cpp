// The game document base: images, windows and object lists by window ID, dispatches and palette
// messages to the game views and registered windows.
#include <gtest/gtest.h>

#include "graphics/dib.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "support/uidriver.h"
#include "vo/gamedoc.h"
#include "vo/gameview.h"
#include "vo/visualobjectlist.h"

namespace {

// A counted 16-bit image (reference count 1).
CDIB* NewImage(int nSize = 4)
{
    auto* pImage = new CDIB;
    BITMAPINFO info{};
    // This header only describes the format; the real size is passed to Create.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 1, 1, 1, 16, 0, 0, 0, 0, 0, 0};
    pImage->Create(&info, nSize, nSize, 0);
    // A new image starts with no references, so this one belongs to the caller.
    pImage->AddRef();
    return pImage;
}

// Answers dispatches with its own bit and counts the palette messages it gets.
template <class BASE>
class CAnswering : public BASE {
public:
    // Give each window its own bit, so that a combined answer shows which windows were reached.
    explicit CAnswering(int nBit, LRESULT lPaletteAnswer = 0) : m_nBit(nBit), m_lPaletteAnswer(lPaletteAnswer) {}
    int Dispatch(int, int, int, int) override
    {
        ++m_nDispatches;
        return m_nBit;
    }
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        // Palette messages are answered here and do not reach the base class, so the counts and
        // results depend on the test's values alone. Other messages are handled as usual.
        if (nMsg == WM_PALETTECHANGED || nMsg == WM_QUERYNEWPALETTE) {
            ++m_nPaletteMessages;
            return m_lPaletteAnswer;
        }
        return BASE::WindowProc(nMsg, wParam, lParam);
    }
    int m_nBit;
    LRESULT m_lPaletteAnswer;
    int m_nDispatches = 0;
    int m_nPaletteMessages = 0;
};

class GameDoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_lpszClass = AfxRegisterWndClass(0);
        ASSERT_TRUE(m_frame.CreateEx(0, m_lpszClass, "frame", WS_POPUP, 0, 0, 300, 200, nullptr, 0));
    }
    // A child window (deleted with its window) of the frame.
    template <class T>
    T* Child(T* pWnd, int nID)
    {
        // The window must come from new, because it deletes itself when its window is destroyed,
        // at the latest with the frame.
        EXPECT_TRUE(pWnd->CreateEx(0, m_lpszClass, "", WS_CHILD, CRect(0, 0, 40, 40), &m_frame, nID));
        return pWnd;
    }

    CUiDriver m_driver;
    LPCTSTR m_lpszClass = nullptr;
    CWnd m_frame;
    // Declared last, so the document is destroyed first, while the frame and the driver still
    // exist.
    CGameDoc m_doc;
};

TEST_F(GameDoc, ImagesAreHeldOnceAndReleasedOnReplacement)
{
    CDIB* pImage = NewImage();
    pImage->AddRef(); // the test's own reference
    // SetImage takes over the caller's reference instead of adding one. The count is 2 here, one
    // for the document and one for the test, and stays 2 after the second call.
    EXPECT_TRUE(m_doc.SetImage(pImage, 50)); // no window has ID 50: stored, result 1
    EXPECT_TRUE(m_doc.SetImage(pImage, 50)); // the same image again is not released
    // AddRef returns the new count, so 3 means that two references were held before it.
    EXPECT_EQ(pImage->AddRef(), 3);
    pImage->Release();
    m_doc.SetImage(NewImage(), 50);
    // Replacement left only the test's reference, and this call makes it two. The two releases
    // below free the image.
    EXPECT_EQ(pImage->AddRef(), 2); // the document let go of its reference
    pImage->Release();
    pImage->Release();

    auto* pWindow = Child(new CVOWindow, 50); // a window registered later finds its image
    // A null result does not prove success: the refused frame below gives the same answer, so
    // GetWindow is asked as well.
    EXPECT_EQ(m_doc.RegisterWindow(pWindow, 50), nullptr);
    EXPECT_EQ(pWindow->GetBackground(), m_doc.GetImage(50));
    EXPECT_EQ(m_doc.RegisterWindow(&m_frame, 51), nullptr); // not a visual-object window
    EXPECT_EQ(m_doc.GetWindow(51), nullptr);
    // Destroying the window also removes the image stored under its ID. The pointer must not be
    // used afterwards.
    pWindow->DestroyWindow();
    EXPECT_EQ(m_doc.GetImage(50), nullptr);
}

TEST_F(GameDoc, DocImagesMarkTheDocumentModified)
{
    EXPECT_FALSE(m_doc.IsModified());
    m_doc.SetDocImage(NewImage(), 3);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_NE(m_doc.GetDocImage(3), nullptr);
    m_doc.RemoveDocImage(3);
    EXPECT_EQ(m_doc.GetDocImage(3), nullptr);
    // A file that cannot be loaded gives null and stores nothing under the ID.
    EXPECT_EQ(m_doc.LoadImage("/nonexistent/back.bmp", 1, 4), nullptr);
    EXPECT_EQ(m_doc.GetImage(4), nullptr);
}

TEST_F(GameDoc, ObjectListsAreMadeOnceAndSurviveDeleteContents)
{
    CVisualObjectList* pList = m_doc.CreateObjectList(1703);
    EXPECT_EQ(m_doc.CreateObjectList(1703), pList);
    EXPECT_EQ(pList->GetListID(), 1703);
    // The test never deletes the object; DeleteContents below empties the list.
    pList->Add(new CVisualObject);
    m_doc.SetImage(NewImage(), 1703);
    m_doc.DeleteContents();
    // The list itself stays at the same address, so pointers to it remain valid, while its objects
    // and the image under the same ID are gone.
    EXPECT_EQ(m_doc.FindObjectList(1703), pList);
    EXPECT_TRUE(pList->IsEmpty());
    EXPECT_EQ(m_doc.GetImage(1703), nullptr);
    EXPECT_TRUE(m_doc.DeleteObjectList(1703));
    EXPECT_FALSE(m_doc.DeleteObjectList(1703));
}

TEST_F(GameDoc, DispatchReachesTheOneIDOrEveryWindowCombined)
{
    auto* pView = Child(new CAnswering<CGameView>(1), 0xE900);
    m_doc.AddView(pView);
    auto* pCtrlA = Child(new CAnswering<CVOWindow>(2), 1701);
    auto* pCtrlB = Child(new CAnswering<CVOWindow>(4), 1702);
    m_doc.RegisterWindow(pCtrlA, 1701);
    m_doc.RegisterWindow(pCtrlB, 1702);
    EXPECT_EQ(m_doc.GetMainView(), pView);
    // The answers are combined bit by bit: 1 from the view, 2 and 4 from the controls, together 7.
    EXPECT_EQ(m_doc.DispatchToWindows(0, 0, 0, 0, GD_ALLWINDOWS), 7);
    EXPECT_EQ(m_doc.DispatchToWindows(0, 0, 0, 0, 1702), 4);
    EXPECT_EQ(m_doc.DispatchToWindows(0, 0, 0, 0, 99), 0);
    // The view was reached by the broadcast only, the second control by the broadcast and by its
    // own ID.
    EXPECT_EQ(pView->m_nDispatches, 1);
    EXPECT_EQ(pCtrlB->m_nDispatches, 2);
    EXPECT_TRUE(m_doc.UnregisterWindow(1702));
    EXPECT_FALSE(m_doc.UnregisterWindow(1702));
    // Unregistering also clears the window's pointer to the document, though the window lives on.
    EXPECT_EQ(pCtrlB->GetGameDoc(), nullptr);
    m_doc.RemoveView(pView);
}

TEST_F(GameDoc, PaletteChangesByOwnWindowsAreNotForwarded)
{
    auto* pView = Child(new CAnswering<CGameView>(1, 0), 0xE900);
    m_doc.AddView(pView);
    auto* pCtrl = Child(new CAnswering<CVOWindow>(2, 1), 1701);
    m_doc.RegisterWindow(pCtrl, 1701);
    // For WM_PALETTECHANGED, wParam is the window that changed the palette. Forwarding a change
    // made by one of the document's own windows could set off another change in reply.
    const WPARAM wOwn = ValueFromHandle(pCtrl->GetSafeHwnd());
    EXPECT_EQ(m_doc.ForwardPaletteMessage(WM_PALETTECHANGED, wOwn, 0, GD_ALLWINDOWS), 0);
    EXPECT_EQ(pView->m_nPaletteMessages + pCtrl->m_nPaletteMessages, 0);

    // The frame is not registered with the document, so its change counts as foreign.
    const WPARAM wForeign = ValueFromHandle(m_frame.GetSafeHwnd());
    // The view answers 0 and the control 1, so the result shows that one nonzero answer is enough.
    EXPECT_EQ(m_doc.ForwardPaletteMessage(WM_PALETTECHANGED, wForeign, 0, GD_ALLWINDOWS), 1);
    EXPECT_EQ(pView->m_nPaletteMessages, 1);
    EXPECT_EQ(pCtrl->m_nPaletteMessages, 1);
    EXPECT_EQ(m_doc.ForwardPaletteMessage(WM_QUERYNEWPALETTE, 0, 0, 1701), 1);
    // Still 1, since the query went to ID 1701 alone.
    EXPECT_EQ(pView->m_nPaletteMessages, 1);
    m_doc.RemoveView(pView);
}

// Does without the fixture, because the document has to be deleted while its window still exists.
TEST(GameDocLifetime, WindowsOutlivingTheDocumentLoseItsPointer)
{
    CUiDriver driver;
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 50, 50, nullptr, 0));
    auto* pWindow = new CVOWindow;
    ASSERT_TRUE(pWindow->CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &frame, 5));
    auto* pDoc = new CGameDoc;
    pDoc->RegisterWindow(pWindow, 5);
    // The list shares the window's ID, so the window has a list pointer to lose as well.
    pDoc->CreateObjectList(5)->Add(new CVisualObject);
    delete pDoc;
    // The window is still alive here, so the document must have cleared both pointers when it was
    // deleted.
    EXPECT_EQ(pWindow->GetGameDoc(), nullptr);
    EXPECT_EQ(pWindow->GetObjectList(), nullptr);
}

} // namespace
