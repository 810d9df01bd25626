// The device's number locale: what the player sees, never what files store.
#pragma once
#include <string>

namespace engine {

struct Locale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static Locale Invariant() { return {}; }
    // From a locale name such as "de_DE.UTF-8" or "C".
    static Locale FromName(const std::string& name);
    // From LC_ALL, then LC_NUMERIC, then LANG.
    static Locale FromEnvironment();
};

}  // namespace engine
