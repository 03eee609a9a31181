/*
 * Keeps the script's answers in a first-in, first-out queue and hands them to dialogs as they
 * open. Queue parses the words of one "answer" line and appends the result; the two listener
 * methods take answers from the front and pass them on to the dialog code. Since dialogs are
 * matched by order alone, an answer of the wrong kind fails the run instead of being skipped.
 */
#include "platform/script/scriptanswers.h"

#include <utility>

#include "platform/script/scriptline.h"
#include "platform/window/dialogs/msgbox.h"

namespace {

constexpr std::pair<const char*, int> kButtons[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};

const char* IconName(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    case MB_ICONQUESTION: return "question";
    default: return "none";
    }
}

bool HasButton(UINT nType, int nButton)
{
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return nButton == IDOK || nButton == IDCANCEL;
    case MB_YESNO: return nButton == IDYES || nButton == IDNO;
    default: return nButton == IDOK;
    }
}

} // namespace

BOOL CScriptAnswers::Queue(const std::string& strWords, const std::string& strLine)
{
    CScriptLine words(strWords);
    const std::string strKind = words.Word();
    if (strKind == "open" || strKind == "save") {
        const std::string strPath = words.Rest();
        if (strPath.empty()) return FALSE;
        m_answers.push_back({strKind == "open" ? Kind::Open : Kind::Save, 0, CString(strPath), strLine});
        return TRUE;
    }
    // The button word must stand alone: "yes" is taken, "yes please" is refused.
    for (const auto& [pszName, nButton] : kButtons)
        if (strKind == pszName && words.AtEnd()) {
            m_answers.push_back({Kind::Button, nButton, CString(), strLine});
            return TRUE;
        }
    return FALSE;
}

void CScriptAnswers::OnMessageBox(const CShownMessageBox& box)
{
    m_report.Print(std::string("message: ") + IconName(box.nType) + " " + EscapeLineBreaks(box.strText.str()));
    // The code below relies on Fail not returning, since front() needs an answer in the queue.
    if (m_answers.empty() || m_answers.front().kind != Kind::Button)
        m_report.Fail("the message box has no answer queued");
    // A copy, because pop_front destroys the element while its line is still needed for the
    // failure message.
    const CAnswer answer = m_answers.front();
    m_answers.pop_front();
    if (!HasButton(box.nType, answer.nButton)) m_report.Fail(answer.strLine, "the message box has no such button");
    QueueMessageBoxAnswer(answer.nButton);
}

// A button answer other than cancel waits for its message box; the file dialog then runs as usual.
void CScriptAnswers::OnFileDialog(BOOL bOpen)
{
    if (m_answers.empty()) return;
    const CAnswer answer = m_answers.front();
    if (answer.kind == Kind::Button && answer.nButton != IDCANCEL) return;
    // Only the opposite kind is refused: a "save" answer at an open dialog, or an "open" answer at
    // a save dialog. A cancel fits both.
    if (answer.kind == (bOpen ? Kind::Save : Kind::Open))
        m_report.Fail(answer.strLine, bOpen ? "the file dialog is an open dialog" : "the file dialog is a save dialog");
    m_answers.pop_front();
    QueueFileDialogAnswer(answer.strPath); // empty for cancel
}
