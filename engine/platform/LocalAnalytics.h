#pragma once
// Analytics on the desktop: every event is kept in memory and, when a data folder is set,
// appended as one JSON line to "analytics.jsonl" there. The file is capped: when a line would
// take it past the cap, it becomes "analytics.1.jsonl" (replacing the older one) and a fresh
// file starts, so at most two caps' worth of the latest events stay on disk.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine {

class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kPreviousFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kDefaultCapBytes = 1 << 20;

    // Empty: memory only.
    void SetDataFolder(const std::filesystem::path& folder);
    void SetFileCap(std::uintmax_t bytes) { capBytes = bytes; }

    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    const std::vector<AnalyticsEvent>& events() const { return recorded; }
    void Clear() { recorded.clear(); }
    // The JSON line an event is written as (no line end); names are escaped, broken UTF-8 replaced.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    void Append(const std::string& line);

    std::vector<AnalyticsEvent> recorded;
    std::filesystem::path dataFolder;
    std::uintmax_t capBytes = kDefaultCapBytes;
    bool sizeKnown = false;
    std::uintmax_t fileBytes = 0;
};

}  // namespace engine
