/*
 * Keeps queued answers and a bounded record of shown dialogs in one shared object. A dialog first
 * asks for an answer, which notifies the listener and then takes the oldest queued entry;
 * recording what was shown is a separate call. Answers are used once, in the order they were
 * queued.
 */
#include "platform/window/dialogs/dialogscript.h"

#include <deque>

namespace {

struct CDialogScript {
    std::deque<int> messageBoxAnswers;
    std::deque<CString> fileAnswers;
    std::vector<CShownMessageBox> shownBoxes;
    std::vector<CShownFileDialog> shownFiles;
    CDialogScriptListener* pListener = nullptr;
};

CDialogScript& Script()
{
    static CDialogScript s_script;
    return s_script;
}

// Only a bounded history is kept, so that a long interactive run does not grow it without end.
constexpr size_t kMaxHistory = 1000;

template <class T>
void Record(std::vector<T>& history, const T& item)
{
    // At 1000 entries the oldest is dropped before the new one is added, so the size never passes
    // 1000.
    if (history.size() >= kMaxHistory) history.erase(history.begin());
    history.push_back(item);
}

} // namespace

void QueueMessageBoxAnswer(int nAnswer) { Script().messageBoxAnswers.push_back(nAnswer); }
void QueueFileDialogAnswer(const CString& strPath) { Script().fileAnswers.push_back(strPath); }
const std::vector<CShownMessageBox>& GetShownMessageBoxes() { return Script().shownBoxes; }
const std::vector<CShownFileDialog>& GetShownFileDialogs() { return Script().shownFiles; }
// Assigning a fresh object empties the members in place, so references returned by the getters
// stay valid and see the empty lists.
void ResetDialogScript() { Script() = CDialogScript(); }

void SetDialogScriptListener(CDialogScriptListener* pListener) { Script().pListener = pListener; }

BOOL TakeMessageBoxAnswer(CShownMessageBox& box)
{
    // The listener runs before the queue is tested, so an answer it queues can serve this very
    // box. With an empty queue, nAnswer is left unchanged.
    if (Script().pListener) Script().pListener->OnMessageBox(box);
    auto& q = Script().messageBoxAnswers;
    if (q.empty()) return FALSE;
    box.nAnswer = q.front();
    q.pop_front();
    return TRUE;
}

BOOL TakeFileDialogAnswer(BOOL bOpen, CString& strPath)
{
    if (Script().pListener) Script().pListener->OnFileDialog(bOpen);
    auto& q = Script().fileAnswers;
    if (q.empty()) return FALSE;
    strPath = q.front();
    q.pop_front();
    return TRUE;
}

void RecordMessageBox(const CShownMessageBox& shown) { Record(Script().shownBoxes, shown); }
void RecordFileDialog(const CShownFileDialog& shown) { Record(Script().shownFiles, shown); }
