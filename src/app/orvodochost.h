// COrvoDocHost: what the document asks of the program it runs in. The application installs one
// (COrvoDoc::SetHost) before it makes the document; without one there is no progress display and
// no dialogs to close.
#pragma once

class CFaceProgress;

class COrvoDocHost {
public:
    virtual ~COrvoDocHost() = default;
    // The display of the face backup's progress, or null for none.
    virtual CFaceProgress* GetBackupProgress() = 0;
    // The main window is closing: its frame's modeless dialogs go.
    virtual void CloseDialogs() = 0;
};
