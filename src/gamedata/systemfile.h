// The game's system file "svd_sys.sav": the user's own persons 600 – 699, read when present and
// made when missing. Questions to the user go through CAskUser, which the program answers with a
// message box and tests answer directly.
#pragma once

#include "platform/core/cstring.h"

constexpr int SYSTEM_FILE_SIZE = 14824;
constexpr int SYSTEM_FILE_HEADER_SIZE = 24;
constexpr int SYSTEM_FILE_VERSION = 4;
constexpr int SYSTEM_FILE_FIRST_PERSON = 600;
constexpr int SYSTEM_FILE_PERSON_COUNT = 100;
#define SYSTEM_FILE_NAME "svd_sys.sav"

class CAskUser {
public:
    virtual ~CAskUser() = default;
    // Shows the question with Yes and No; nonzero for Yes.
    virtual BOOL AskYesNo(const CString& strQuestion) = 0;
};

// Loads persons 600 – 699 from the file. A file of another version is offered for deletion; a
// short or foreign file is ignored and kept.
void ReadSystemFile(const CString& strPath, CAskUser& ask);
// Writes persons 600 – 699 (resetting those that hold nobody) into a new file.
void WriteSystemFile(const CString& strPath);
// The start-up rule: read the file when it exists, and write it when it is missing, also after
// the user had it deleted. 0 when a deleted file could not be made again.
int PrepareSystemFile(const CString& strPath, CAskUser& ask);
