/*
 * Checks the messages a window gets over its life: creation, destruction, direct and queued
 * delivery, double clicks, requests offered back to a control, and classes registered by name.
 * Order is tested through a log shared by the windows of a test, which holds one "name:event"
 * entry per message. Other tests read the outcome from the window itself, such as its client size,
 * its style or whether its handle still exists. Handles needed after a destruction are copied
 * beforehand, because the window object loses its handle or is itself deleted.
 */
#include "windowtestutil.h"

#include "platform/window/system/messagequeue.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"

namespace {

using Log = std::vector<std::string>;

class WindowMessages : public ::testing::Test {
protected:
    CUiDriver m_driver;
    Log m_log;
};

TEST_F(WindowMessages, CreationSendsNcCreateCreateSizeMoveThenShow)
{
    CLogWnd wnd(m_log, "w");
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_POPUP | WS_VISIBLE, 10, 20, 100, 50, nullptr, 0));
    const Log expected = {"w:nccreate", "w:create", "w:size", "w:move", "w:show"};
    EXPECT_EQ(Only(m_log, "w", {"nccreate", "create", "size", "move", "show"}), expected);
}

// A window may change its creation parameters in WM_NCCREATE: the window is made with them.
class CShrinkingWnd : public CWnd {
protected:
    // Changes the width in the creation parameters and the low 16 style bits in two places, the
    // live window and the parameters, so that both agree whichever is read later. The base handler
    // then runs with the changed values.
    BOOL OnNcCreate(LPCREATESTRUCT lpcs) override
    {
        lpcs->cx = 40;
        SetWindowLongPtr(m_hWnd, GWL_STYLE, GetStyle() & ~0xFFFFu);
        lpcs->style &= ~0xFFFF;
        return CWnd::OnNcCreate(lpcs);
    }
};

TEST_F(WindowMessages, NcCreateMayChangeTheCreationParameters)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, TestClass(0), "p", WS_POPUP, 0, 0, 300, 300, nullptr, 0));
    CShrinkingWnd child;
    // Asks for a width of 105 - 5 = 100 and style bits 0x0003. The child has no border, so its
    // client width shows the 40 set in the handler directly, and the low style bits must be gone.
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | 0x0003, CRect(5, 5, 105, 25), &parent, 7));
    CRect rc;
    child.GetClientRect(&rc);
    EXPECT_EQ(rc.Width(), 40);
    EXPECT_EQ(child.GetStyle() & 0xFFFF, 0u);
}

// Destroying sends WM_DESTROY parent first and WM_NCDESTROY children first; a self-deleting child
// object deletes itself after its last message.
class CSelfDeletingWnd : public CLogWnd {
public:
    CSelfDeletingWnd(Log& log, bool* pDeleted) : CLogWnd(log, "c"), m_pDeleted(pDeleted) {}
    // Writes through the caller's pointer, so the flag must outlive the object. The test's local
    // variable does, as the parent is destroyed within the same function.
    ~CSelfDeletingWnd() override { *m_pDeleted = true; }
    // The object must come from new, and no one else may delete it. Nothing may touch a member
    // after this call.
    void PostNcDestroy() override { delete this; }

private:
    bool* m_pDeleted;
};

TEST_F(WindowMessages, DestroyOrderAndSelfDeletion)
{
    CLogWnd parent(m_log, "p");
    ASSERT_TRUE(parent.CreateEx(0, TestClass(0), "p", WS_POPUP, 0, 0, 100, 100, nullptr, 0));
    bool bDeleted = false;
    auto* pChild = new CSelfDeletingWnd(m_log, &bDeleted);
    ASSERT_TRUE(pChild->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 1));
    // Copied now because pChild points to a deleted object once the parent has been destroyed.
    HWND hChild = pChild->m_hWnd;
    m_log.clear();
    parent.DestroyWindow();
    const Log expected = {"p:destroy", "c:destroy", "c:ncdestroy", "p:ncdestroy"};
    Log got;
    // The colon matters: "c:ncdestroy" does not end with ":destroy", so each message matches just
    // one of the two suffixes. Filtering the whole log keeps the order between parent and child.
    for (const std::string& s : m_log)
        if (s.ends_with(":destroy") || s.ends_with(":ncdestroy")) got.push_back(s);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(bDeleted);
    EXPECT_FALSE(IsWindow(hChild));
    EXPECT_EQ(parent.m_hWnd, nullptr);
}

TEST_F(WindowMessages, CloseDestroysByDefault)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    // Kept in a local variable, since the window object no longer holds the handle after its
    // destruction.
    HWND hWnd = wnd.m_hWnd;
    wnd.SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(WindowMessages, SendIsDirectPostIsQueuedQuitEndsTheLoop)
{
    CLogWnd wnd(m_log, "w");
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(0), "t", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    m_log.clear();
    // Only queued: the log stays empty until the message loop runs, while the message sent next is
    // logged before SendMessage returns.
    wnd.PostMessage(WM_USER, 1, 2);
    EXPECT_TRUE(m_log.empty());
    wnd.SendMessage(WM_USER);
    EXPECT_EQ(m_log, Log{"w:user"});
    // The quit is requested while the posted message still waits. The loop must deliver that
    // message first, giving the second "w:user", and then return the exit code 3.
    PostQuitMessage(3);
    EXPECT_EQ(RunMessageLoop(), 3);
    EXPECT_EQ(m_log, (Log{"w:user", "w:user"}));
}

