/*
 * Turns SDL key codes and modifier masks into virtual-key codes and KEYMOD_ bits, converting runs
 * of consecutive codes by offset and looking the remaining keys up in a table.
 */
#include "platform/backend/sdl/sdlkeys.h"

#include <SDL.h>

#include "platform/backend/displaybackend.h"
#include "platform/backend/keys.h"

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    UINT vk;
};

// Left and right modifiers share one code, as do the two Enter keys, so the side is lost here.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},     {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},  {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL}, {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},       {SDLK_PAUSE, VK_PAUSE},   {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK}, {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY}, {SDLK_KP_PLUS, VK_ADD}, {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},    {SDLK_KP_DIVIDE, VK_DIVIDE},
};

} // namespace

UINT VirtualKeyFromSdlKey(int nSdlKey)
{
    // SDL's letter codes are lowercase and virtual-key codes uppercase: SDLK_c is 2 past SDLK_a
    // and gives 'C'.
    if (nSdlKey >= SDLK_a && nSdlKey <= SDLK_z) return 'A' + (nSdlKey - SDLK_a);
    if (nSdlKey >= SDLK_0 && nSdlKey <= SDLK_9) return '0' + (nSdlKey - SDLK_0);
    if (nSdlKey >= SDLK_F1 && nSdlKey <= SDLK_F12) return VK_F1 + (nSdlKey - SDLK_F1);
    if (nSdlKey >= SDLK_KP_1 && nSdlKey <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (nSdlKey - SDLK_KP_1);
    // SDL numbers keypad 0 after keypad 9, so the range above cannot cover it.
    if (nSdlKey == SDLK_KP_0) return VK_NUMPAD0;
    for (const KeyPair& k : kKeys)
        if (k.sdl == nSdlKey) return k.vk;
    return 0;
}

UINT KeyModsFromSdlMods(int nSdlMods)
{
    UINT n = 0;
    // Each KMOD_ mask holds the left and the right bit, so either side is enough.
    if (nSdlMods & KMOD_SHIFT) n |= KEYMOD_SHIFT;
    if (nSdlMods & KMOD_CTRL) n |= KEYMOD_CONTROL;
    if (nSdlMods & KMOD_ALT) n |= KEYMOD_ALT;
    return n;
}
