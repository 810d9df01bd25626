// The engine's log: three levels, stderr by default, a capturing sink for tests.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // Keeps every entry in memory; with echo off nothing reaches stderr.
    void Capture(bool echo = false) {
        capturing_ = true;
        echo_ = echo;
    }
    void SetEcho(bool echo) { echo_ = echo; }
    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    bool capturing_ = false;
    bool echo_ = true;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
