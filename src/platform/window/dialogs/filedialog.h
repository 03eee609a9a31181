// CFileDialog: the open/save file dialog drawn by the layer. It lists the folders and the files of the
// current folder that match the chosen filter ("description|pattern;pattern|...||"), navigates into
// folders (double click, or a typed folder path), and takes typed names and paths (relative to the
// current folder). OFN_FILEMUSTEXIST refuses missing files, OFN_OVERWRITEPROMPT asks before an
// existing file is chosen for saving; read-only files are never offered a read-only choice, so
// OFN_HIDEREADONLY is always in effect. A queued scripted answer (dialogscript.h) is checked the same
// way and returns at once.
#pragma once

#include <vector>

#include "platform/window/dialogs/dialog.h"
#include "platform/window/dialogs/dialogtemplate.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// Control IDs of the dialog.
constexpr int IDC_FILEDLG_NAME = 1152;
constexpr int IDC_FILEDLG_FOLDER = 1091;

struct OPENFILENAME {
    DWORD Flags;
    LPCTSTR lpstrTitle;      // null: "開く" or "名前を付けて保存"
    LPCTSTR lpstrInitialDir; // null: the current folder
};

struct CFileFilter {
    CString strDescription;
    CString strPatterns; // "*.bmp;*.dib"
};

class CFileDialog : public CDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);

    // IDOK with a chosen path, IDCANCEL otherwise.
    INT_PTR DoModal() override;
    CString GetPathName() const { return m_strPath; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFolderPath() const { return m_strFolder; }

    // "description|pattern|...||" into its pairs; a trailing odd description is ignored.
    static std::vector<CFileFilter> ParseFilter(LPCTSTR lpszFilter);
    // Whether a file name matches "*.bmp;*.dib" (letter case ignored).
    static BOOL MatchesPatterns(const CString& strName, const CString& strPatterns);

    OPENFILENAME m_ofn;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;

private:
    struct CEntry {
        CString strName;
        BOOL bFolder;
    };
    // Takes a typed or scripted text: TRUE when it chose the file (m_strPath set).
    BOOL Accept(const CString& strTyped, BOOL bInteractive);
    BOOL CheckChoice(const CString& strPath);
    CString Resolve(const CString& strTyped) const;
    void Navigate(const CString& strFolder);
    void ReadFolder();
    int EntryAt(CPoint point) const;
    CRect ListRect() const;
    void BuildTemplate();

    BOOL m_bOpen;
    CString m_strDefExt;
    CString m_strInitialName;
    CString m_strFilter;
    std::vector<CFileFilter> m_filters;
    CString m_strPatterns;
    CString m_strFolder;
    CString m_strPath;
    std::vector<CEntry> m_entries;
    int m_nSelected = -1;
    int m_nTop = 0;
    CDialogTemplate m_tmpl{};
};
