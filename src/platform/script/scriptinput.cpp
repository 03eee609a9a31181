/*
 * Translates script arguments into the events a display backend would deliver, without feeding
 * them itself. Mouse gestures look up one native window through CPointer and address every event
 * of the gesture to it. Key names pass through TakeModifiers and then NamedStroke or
 * CharacterStroke, which fill a CKeyStroke that KeyEvents turns into press, text and release.
 * Failure is an empty list for the mouse functions and FALSE for KeyEvents, and the caller reports
 * it.
 */
#include "platform/script/scriptinput.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <strings.h>

#include "platform/backend/keys.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/utf8.h"

namespace {

// A drag is split into several moves, so the program sees the pointer travel instead of jump.
constexpr int kDragSteps = 8;

// The native window that gets a command's mouse events.
class CPointer {
public:
    // The topmost shown native window under the point; FALSE when there is none.
    BOOL Find(const CHeadlessBackend& backend, POINT ptScreen)
    {
        const auto& order = backend.GetZOrder();
        // The order runs from bottom to top, so it is searched from the back and the first hit is
        // the topmost window.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const CHeadlessBackend::NativeWindow* w = backend.FindWindow(*it);
            if (w && w->bVisible && !w->bMinimized && w->rc.PtInRect(ptScreen)) {
                m_nWindow = *it;
                m_ptOrigin = w->rc.TopLeft();
                return TRUE;
            }
        }
        return FALSE;
    }

    void Add(BackendEventType type, POINT ptScreen, MouseButton button = MouseButton::None)
    {
        BackendEvent ev;
        ev.type = type;
        ev.window = m_nWindow;
        // Events carry window coordinates: with the window at (100, 50), the screen point (130,
        // 70) becomes (30, 20). A drag that leaves the window gives values below zero or beyond
        // its size.
        ev.pt = CPoint(ptScreen.x - m_ptOrigin.x, ptScreen.y - m_ptOrigin.y);
        ev.button = button;
        m_events.push_back(ev);
    }

    std::vector<BackendEvent> m_events;

private:
    NativeWindowId m_nWindow = 0;
    CPoint m_ptOrigin;
};

struct CNamedKey {
    const char* pszName;
    UINT nVirtualKey;
    const char* pszText; // what the key types, if anything
};

// Names are matched without regard to case. Space is the one entry that also types a character.
constexpr CNamedKey kNamedKeys[] = {
    {"Enter", VK_RETURN, nullptr}, {"Escape", VK_ESCAPE, nullptr}, {"Tab", VK_TAB, nullptr},
    {"Delete", VK_DELETE, nullptr}, {"Backspace", VK_BACK, nullptr}, {"Space", VK_SPACE, " "},
    {"Left", VK_LEFT, nullptr}, {"Right", VK_RIGHT, nullptr}, {"Up", VK_UP, nullptr},
    {"Down", VK_DOWN, nullptr}, {"Home", VK_HOME, nullptr}, {"End", VK_END, nullptr},
};

// What one key name comes to: a key code, a text, or both. Zero and the empty string mean that the
// part is absent.
struct CKeyStroke {
    UINT nVirtualKey = 0;
    std::string strText;
};

constexpr std::pair<const char*, UINT> kModifiers[] = {{"ctrl+", KEYMOD_CONTROL}, {"shift+", KEYMOD_SHIFT}};

// Strips the "ctrl+" and "shift+" prefixes, in any order, into KEYMOD_ bits.
UINT TakeModifiers(std::string& strName)
{
    UINT nMods = 0;
    // Repeats until a pass strips nothing, which is what allows any order: "Shift+Ctrl+a" loses
    // "Shift+" in the first pass and "Ctrl+" in the second.
    for (bool bFound = true; bFound;) {
        bFound = false;
        for (const auto& [pszPrefix, nMod] : kModifiers) {
            const size_t n = std::strlen(pszPrefix);
            // Something must remain after the prefix, so "ctrl+" alone is left whole, while
            // "ctrl++" becomes the plus key with Control.
            if (strName.size() > n && strncasecmp(strName.c_str(), pszPrefix, n) == 0) {
                nMods |= nMod;
                strName.erase(0, n);
                bFound = true;
            }
        }
    }
    return nMods;
}

BOOL NamedStroke(const std::string& strName, CKeyStroke& stroke)
{
    for (const CNamedKey& k : kNamedKeys)
        if (strcasecmp(strName.c_str(), k.pszName) == 0) {
            stroke = {k.nVirtualKey, k.pszText ? k.pszText : ""};
            return TRUE;
        }
    // An F followed by one or two digits. The single letter "f" is too short for this and is left
    // to CharacterStroke.
    const bool bFunction = strName.size() >= 2 && strName.size() <= 3 && (strName[0] == 'F' || strName[0] == 'f') &&
                           strName.find_first_not_of("0123456789", 1) == std::string::npos;
    const int n = bFunction ? std::atoi(strName.c_str() + 1) : 0;
    // Refuses F0 and F13 upwards, and also names that are no function key, for which n is 0. "F12"
    // gives VK_F1 + 11.
    if (n < 1 || n > 12) return FALSE;
    stroke = {VK_F1 + static_cast<UINT>(n - 1), ""};
    return TRUE;
}

