/*
 * Runs a modal open or save dialog over one folder at a time and leaves the chosen path in
 * m_strPath. DoModal settles the folder and the title, then takes a scripted answer or shows the
 * window; either way the text goes through Accept, which handles folders and wildcards and lets
 * CheckChoice rule on a file. Navigate moves m_strFolder and refills m_entries through ReadFolder,
 * and painting and hit testing both index that list. From DoModal on m_strFolder ends in a slash,
 * which Resolve and the double click need to join names to it.
 */
#include "platform/window/dialogs/filedialog.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fnmatch.h>
#include <system_error>
#include <unistd.h>

#include "platform/gdi/dc.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 330;
constexpr int kRowHeight = 18;
const CRect kListRect(10, 34, 470, 250);

bool IsFolder(const CString& strPath)
{
    // The error_code overload does not throw for file system errors; a path that cannot be
    // examined counts as no folder.
    std::error_code ec;
    return fs::is_directory(fs::path(static_cast<const char*>(strPath)), ec);
}

bool Exists(const CString& strPath)
{
    std::error_code ec;
    return fs::exists(fs::path(static_cast<const char*>(strPath)), ec);
}

// An empty string becomes "/", "/tmp" becomes "/tmp/", and "/tmp/" stays as it is.
CString WithSlash(const CString& str) { return !str.IsEmpty() && str[str.GetLength() - 1] == '/' ? str : str + "/"; }

