// The application base's start-up: the second-instance refusal, the window class, profile names.
#include <gtest/gtest.h>

#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "support/uidriver.h"
#include "vo/gameapp.h"
#include "vo/voctrl.h"

namespace {

// Records which hooks ran; makes no document.
class CTestApp : public CGameApp {
public:
    explicit CTestApp(LPCTSTR lpszId) : CGameApp("testapp"), m_lpszId(lpszId) {}
    LPCTSTR GetAppId() override { return m_lpszId; }
    LPCTSTR GetProfileKey() override { return "Orvo"; }
    BOOL ProcessCommandLine() override
    {
        // The count shows whether start-up got as far as the command line.
        ++m_nCommandLines;
        return TRUE;
    }
    LPCTSTR m_lpszId;
    int m_nCommandLines = 0;
};

TEST(GameApp, StartsRegisteringItsClassesAndProfileNames)
{
    // Declared first, so the driver outlives the application object.
    CUiDriver driver;
    CTestApp app("GAMEAPP_TEST");
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(app.m_nCommandLines, 1);
    const WNDCLASS* pClass = FindWindowClass("GAMEAPP_TEST");
    ASSERT_NE(pClass, nullptr);
    EXPECT_EQ(pClass->style, CS_BYTEALIGNCLIENT | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    EXPECT_NE(FindWindowClass(VOCTRL_CLASSNAME), nullptr);
    // The test application does not supply this key; only the profile name comes from its
    // GetProfileKey.
    EXPECT_STREQ(app.m_pszRegistryKey, "Ambr");
    EXPECT_STREQ(app.m_pszProfileName, "Orvo");
}

TEST(GameApp, ASecondStartRaisesTheFirstWindowAndStops)
{
    CUiDriver driver;
    CTestApp first("GAMEAPP_RAISE");
    // Must start before the window is made, since this registers the class that CreateEx names.
    ASSERT_TRUE(first.InitInstance());
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "GAMEAPP_RAISE", "first", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, 0));
    // Minimised, so that being raised shows as being restored.
    wnd.ShowWindow(SW_MINIMIZE);
    CTestApp second("GAMEAPP_RAISE");
    EXPECT_FALSE(second.InitInstance());
    // The second start is refused before its command line is handled, and the first window is
    // restored by then.
    EXPECT_EQ(second.m_nCommandLines, 0);
    EXPECT_FALSE(wnd.IsIconic());

    CTestApp anonymous(nullptr); // no identity: no class, no test, start-up goes on
    EXPECT_TRUE(anonymous.InitInstance());
}

} // namespace
