/*
 * Holds the current application object and drives the program through it: command line, documents,
 * settings and message loop. SetArguments stores the arguments, ParseCommandLine feeds them to a
 * CCommandLineInfo, and ProcessShellCommand turns the result into a new or opened document through
 * the first template. Run then processes messages until the loop ends, or writes a screenshot
 * instead, and finishes with ExitInstance. The Afx functions reach the object through g_pApp,
 * which the constructor sets.
 */
#include "platform/window/framework/winapp.h"

#include <string_view>

#include "platform/window/framework/doctemplate.h"
#include "platform/window/framework/document.h"
#include "platform/window/framework/frame.h"
#include "platform/window/framework/instancechannel.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/windowtree.h"

IMPLEMENT_DYNAMIC(CWinApp, CObject)

namespace {
CWinApp* g_pApp = nullptr;
} // namespace

// The modal loops of dialogs use the main window as owner when they are given none.
extern CWnd* (*g_pfnDialogDefaultOwner)();

CWinApp* AfxGetApp() { return g_pApp; }
CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }
LPCTSTR AfxGetAppName() { return g_pApp && g_pApp->m_pszAppName ? g_pApp->m_pszAppName : ""; }

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL)
{
    // A pending option takes the next argument whatever it looks like. With --script run.txt, the
    // first call points m_pNextValue at m_strScript and the second stores run.txt there.
    if (m_pNextValue) {
        *m_pNextValue = pszParam;
        m_pNextValue = nullptr;
    } else if (bFlag) {
        ParseWindowSystemFlag(pszParam);
    } else if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        m_nShellCommand = FileOpen;
    }
}

void CCommandLineInfo::ParseWindowSystemFlag(const char* pszFlag)
{
    const std::string_view flag(pszFlag);
    if (flag == "screenshot") m_pNextValue = &m_strScreenshot;
    else if (flag == "script") m_pNextValue = &m_strScript;
    // Must come before scale is handled: at this point only screenshot or script can have set
    // m_pNextValue, so --scale does not switch to headless.
    m_bHeadless |= flag == "headless" || m_pNextValue != nullptr;
    if (flag == "scale") m_pNextValue = &m_strScale;
    m_bScale |= flag == "scale";
    m_bShowHelp |= flag == "help";
    m_bShowVersion |= flag == "version";
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : "")
{
    g_pApp = this;
    // The public pointers refer to the object's own copy, so the caller's string need not outlive
    // the constructor; m_strAppName must not change afterwards.
    m_pszAppName = m_strAppName;
    m_pszProfileName = m_pszAppName;
    g_pfnDialogDefaultOwner = &AfxGetMainWnd;
}

CWinApp::~CWinApp()
{
    // An application object created later may have taken the pointer over, and then it is left
    // alone.
    if (g_pApp == this) g_pApp = nullptr;
}

int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::OnIdle(LONG lCount)
{
    // The frame's pending work runs on the first idle call only, and FALSE asks for no more calls.
    if (lCount == 0)
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) pFrame->OnIdleUpdateCmdUI();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return CWnd::WalkPreTranslateTree(nullptr, pMsg); }

int CWinApp::Run()
{
    if (!m_strScreenshot.IsEmpty()) {
        const BOOL bWritten = WriteScreenshotAndQuit();
        const int nCode = ExitInstance();
        // ExitInstance has run in either case; a screenshot that could not be written gives exit
        // code 1 whatever it returned.
        return bWritten ? nCode : 1;
    }
    RunMessageLoop([this](LONG lCount) { return OnIdle(lCount); },
                   [this](MSG& msg) { return PreTranslateMessage(&msg); });
    return ExitInstance();
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    m_profile.SetRegistryKey(m_pszRegistryKey);
    m_profile.SetProfileName(m_pszProfileName ? m_pszProfileName : m_pszAppName);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    // The name is handed over before each access because m_pszProfileName is public and may have
    // been changed since; null falls back to the application's name.
    m_profile.SetProfileName(m_pszProfileName ? m_pszProfileName : m_pszAppName);
    return m_profile.GetProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    m_profile.SetProfileName(m_pszProfileName ? m_pszProfileName : m_pszAppName);
    return m_profile.WriteProfileInt(lpszSection, lpszEntry, nValue);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    m_profile.SetProfileName(m_pszProfileName ? m_pszProfileName : m_pszAppName);
    return m_profile.GetProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    m_profile.SetProfileName(m_pszProfileName ? m_pszProfileName : m_pszAppName);
    return m_profile.WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate) m_templates.emplace_back(pTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }

void CWinApp::SetArguments(int argc, char** argv)
{
    m_args.clear();
    for (int i = 1; i < argc; ++i) m_args.emplace_back(argv[i]);
}

CString CWinApp::GetVersionText() const { return m_pszAppName; }

CString CWinApp::GetUsageArguments() const { return "[FILE]"; }

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (size_t i = 0; i < m_args.size(); ++i) {
        const char* psz = m_args[i];
        // A lone dash counts as a plain argument; -help and --help both arrive as help.
        const BOOL bFlag = psz[0] == '-' && psz[1] != '\0';
        while (bFlag && *psz == '-') ++psz;
        rCmdInfo.ParseParam(psz, bFlag, i + 1 == m_args.size());
    }
    // Run reads the application's own copy, so rCmdInfo need not live that long.
    if (!rCmdInfo.m_strScreenshot.IsEmpty()) m_strScreenshot = rCmdInfo.m_strScreenshot;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so success is read from m_bOpenFailed and from whether a main
        // window exists.
        return m_pMainWnd != nullptr && !m_bOpenFailed;
    case CCommandLineInfo::FileOpen: return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default: return TRUE;
    }
}

void CWinApp::OnFileNew()
{
    CDocTemplate* pTemplate = GetFirstDocTemplate();
    m_bOpenFailed = !pTemplate || !pTemplate->OpenDocumentFile(nullptr);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocTemplate* pTemplate = GetFirstDocTemplate();
    return pTemplate ? pTemplate->OpenDocumentFile(lpszFileName) : nullptr;
}

// Owned by the window the user works in (the main window's last active pop-up), so that its closing
// gives the activation and the focus back there.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    CWnd* pMain = AfxGetMainWnd();
    HWND hOwner = pMain ? ::GetLastActivePopup(pMain->GetSafeHwnd()) : nullptr;
    return MessageBox(hOwner, lpszText, AfxGetAppName(), nType);
}