CString CurrentFolder()
{
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? CString("/") : WithSlash(p.string().c_str());
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn{dwFlags, nullptr, nullptr}, m_bOpen(bOpenFileDialog), m_strDefExt(lpszDefExt),
      m_strInitialName(lpszFileName), m_strFilter(lpszFilter), m_filters(ParseFilter(lpszFilter))
{
    m_pParentWnd = pParentWnd;
    // Without a usable filter every name that is not hidden is listed; otherwise the first filter
    // is the one in effect.
    m_strPatterns = m_filters.empty() ? CString("*") : m_filters.front().strPatterns;
}

std::vector<CFileFilter> CFileDialog::ParseFilter(LPCTSTR lpszFilter)
{
    std::vector<CFileFilter> filters;
    const CString str(lpszFilter);
    std::vector<CString> parts;
    int nStart = 0;
    // Only text closed by a '|' becomes a part, so "A|*.a" yields no filter while "A|*.a|" yields
    // one.
    for (int i = 0; i < str.GetLength(); ++i)
        if (str[i] == '|') {
            parts.push_back(str.Mid(nStart, i - nStart));
            nStart = i + 1;
        }
    // Parts are taken in pairs: "Bitmaps|*.bmp;*.dib||" splits into "Bitmaps", "*.bmp;*.dib" and
    // an empty part, which gives one filter.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].IsEmpty()) break; // the "||" end
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

BOOL CFileDialog::MatchesPatterns(const CString& strName, const CString& strPatterns)
{
    int nStart = 0;
    // The loop runs one step past the text so that the last pattern, which has no ';' after it, is
    // tested too.
    for (int i = 0; i <= strPatterns.GetLength(); ++i) {
        if (i < strPatterns.GetLength() && strPatterns[i] != ';') continue;
        CString pattern = strPatterns.Mid(nStart, i - nStart);
        pattern.Trim();
        nStart = i + 1;
        // To fnmatch "*.*" demands a dot; it is widened to "*" so that names such as "Makefile"
        // match as well.
        const char* glob = pattern == "*.*" ? "*" : pattern.GetString();
        // An empty pattern, as between two semicolons, is skipped and matches nothing.
        if (*glob && fnmatch(glob, strName, FNM_CASEFOLD) == 0) return TRUE;
    }
    return FALSE;
}

CString CFileDialog::GetFileName() const
{
    const int n = m_strPath.ReverseFind('/');
    return n < 0 ? m_strPath : m_strPath.Mid(n + 1);
}

CString CFileDialog::GetFileExt() const
{
    // The search is limited to the file name, so a dot in a folder name is not taken for an
    // extension: "/v1.2/photo" gives an empty string, "/v1.2/a.tar.gz" gives "gz".
    const CString strName = GetFileName();
    const int n = strName.ReverseFind('.');
    return n < 0 ? CString() : strName.Mid(n + 1);
}

CString CFileDialog::Resolve(const CString& strTyped) const
{
    if (!strTyped.IsEmpty() && strTyped[0] == '/') return strTyped;
    return m_strFolder + strTyped;
}

// Missing files of an open dialog and existing files of a save dialog ask the user (scriptable too).
BOOL CFileDialog::CheckChoice(const CString& strPath)
{
    // Accept tested the path before it added the default extension, so the extended path may name
    // a folder and is tested again here.
    if (IsFolder(strPath)) return FALSE;
    const CString strName = strPath.Mid(strPath.ReverseFind('/') + 1);
    if (m_bOpen && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !Exists(strPath)) {
        MessageBox(m_hWnd, strName + "\nファイルが見つかりません。\nファイル名を確認してください。",
                   m_ofn.lpstrTitle, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    if (!m_bOpen && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && Exists(strPath))
        return MessageBox(m_hWnd, strName + " は既に存在します。\n上書きしますか?", m_ofn.lpstrTitle,
                          MB_YESNO | MB_ICONWARNING) == IDYES;
    return TRUE;
}

// FALSE means that no file was chosen, not that something failed: entering a folder or changing
// the wildcard returns it too. With bInteractive off the window is left alone, since a scripted
// answer has none.
BOOL CFileDialog::Accept(const CString& strTyped, BOOL bInteractive)
{
    if (strTyped.IsEmpty()) return FALSE;
    CString strPath = Resolve(strTyped);
    if (IsFolder(strPath)) {
        if (bInteractive) {
            Navigate(strPath);
            SetDlgItemText(IDC_FILEDLG_NAME, "");
        }
        return FALSE;
    }
    // A wildcard replaces the current patterns until another one is typed, and the folder is read
    // again to apply it. In a scripted answer it ends as IDCANCEL.
    if (strTyped.Find('*') >= 0 || strTyped.Find('?') >= 0) {
        m_strPatterns = strTyped;
        if (bInteractive) Navigate(m_strFolder);
        return FALSE;
    }
    const CString strName = strPath.Mid(strPath.ReverseFind('/') + 1);
    // The extension is added only when the name itself has no dot: with "bmp", "photo" becomes
    // "photo.bmp" and "photo.v2" is kept.
    if (!m_strDefExt.IsEmpty() && strName.Find('.') < 0) strPath += "." + m_strDefExt;
    if (!CheckChoice(strPath)) return FALSE;
    m_strPath = strPath;
    return TRUE;
}

INT_PTR CFileDialog::DoModal()
{
    m_strFolder = m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir ? WithSlash(m_ofn.lpstrInitialDir) : CurrentFolder();
    // Set before any answer is checked, because CheckChoice uses it as the caption of its message
    // boxes.
    if (!m_ofn.lpstrTitle) m_ofn.lpstrTitle = m_bOpen ? "開く" : "名前を付けて保存";
    // Filled in before browsing can change m_strFolder, so the record tells where the dialog
    // started.
    CShownFileDialog shown{m_bOpen, m_strFolder, m_strFilter, CString()};
    CString strScripted;
    // This result stands when there is neither a scripted answer nor a desktop to show the dialog
    // on.
    INT_PTR nResult = IDCANCEL;
    if (TakeFileDialogAnswer(m_bOpen, strScripted)) {
        nResult = Accept(strScripted, FALSE) ? IDOK : IDCANCEL;
    } else if (CDesktop::Get()) {
        BuildTemplate();
        InitModalIndirect(&m_tmpl, m_pParentWnd);
        nResult = CDialog::DoModal() == IDOK ? IDOK : IDCANCEL;
    }
    // The path of an earlier successful run must not survive a cancelled one.
    if (nResult != IDOK) m_strPath.Empty();
    shown.strResult = m_strPath;
    RecordFileDialog(shown);
    return nResult;
}

void CFileDialog::BuildTemplate()
{
    // Assigning a whole new template drops the items of an earlier run, so DoModal can be called
    // again without doubling the controls.
    m_tmpl = CDialogTemplate{0, m_ofn.lpstrTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
                             {kWidth, kHeight}, nullptr, 0, {}};
    // The list is no control: the gap between the folder line and the name field is painted by
    // OnPaint and hit tested by EntryAt, so these rectangles must stay clear of kListRect.
    m_tmpl.items = {
        {static_cast<UINT>(IDC_FILEDLG_FOLDER), "Static", "", WS_VISIBLE, 0, {10, 8, 470, 28}},
        {static_cast<UINT>(IDC_FILEDLG_NAME), "Edit", m_strInitialName, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0,
         {90, 262, 470, 286}},
        {static_cast<UINT>(IDOK), "Button", m_bOpen ? "開く" : "保存", WS_VISIBLE | WS_TABSTOP | 1, 0,
         {290, 296, 375, 322}},
        {static_cast<UINT>(IDCANCEL), "Button", "キャンセル", WS_VISIBLE | WS_TABSTOP, 0, {385, 296, 470, 322}},
    };
}

BOOL CFileDialog::OnInitDialog()
{
    Navigate(m_strFolder);
    return TRUE;
}

void CFileDialog::Navigate(const CString& strFolder)
{
    std::error_code ec;
    // Resolves ".." and links, so going up from "/home/a/" stores "/home/" and not "/home/a/../".
    // If that fails, the folder is kept as given.
    const fs::path p = fs::weakly_canonical(fs::path(static_cast<const char*>(strFolder)), ec);
    m_strFolder = WithSlash(ec ? strFolder : CString(p.string().c_str()));
    ReadFolder();
    if (m_hWnd) {
        SetDlgItemText(IDC_FILEDLG_FOLDER, m_strFolder);
        Invalidate();
    }
}

// Folders first, then the files that match the filter; names sorted, hidden names left out.
void CFileDialog::ReadFolder()
{
    m_entries.clear();
    m_nSelected = -1;
    m_nTop = 0;
    // Added straight to m_entries, outside the sorted names, so it stays on top. The root has no
    // parent to offer.
    if (m_strFolder != "/") m_entries.push_back({"..", TRUE});
    std::vector<CEntry> found;
    std::error_code ec;
    // Stepping with increment(ec) ends the loop on an error where ++ would throw; an unreadable
    // folder just lists nothing more.
    for (fs::directory_iterator it(static_cast<const char*>(m_strFolder), ec), end; !ec && it != end; it.increment(ec)) {
        const CString strName(it->path().filename().string().c_str());
        if (strName.IsEmpty() || strName[0] == '.') continue;
        std::error_code ecType;
        const BOOL bFolder = it->is_directory(ecType);
        if (bFolder || MatchesPatterns(strName, m_strPatterns)) found.push_back({strName, bFolder});
    }
    std::sort(found.begin(), found.end(), [](const CEntry& a, const CEntry& b) {
        // strcmp orders by bytes, so "Zoo" comes before "apple".
        return a.bFolder != b.bFolder ? a.bFolder > b.bFolder : strcmp(a.strName, b.strName) < 0;
    });
    m_entries.insert(m_entries.end(), found.begin(), found.end());
}

void CFileDialog::OnOK()
{
    CString strTyped;
    GetDlgItemText(IDC_FILEDLG_NAME, strTyped);
    // Clicking a folder clears the name field, so an empty field with a folder selected means that
    // OK enters that folder.
    if (strTyped.IsEmpty() && m_nSelected >= 0 && m_entries[static_cast<size_t>(m_nSelected)].bFolder)
        strTyped = m_entries[static_cast<size_t>(m_nSelected)].strName;
    if (Accept(strTyped, TRUE)) EndDialog(IDOK);
}

CRect CFileDialog::ListRect() const { return kListRect; }

int CFileDialog::EntryAt(CPoint point) const
{
    if (!ListRect().PtInRect(point)) return -1;
    // Row 0 starts 2 pixels below the top edge, as in OnPaint: y = 75 gives (75 - 34 - 2) / 18 =
    // 2, the third row shown.
    const int n = m_nTop + (point.y - ListRect().top - 2) / kRowHeight;
    return n >= 0 && n < static_cast<int>(m_entries.size()) ? n : -1;
}

void CFileDialog::OnLButtonDown(UINT, CPoint point)
{
    const int n = EntryAt(point);
    if (n < 0) return;
    m_nSelected = n;
    const CEntry& entry = m_entries[static_cast<size_t>(n)];
    SetDlgItemText(IDC_FILEDLG_NAME, entry.bFolder ? "" : static_cast<const char*>(entry.strName));
    Invalidate();
}

void CFileDialog::OnLButtonDblClk(UINT, CPoint point)
{
    const int n = EntryAt(point);
    if (n < 0) return;
    // A copy, not a reference, because Navigate clears m_entries.
    const CEntry entry = m_entries[static_cast<size_t>(n)];
    if (entry.bFolder) Navigate(m_strFolder + entry.strName);
    else if (Accept(entry.strName, TRUE)) EndDialog(IDOK);
}

void CFileDialog::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    const CRect rcList = ListRect();
    pDC->FillSolidRect(&rcList, GetSysColor(COLOR_WINDOW));
    pDC->Draw3dRect(&rcList, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
    CFont* pOld = pDC->SelectObject(GetFont());
    pDC->SetBkMode(TRANSPARENT);
    // With the present list height this is (216 - 4) / 18 = 11 full rows.
    const int nRows = (rcList.Height() - 4) / kRowHeight;
    for (int i = 0; i < nRows && m_nTop + i < static_cast<int>(m_entries.size()); ++i) {
        const int n = m_nTop + i;
        const CEntry& entry = m_entries[static_cast<size_t>(n)];
        const CRect rcRow(rcList.left + 2, rcList.top + 2 + i * kRowHeight, rcList.right - 2,
                          rcList.top + 2 + (i + 1) * kRowHeight);
        if (n == m_nSelected) pDC->FillSolidRect(&rcRow, GetSysColor(COLOR_HIGHLIGHT));
        pDC->SetTextColor(GetSysColor(n == m_nSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        pDC->TextOut(rcRow.left + 4, rcRow.top + 1, entry.bFolder ? "[" + entry.strName + "]" : entry.strName);
    }
    CString strFilter = m_strPatterns;
    // Shows the description of the filter in effect; a typed wildcard that equals no filter is
    // shown as it is.
    for (const CFileFilter& f : m_filters)
        if (f.strPatterns == m_strPatterns) strFilter = f.strDescription;
    pDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    pDC->TextOut(10, 266, "ファイル名:");
    pDC->TextOut(10, 300, strFilter);
    pDC->SelectObject(pOld);
    EndPaint(&ps);
}
