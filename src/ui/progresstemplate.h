// Dialog template 105: the progress window, one smooth progress bar.
#pragma once

#include "platform/core/types.h"

constexpr UINT IDD_PROGRESS = 105;
constexpr UINT IDC_PROGRESS_BAR = 1551;

// Registers template 105 once; TRUE when it is registered.
BOOL RegisterProgressTemplate();