// The platform turns a quick second press into a double click only for classes that ask for it.
TEST_F(WindowMessages, DoubleClickSequenceDependsOnTheClassStyle)
{
    struct Case {
        UINT nClassStyle;
        Log expected;
    };
    // The two sequences differ only in the third entry: the second press is a double click with
    // the class style and a plain press without it. Both end with a button release.
    const Case cases[] = {
        {CS_DBLCLKS, {"w:ldown", "w:lup", "w:ldbl", "w:lup"}},
        {0, {"w:ldown", "w:lup", "w:ldown", "w:lup"}},
    };
    for (const Case& c : cases) {
        Log log;
        CLogWnd wnd(log, "w");
        ASSERT_TRUE(wnd.CreateEx(0, TestClass(c.nClassStyle), "t", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr, 0));
        m_driver.RunUntilIdle();
        m_driver.DoubleClick(CPoint(120, 120));
        EXPECT_EQ(Only(log, "w", {"ldown", "lup", "ldbl"}), c.expected) << c.nClassStyle;
        wnd.DestroyWindow();
    }
}

TEST_F(WindowMessages, SlowSecondClickIsNoDoubleClick)
{
    CLogWnd wnd(m_log, "w");
    ASSERT_TRUE(wnd.CreateEx(0, TestClass(CS_DBLCLKS), "t", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr, 0));
    m_driver.Click(CPoint(120, 120));
    // The class asks for double clicks, so only the 600 ms between the clicks can make the second
    // press a plain one.
    m_driver.Backend().AdvanceTime(600);
    m_driver.Click(CPoint(120, 120));
    EXPECT_EQ(Only(m_log, "w", {"ldown", "ldbl"}), (Log{"w:ldown", "w:ldown"}));
}

// A control's commands and owner-draw requests reach the control's OnChildNotify first.
class CReflectingChild : public CWnd {
public:
    std::vector<UINT> m_notified;

protected:
    BOOL OnChildNotify(UINT nMsg, WPARAM, LPARAM, LRESULT* pResult) override
    {
        // Recorded before the answer is given, so the list shows what was offered, not what was
        // accepted.
        m_notified.push_back(nMsg);
        *pResult = 1;
        // TRUE claims the message for the control; FALSE leaves the command to the parent's own
        // handling.
        return nMsg == WM_DRAWITEM;
    }
};

TEST_F(WindowMessages, CommandsAndDrawItemAreOfferedToTheControl)
{
    CLogWnd parent(m_log, "p");
    ASSERT_TRUE(parent.CreateEx(0, TestClass(0), "p", WS_POPUP, 0, 0, 100, 100, nullptr, 0));
    CReflectingChild child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 42));
    // The low word holds the control's identifier and the high word the notification code, here 0.
    // The handle in the last parameter tells which control to ask.
    parent.SendMessage(WM_COMMAND, MAKELONG(42, 0), reinterpret_cast<LPARAM>(child.m_hWnd));
    DRAWITEMSTRUCT dis{};
    dis.CtlID = 42;
    // For owner drawing the control's handle travels inside the structure, as the message
    // parameters carry only the identifier and a pointer.
    dis.hwndItem = child.m_hWnd;
    parent.SendMessage(WM_DRAWITEM, 42, reinterpret_cast<LPARAM>(&dis));
    EXPECT_EQ(child.m_notified, (std::vector<UINT>{WM_COMMAND, WM_DRAWITEM}));
}

TEST_F(WindowMessages, RegisteredClassCreatesWindowsByName)
{
    // Static, so the lambda can count without capturing anything; a lambda with a capture would
    // not convert to the plain function pointer that the class needs.
    static int s_nCreates = 0;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = [](HWND h, UINT n, WPARAM w, LPARAM l) -> LRESULT {
        if (n == WM_CREATE) ++s_nCreates;
        return DefWindowProc(h, n, w, l);
    };
    wc.lpszClassName = "TestNamedCtrl";
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0); // a second registration of the name fails
    // The lower-case spelling must find the class registered in mixed case, as class names are
    // compared without regard to case.
    HWND hWnd = CreateWindowEx(0, "testnamedctrl", "x", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_EQ(s_nCreates, 1);
    EXPECT_EQ(FindWindow("TestNamedCtrl", nullptr), hWnd);
    // An unknown class name gives a null handle.
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, 0, nullptr, nullptr), nullptr);
    DestroyWindow(hWnd);
    EXPECT_EQ(FindWindow("TestNamedCtrl", nullptr), nullptr);
}

} // namespace
