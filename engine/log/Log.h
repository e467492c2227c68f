#pragma once
// One sink for every log line of the engine and the game. Tests capture it;
// messages are plain strings, never format strings.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Warns only the first time a key is seen (a missing clip, a missing group, ...).
    static void WarnOnce(std::string_view key, std::string_view text);

    // Lines kept since the last Clear (always kept; tests read them).
    static const std::vector<LogLine>& Lines();
    static void Clear();
    static bool Contains(std::string_view fragment);

    // Echo to stderr (on by default; tests may silence it).
    static void SetEcho(bool echo);
};

}  // namespace engine
