// Where the game's data and the program's own files live, derived from the program's path.
#pragma once

#include "platform/core/cstring.h"

// The full path of the running program (from /proc/self/exe); empty if it cannot be read.
CString GetProgramPath();

// The game folder: the path cut directly after the separator that starts the first "/QUILLBAY"
// (case-sensitive); empty when the marker does not occur.
CString GameFolderFromProgramPath(const CString& path);

// The face-file folder: the folder of the program file, ending with a separator; empty without one.
CString FaceFileFolderFromProgramPath(const CString& path);

// The process-wide pair of folders. They start as derived from the program's path; tests and
// tools may point them anywhere. Both end with a separator or are empty.
void SetDataFolders(const CString& gameFolder, const CString& faceFileFolder);
// face == 0: the game folder; otherwise the face-file folder.
void GetDataPath(CString& out, int face);
CString GetGameFolder();
// A file of the game folder: by its exact name when that exists; otherwise by the first name (in byte
// order) that equals it ignoring ASCII case, as the Windows file systems the game was made for would
// find it; otherwise the exact name, so that a message names what is missing. Empty without a game
// folder.
CString GetGameFilePath(LPCTSTR pszName);
// The same search in any folder that ends with a separator.
CString FindFileIgnoringCase(const CString& strFolder, LPCTSTR pszName);
CString GetFaceFileFolder();
