// Scripted answers of the common dialogs, for headless runs: tests queue the answers of message
// boxes and file dialogs (which then return at once, without a window) and read what was shown.
// Without a queued answer the dialog runs as usual and can be driven by keyboard and mouse. A
// listener (the script driver) hears of each dialog before it takes its answer.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

struct CShownMessageBox {
    CString strCaption;
    CString strText;
    UINT nType;   // MB_ bits
    int nAnswer;  // IDOK, IDYES, IDNO...
};

struct CShownFileDialog {
    BOOL bOpen;         // open or save
    CString strFolder;  // the folder it started in
    CString strFilter;  // the filter string as given
    CString strResult;  // the chosen path; empty when cancelled
};

void QueueMessageBoxAnswer(int nAnswer);
// An empty path cancels the dialog. A relative path is taken in the dialog's starting folder; the
// dialog's flags apply (a missing file with "file must exist" is refused like a typed one).
void QueueFileDialogAnswer(const CString& strPath);
// Every message box and file dialog shown (scripted or not) since the last reset, oldest first.
const std::vector<CShownMessageBox>& GetShownMessageBoxes();
const std::vector<CShownFileDialog>& GetShownFileDialogs();
// Forgets the answers, the record and the listener.
void ResetDialogScript();

// Told of each message box and file dialog as it is about to take its queued answer, so that a
// scripted run can print it, queue its answer or end the program.
class CDialogScriptListener {
public:
    virtual ~CDialogScriptListener() = default;
    virtual void OnMessageBox(const CShownMessageBox& box) = 0;
    virtual void OnFileDialog(BOOL bOpen) = 0;
};
// Null removes it; a listener must stay alive while it is set.
void SetDialogScriptListener(CDialogScriptListener* pListener);

// For the dialogs: the next queued answer (into box.nAnswer), FALSE when there is none.
BOOL TakeMessageBoxAnswer(CShownMessageBox& box);
BOOL TakeFileDialogAnswer(BOOL bOpen, CString& strPath);
void RecordMessageBox(const CShownMessageBox& shown);
void RecordFileDialog(const CShownFileDialog& shown);
