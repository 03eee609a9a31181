// The program's icon, made at build time from a demo portrait: its pixels are a generated source
// linked into the editor (and only there), so that the window system can give it to every window.
#pragma once

#include "platform/core/types.h"

constexpr int APP_ICON_SIDE = 64;
constexpr int APP_ICON_PIXELS = APP_ICON_SIDE * APP_ICON_SIDE;

// 0x00RRGGBB pixels, top row first.
extern const DWORD g_adwAppIcon[APP_ICON_PIXELS];
