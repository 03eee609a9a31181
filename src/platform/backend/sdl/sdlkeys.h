// Translation of SDL key codes and modifier states to virtual-key codes and KEYMOD_ bits.
#pragma once

#include "platform/core/types.h"

// 0 for keys without a virtual-key code.
UINT VirtualKeyFromSdlKey(int nSdlKey);
UINT KeyModsFromSdlMods(int nSdlMods);
