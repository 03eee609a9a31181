// CFaceFileListCtrl: the face edit dialog's list of face files, a record-filled game list that
// shows the file names only. The Delete key asks the dialog to delete the selected face file.
#pragma once

#include "ui/gamerecordlistctrl.h"

// The command the Delete key sends to the list's parent, with the list's control ID as argument.
constexpr UINT ID_DELETE_FACE_FILE = 46;

class CFaceFileListCtrl : public CGameRecordListCtrl {
public:
    CFaceFileListCtrl();

    // Fills the list with the entries (CFaceFileEntry), single selection, sorted by name.
    BOOL FillEntries(const CPtrList& entries);

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
};
