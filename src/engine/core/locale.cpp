// Number locales from locale names ("de_DE.UTF-8", "fr", "C") and the environment.
#include "engine/core/locale.hpp"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// Both views point at string literals, which live as long as the program, so an entry owns
// nothing.
struct CommaLanguage {
    std::string_view language;
    std::string_view group;
};

// Languages that write a decimal comma, with the digit grouping their locales use.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// Keys must be lower case, because FromName compares them with the output of Lower and takes the
// first match.
constexpr CommaLanguage kCommaLanguages[] = {
    {"de", "."}, {"fr", kNoBreakSpace}, {"ru", kNoBreakSpace}, {"es", "."}, {"it", "."},
    {"pt", "."}, {"nl", "."}, {"pl", kNoBreakSpace}, {"tr", "."}, {"sv", kNoBreakSpace},
    {"da", "."}, {"fi", kNoBreakSpace}, {"nb", kNoBreakSpace}, {"nn", kNoBreakSpace},
    {"no", kNoBreakSpace}, {"cs", kNoBreakSpace}, {"sk", kNoBreakSpace}, {"uk", kNoBreakSpace},
    {"be", kNoBreakSpace}, {"bg", kNoBreakSpace}, {"hu", kNoBreakSpace}, {"ro", "."},
    {"el", "."}, {"id", "."}, {"vi", "."}, {"hr", "."}, {"sl", "."}, {"sr", "."},
    {"lt", kNoBreakSpace}, {"lv", kNoBreakSpace}, {"et", kNoBreakSpace}, {"ca", "."},
    {"gl", "."}, {"eu", "."}, {"az", kNoBreakSpace}, {"kk", kNoBreakSpace},
};

// Folds ASCII letters only, so the result does not depend on the C locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// For "de_DE.UTF-8" end is 2 and both language and territory become "de", which gives comma and
// point; "de-CH" leaves through the Swiss branch before the table is searched.
Locale Locale::FromName(const std::string& name) {
    // "language[_territory][.codeset][@modifier]"
    std::string_view view(name);
    // Without a separator end is npos, and substr then takes the whole name.
    size_t end = view.find_first_of("_-.@");
    std::string language = Lower(view.substr(0, end));
    std::string territory;
    if (end != std::string_view::npos && (view[end] == '_' || view[end] == '-')) {
        std::string_view rest = view.substr(end + 1);
        territory = Lower(rest.substr(0, rest.find_first_of(".@")));
    }
    // Swiss German and Italian keep the point and group with an apostrophe.
    if (territory == "ch" && (language == "de" || language == "it"))
        return Locale{".", "'"};
    for (const auto& entry : kCommaLanguages)
        if (entry.language == language) return Locale{",", std::string(entry.group)};
    // Names absent from the table, such as "C", "en_US" or an empty one, end here.
    return Invariant();
}

Locale Locale::FromEnvironment() {
    // The first variable that is set and not empty decides, even if its language is unknown:
    // LC_ALL=C with LANG=de_DE stays invariant.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromName(value);
    }
    return Invariant();
}

}  // namespace engine
