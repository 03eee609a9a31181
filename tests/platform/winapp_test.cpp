/*
 * Takes a small document, view and frame application through start-up, repainting, command line,
 * wait cursor and second-instance handling. InitInstance registers one template and then processes
 * the command line, which by default makes a new document and with it the frame and the view. The
 * fixture redirects the configuration and runtime folders to a scratch directory and drives the
 * message loop. The document counts its creations and deletions in statics, because the object
 * itself is gone by the time a test checks that closing or failing deleted it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/namedmutex.h"
#include "platform/gdi/gdiobject.h"
#include "platform/gdi/dc.h"
#include "platform/window/system/painting.h"
#include "platform/window/system/winclass.h"
#include "platform/window/framework/doctemplate.h"
#include "platform/window/framework/document.h"
#include "platform/window/framework/frame.h"
#include "platform/window/framework/instancechannel.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/toplevel.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"
#include "support/uidriver.h"

namespace {

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    BOOL OnNewDocument() override
    {
        ++s_nNew;
        // The base runs first, so a forced failure strikes after the document has been set up, and
        // the caller has something to clean up.
        return CDocument::OnNewDocument() && !s_bFailNew;
    }
    ~CTestDoc() override { ++s_nDeleted; }
    static inline int s_nNew = 0;
    static inline int s_nDeleted = 0;
    static inline bool s_bFailNew = false;
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    // Counts the calls without passing them to the base, so a test can tell that the view was
    // initialised exactly once.
    void OnInitialUpdate() override { ++m_nInitial; }
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { m_lLastHint = lHint; }
    int m_nInitial = 0;
    LPARAM m_lLastHint = 0;
};
IMPLEMENT_DYNCREATE(CTestView, CView)

// A frame whose window class erases in black.
class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The class has to be in cs before the base handles it. Black is chosen to contrast with
        // the green the repaint test draws, so an erase that reaches the child shows.
        cs.lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        return CFrameWnd::PreCreateWindow(cs);
    }
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("TestApp") {}
    BOOL InitInstance() override
    {
        SetRegistryKey("Ambr");
        // The template must be added before the shell command is processed, since making a new
        // document needs one to build from.
        AddDocTemplate(new CSingleDocTemplate(100, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                              RUNTIME_CLASS(CTestView)));
        CCommandLineInfo info;
        ParseCommandLine(info);
        return ProcessShellCommand(info);
    }
};

class WinAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Statics outlive a test, so counts and the failure switch are reset here.
        CTestDoc::s_nNew = CTestDoc::s_nDeleted = 0;
        CTestDoc::s_bFailNew = false;
    }
    // Declared ahead of the two environment settings because their initialisers read its path.
    TempDir m_dir;
    ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.path().c_str()};
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_dir.path().c_str()};
    CUiDriver m_driver;
};

} // namespace

TEST_F(WinAppTest, NoArgumentsMakeANewDocumentWithFrameAndView)
{
    CTestApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* pFrame = dynamic_cast<CTestFrame*>(AfxGetMainWnd());
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CTestView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    auto* pDoc = dynamic_cast<CTestDoc*>(pFrame->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(CTestDoc::s_nNew, 1);
    EXPECT_EQ(pView->m_nInitial, 1);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    // A null sender excludes no view from the update, so the hint 7 arrives at the one view.
    pDoc->UpdateAllViews(nullptr, 7);
    EXPECT_EQ(pView->m_lLastHint, 7);
    pDoc->SetModifiedFlag();
    EXPECT_TRUE(pDoc->IsModified());

    EXPECT_TRUE(app.WriteProfileInt("Window", "CQuorvelDlg Pos", 0x00140005));
    EXPECT_EQ(app.GetProfileInt("Window", "CQuorvelDlg Pos", 0), 0x00140005u);

    // Closing the frame takes the document with it, although the document was just marked as
    // modified.
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(CTestDoc::s_nDeleted, 1);
    EXPECT_FALSE(m_driver.RunUntilIdle()); // the main frame's end quits the loop
}

// A child of the view (the view clips its children) paints green once; a repaint of the frame must
// leave it alone.
TEST_F(WinAppTest, FrameRepaintLeavesTheViewsChildrenAlone)
{
    CTestApp app;
    ASSERT_TRUE(app.InitInstance());
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    ASSERT_NE(pFrame, nullptr);
    CView* pView = pFrame->GetActiveView();
    pView->ModifyStyle(0, WS_CLIPCHILDREN);
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 40), pView, 1));
    m_driver.RunUntilIdle();
    // Drawn directly through a device context and not in a paint handler, so nothing would restore
    // the green if the frame's repaint covered it.
    CDC* pDC = child.GetDC();
    const CRect rcChild(0, 0, 30, 30);
    pDC->FillSolidRect(&rcChild, RGB(0, 255, 0));
    child.ReleaseDC(pDC);
    m_driver.RunUntilIdle();
    ASSERT_EQ(m_driver.ShownPixel(child.m_hWnd, CPoint(5, 5)), 0x00FF00u);
    // Erases and repaints the frame at once. Without clipping, the black background would replace
    // the green at 5,5.
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_driver.RunUntilIdle();
    EXPECT_EQ(m_driver.ShownPixel(child.m_hWnd, CPoint(5, 5)), 0x00FF00u);
    // The child is a local object, so its window is destroyed here, before the frame closes and
    // the object goes out of scope.
    child.DestroyWindow();
    pFrame->SendMessage(WM_CLOSE);
}

TEST_F(WinAppTest, AFailingNewDocumentLeavesNothing)
{
    CTestDoc::s_bFailNew = true;
    CTestApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // The document was created before OnNewDocument failed, so it must have been deleted once.
    EXPECT_EQ(CTestDoc::s_nDeleted, 1);
}

TEST_F(WinAppTest, CommandLineKnowsOnlyTheWindowSystemOptions)
{
    CTestApp app;
    // Writable arrays, because argv takes char* and string literals are constant.
    char arg0[] = "prog", arg1[] = "--headless", arg2[] = "--screenshot", arg3[] = "out.png";
    char* argv[] = {arg0, arg1, arg2, arg3};
    app.SetArguments(4, argv);
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    // "out.png" is used up as the value of --screenshot and not taken as a document to open, so
    // the command stays FileNew.
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_TRUE(info.m_bHeadless);
    EXPECT_STREQ(info.m_strScreenshot, "out.png");
    EXPECT_STREQ(app.m_strScreenshot, "out.png");
}

TEST_F(WinAppTest, WaitCursorNests)
{
    CTestApp app;
    {
        CWaitCursor wait;
        app.BeginWaitCursor();
        app.EndWaitCursor();
        EXPECT_EQ(m_driver.Backend().GetCursorShape(), CursorShape::Wait);
    }
    EXPECT_EQ(m_driver.Backend().GetCursorShape(), CursorShape::Arrow);
}

// A second process finds the mutex held and asks the first, through the socket, to raise its window.
TEST_F(WinAppTest, SecondInstanceRaisesTheFirst)
{
    CTestApp app;
    ASSERT_TRUE(app.InitInstance());
    CNamedMutex mutex;
    ASSERT_TRUE(mutex.Create("Quorvel Test Mutex"));
    ASSERT_TRUE(app.ListenForInstances("Quorvel Test Mutex"));
    // Minimised first, so that being raised is a visible change.
    AfxGetMainWnd()->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(AfxGetMainWnd()->IsIconic());

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit, which skips the destructors and exit handlers of the state
    // it inherited from the test process.
    if (pid == 0) _exit(app.RaiseRunningInstance("Quorvel Test Mutex") ? 0 : 1);
    int nStatus = 0;
    // WNOHANG keeps the parent from blocking: the child's request is served by PollInstances in
    // this same loop, so a plain wait could leave it unanswered.
    while (waitpid(pid, &nStatus, WNOHANG) == 0) {
        app.PollInstances();
        usleep(1000);
    }
    ASSERT_TRUE(WIFEXITED(nStatus));
    EXPECT_EQ(WEXITSTATUS(nStatus), 0);
    EXPECT_FALSE(AfxGetMainWnd()->IsIconic());
    EXPECT_EQ(GetForegroundWindow(), AfxGetMainWnd()->GetSafeHwnd());
    // No instance listens under this name, so the request fails.
    EXPECT_FALSE(app.RaiseRunningInstance("Quorvel Other Mutex"));
    AfxGetMainWnd()->DestroyWindow();
}
