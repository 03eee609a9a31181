// CClassDefaults: the class-wide settings that replace a control class's built-in defaults for the
// objects made after they are set.
#pragma once

#include <optional>

template <class TDefaults> class CClassDefaults {
public:
    // Null goes back to the built-in defaults.
    static void Set(const TDefaults* pDefaults) { Slot() = pDefaults ? std::optional<TDefaults>(*pDefaults) : std::nullopt; }
    static TDefaults Get(const TDefaults& builtIn) { return Slot().value_or(builtIn); }

private:
    static std::optional<TDefaults>& Slot()
    {
        static std::optional<TDefaults> defaults;
        return defaults;
    }
};
