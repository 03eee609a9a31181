// CFaceFileModeHost: what the face edit dialog asks of the main window to start making a face
// file. The main window keeps the face-file creation dialog; switching to face-file mode destroys
// the face edit dialog.
#pragma once

#include "platform/core/types.h"

class CFaceFileModeHost {
public:
    virtual ~CFaceFileModeHost() = default;
    // Makes sure the face-file creation dialog exists, shown or hidden; FALSE when it cannot be made.
    virtual BOOL OpenFaceFileDialog(BOOL bShow) = 0;
    // The face-file creation dialog asks for a bitmap and loads it; on success the main window is
    // in face-file mode and the face edit dialog is gone. With bCheck only whether that is possible.
    virtual BOOL LoadFaceFilePicture(BOOL bCheck) = 0;
    virtual BOOL CloseFaceFileDialog() = 0;
};
