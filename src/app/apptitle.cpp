/*
 * Holds the application's title text.
 */
#include "app/apptitle.h"

// The header's extern declaration gives this constant external linkage.
const char* const kAppTitle = "Orvo 顔編集";