// One character: letters and digits have key codes (upper-case ASCII), every character types itself.
BOOL CharacterStroke(const std::string& strName, UINT nMods, CKeyStroke& stroke)
{
    // Counts characters, not bytes, so an accented letter of two UTF-8 bytes is accepted.
    if (DecodeUtf8(strName).size() != 1) return FALSE;
    const unsigned char ch = static_cast<unsigned char>(strName[0]);
    // Zero for punctuation: such a character has no key code here and can only be typed as text.
    stroke.nVirtualKey = std::isalnum(ch) ? static_cast<UINT>(std::toupper(ch)) : 0;
    stroke.strText = strName;
    if (std::isalpha(ch) && (nMods & KEYMOD_SHIFT)) stroke.strText[0] = static_cast<char>(std::toupper(ch));
    return TRUE;
}

BackendEvent KeyEvent(BackendEventType type, UINT nVirtualKey, UINT nMods)
{
    BackendEvent ev;
    ev.type = type;
    ev.nVirtualKey = nVirtualKey;
    ev.nModifiers = nMods;
    return ev;
}

} // namespace

std::vector<BackendEvent> ClickEvents(const CHeadlessBackend& backend, POINT ptScreen, MouseButton button, int nClicks)
{
    CPointer pointer;
    if (!pointer.Find(backend, ptScreen)) return {};
    // The pointer arrives before it presses, as a real mouse would. A double click makes five
    // events: this move and two pairs of press and release.
    pointer.Add(BackendEventType::MouseMove, ptScreen);
    for (int i = 0; i < nClicks; ++i) {
        pointer.Add(BackendEventType::MouseDown, ptScreen, button);
        pointer.Add(BackendEventType::MouseUp, ptScreen, button);
    }
    return pointer.m_events;
}

std::vector<BackendEvent> DragEvents(const CHeadlessBackend& backend, POINT ptFrom, POINT ptTo)
{
    CPointer pointer;
    if (!pointer.Find(backend, ptFrom)) return {};
    pointer.Add(BackendEventType::MouseMove, ptFrom);
    pointer.Add(BackendEventType::MouseDown, ptFrom, MouseButton::Left);
    // Multiplying before dividing keeps the rounding small and makes the last step land exactly on
    // ptTo: from x = 10 to 15 the fourth move is at 10 + 20 / 8 = 12 and the eighth at 15.
    for (int i = 1; i <= kDragSteps; ++i)
        pointer.Add(BackendEventType::MouseMove, CPoint(ptFrom.x + (ptTo.x - ptFrom.x) * i / kDragSteps,
                                                        ptFrom.y + (ptTo.y - ptFrom.y) * i / kDragSteps));
    pointer.Add(BackendEventType::MouseUp, ptTo, MouseButton::Left);
    return pointer.m_events;
}

BOOL KeyEvents(const std::string& strName, std::vector<BackendEvent>& events)
{
    std::string strKey = strName;
    const UINT nMods = TakeModifiers(strKey);
    CKeyStroke stroke;
    // Named keys are tried first; longer names that are none of them then fail as more than one
    // character.
    if (strKey.empty() || (!NamedStroke(strKey, stroke) && !CharacterStroke(strKey, nMods, stroke))) return FALSE;
    // With Control held a key is a command and types nothing: "ctrl+c" gives a press and a
    // release, "shift+a" also the text "A" between them.
    const bool bTypes = !stroke.strText.empty() && !(nMods & KEYMOD_CONTROL);
    // A stroke such as "ctrl+." has neither a key code nor a text, so there would be no event to
    // send.
    if (!stroke.nVirtualKey && !bTypes) return FALSE;
    events.clear();
    if (stroke.nVirtualKey) events.push_back(KeyEvent(BackendEventType::KeyDown, stroke.nVirtualKey, nMods));
    if (bTypes) events.push_back(TextEvent(stroke.strText));
    if (stroke.nVirtualKey) events.push_back(KeyEvent(BackendEventType::KeyUp, stroke.nVirtualKey, nMods));
    return TRUE;
}

BackendEvent TextEvent(const std::string& strText)
{
    BackendEvent ev;
    ev.type = BackendEventType::TextInput;
    ev.strText = strText;
    return ev;
}

void ForgetLastClick()
{
    // With no last pressed window on record, the next press cannot be paired with an earlier one.
    // Before the desktop exists there is nothing to forget.
    if (CDesktop* pDesk = CDesktop::Get()) pDesk->m_mouse.hLastDown = nullptr;
}
