/*
 * Keeps log lines in one process-wide state, echoes them to stderr when enabled, and remembers
 * which one-time warnings were given. Info, Warning, Error and WarnOnce all end in Write.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {
struct LogState {
    std::vector<LogLine> lines;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> warnedKeys;
    bool echo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
constexpr size_t kMaxKeptLines = 20000;
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // At 20000 lines the oldest 10000 go at once, so not every later write has to shift the
    // vector; Contains no longer finds them.
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo) {
        const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
        // A string_view may lack a terminating null, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

void Log::WarnOnce(std::string_view key, std::string_view text) {
    LogState& s = State();
    if (s.warnedKeys.find(key) != s.warnedKeys.end()) return;
    s.warnedKeys.emplace(key);
    Warning(text);
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }

void Log::Clear() {
    State().lines.clear();
    // Forgetting the keys lets each one-time warning appear again.
    State().warnedKeys.clear();
}

bool Log::Contains(std::string_view fragment) {
    for (const LogLine& line : State().lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
