// The backup file "FACES.VX" in the face-file folder: the modified flags and the face data as it
// was when the backup was made.
#pragma once

#include "facedata/facepack.h"
#include "facedata/faceprogress.h"
#include "platform/core/cstring.h"

// Shown by the caller when an existing backup has the wrong length.
#define FACE_BACKUP_ERROR_TEXT "顔ＣＧのバックアップファイルを作成できません"

// Makes sure the backup exists. An existing backup of the right length answers 1; one of another
// length, or one that is there but cannot be read, answers 0 with FACE_BACKUP_ERROR_TEXT in
// *pstrError. Otherwise the backup is made from the
// face pack (progress 0 - 26, one step per chunk) in a temporary file of the face-file folder that
// becomes "FACES.VX" only when complete and flushed: a failed creation leaves no backup behind.
BOOL CreateFaceBackup(CFaceProgress* pProgress = nullptr, CString* pstrError = nullptr);

// Reads the 746 flag bytes from the start of the backup; all 0 when they cannot be read.
BOOL LoadModifiedFlags(FaceFlags& flags);
// Writes the 746 flag bytes at the start of the existing backup (opened for exclusive writing,
// neither created nor truncated) and flushes them.
BOOL SaveModifiedFlags(const FaceFlags& flags);
