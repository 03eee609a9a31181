/*
 * Checks how a key name from a script becomes the events a keyboard would send. Events are
 * flattened to short strings, so order, key code, modifiers and text are compared in one step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/keys.h"
#include "platform/script/scriptinput.h"

namespace {

// An event as "down 13 mods 8", "text a" or "up 13 mods 0".
std::string Describe(const BackendEvent& ev)
{
    // Text events are described by their text alone; the key code and modifiers are left out.
    if (ev.type == BackendEventType::TextInput) return "text " + ev.strText;
    return std::string(ev.type == BackendEventType::KeyDown ? "down " : "up ") + std::to_string(ev.nVirtualKey) +
           " mods " + std::to_string(ev.nModifiers);
}

} // namespace

TEST(ScriptInput, KeyNamesBecomeKeyAndTextEvents)
{
    // Shift counts 4 and ctrl 8, so both give 12. Ctrl suppresses the text event, and characters
    // without a key of their own, such as é, give text alone.
    const struct {
        const char* pszName;
        std::vector<std::string> events;
    } kCases[] = {
        {"Enter", {"down 13 mods 0", "up 13 mods 0"}},
        {"escape", {"down 27 mods 0", "up 27 mods 0"}},
        {"ctrl+shift+Tab", {"down 9 mods 12", "up 9 mods 12"}},
        {"F12", {"down 123 mods 0", "up 123 mods 0"}},
        {"Space", {"down 32 mods 0", "text  ", "up 32 mods 0"}},
        {"a", {"down 65 mods 0", "text a", "up 65 mods 0"}},
        {"shift+a", {"down 65 mods 4", "text A", "up 65 mods 4"}},
        {"ctrl+a", {"down 65 mods 8", "up 65 mods 8"}},
        {"7", {"down 55 mods 0", "text 7", "up 55 mods 0"}},
        {"é", {"text é"}},
        {"+", {"text +"}},
    };
    for (const auto& c : kCases) {
        std::vector<BackendEvent> events;
        ASSERT_TRUE(KeyEvents(c.pszName, events)) << c.pszName;
        std::vector<std::string> described;
        for (const BackendEvent& ev : events) described.push_back(Describe(ev));
        EXPECT_EQ(described, c.events) << c.pszName;
    }
}

TEST(ScriptInput, UnknownKeyNamesAreRefused)
{
    // Function keys end at F12, and ctrl cannot be combined with a character that has no key.
    for (const char* psz : {"", "Hyper", "F13", "F0", "ab", "ctrl+é", "ctrl+"}) {
        std::vector<BackendEvent> events;
        EXPECT_FALSE(KeyEvents(psz, events)) << psz;
    }
}
