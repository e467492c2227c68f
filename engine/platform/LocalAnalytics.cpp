/*
 * Records each event in memory and, once a folder is set, passes its JSON line to Append, which
 * applies the cap and the rotation. The current file's size is looked up on the first append after
 * a folder is set and then counted along in memory. Trouble with the file ends in a warning and a
 * line not written; the record in memory is made first and stays.
 */
#include "engine/platform/LocalAnalytics.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

void LocalAnalytics::SetDataFolder(const std::filesystem::path& folder) {
    dataFolder = folder;
    // The counted size belongs to the previous folder's file, so the next Append has to measure
    // again.
    sizeKnown = false;
}

std::string LocalAnalytics::ToJsonLine(const AnalyticsEvent& event) {
    // Ordered, so the parameters read back in the order they were sent.
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["name"] = event.name;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.parameters) parameters[key] = value;
    line["parameters"] = std::move(parameters);
    // An indent of -1 keeps the object on one line, which a file with one event per line depends
    // on. The default error handler would throw on invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    recorded.push_back({name, parameters});
    if (!dataFolder.empty()) Append(ToJsonLine(recorded.back()) + "\n");
}

void LocalAnalytics::Append(const std::string& line) {
    const std::filesystem::path path = dataFolder / kFileName;
    std::error_code ec;
    if (!sizeKnown) {
        // A file from an earlier run counts toward the cap.
        fileBytes = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
        if (ec) fileBytes = 0;
        sizeKnown = true;
    }
    // Tested before the rotation: such a line would not fit even an empty file, and rotating for
    // it would push out the older file for nothing.
    if (line.size() > capBytes) {
        Log::WarnOnce("LocalAnalytics.LineTooLong", "Analytics: dropped an event longer than the file cap");
        return;
    }
    // With the default cap of 1048576, a file of 1048500 bytes still takes a line of 76 bytes but
    // is rotated for one of 77.
    if (fileBytes + line.size() > capBytes) {
        std::filesystem::rename(path, dataFolder / kPreviousFileName, ec);
        if (ec) {
            Log::WarnOnce("LocalAnalytics.Rotate", "Analytics: cannot rotate " + path.string() + ": " +
                                                       ec.message() + "; events are no longer written");
            return;
        }
        fileBytes = 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out) {
        Log::WarnOnce("LocalAnalytics.Write", "Analytics: cannot write " + path.string());
        return;
    }
    fileBytes += line.size();
}

}  // namespace engine
