/*
 * Sends each entry to two independent sinks: stderr while echo is on, and the list that Contains
 * searches while capturing is on.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    if (echo_) {
        const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
        // A string_view need not end in a null byte, so its length bounds the print.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (capturing_) entries_.push_back({level, std::string(text)});
}

bool Log::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.text == text) return true;
    return false;
}

}  // namespace engine
