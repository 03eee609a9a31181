// The program's fixed identity texts.
#pragma once

// Application title: caption of the main window in face-editing mode and of every message box.
extern const char* const kAppTitle;
