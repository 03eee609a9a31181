// CScriptAnswers: the "answer" lines of a script, handed in order to the message boxes and file
// dialogs as they come. Each message box shown is printed as "message: ICON TEXT"; a box that finds
// no answer for it fails the run, a file dialog that finds none runs as usual (the script can drive it).
#pragma once

#include <deque>
#include <string>

#include "platform/core/cstring.h"
#include "platform/script/scriptreport.h"
#include "platform/window/dialogs/dialogscript.h"

class CScriptAnswers : public CDialogScriptListener {
public:
    explicit CScriptAnswers(CScriptReport& report) : m_report(report) {}

    // The words after "answer": "open PATH", "save PATH", "cancel", "yes", "no", "ok". The line is
    // named when the answer does not fit its dialog. FALSE when the words are not an answer.
    BOOL Queue(const std::string& strWords, const std::string& strLine);

    void OnMessageBox(const CShownMessageBox& box) override;
    void OnFileDialog(BOOL bOpen) override;

private:
    enum class Kind { Button, Open, Save };
    struct CAnswer {
        Kind kind;
        int nButton;      // IDOK..IDNO; IDCANCEL also cancels a file dialog
        CString strPath;  // open and save
        std::string strLine;
    };

    CScriptReport& m_report;
    std::deque<CAnswer> m_answers;
};
