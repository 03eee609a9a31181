// Until the platform's common dialogs and message boxes exist, the dialog answers "cancelled" and
// errors are not shown; the callers' results are already final.
#include "graphics/dibprompt.h"

CString PromptForImagePath(BOOL) { return CString(); }

void ReportImageFileError(LPCTSTR) {}
