/*
 * Reads the audio settings from JSON and keeps as much of them as it can. Only a file that cannot
 * be opened, text that does not parse or a top level that is not an object gives nullopt; other
 * mistakes are logged as warnings, and the value falls back to a default or the entry is skipped.
 * Load fetches the text and Parse does the rest, section by section, through small typed readers
 * that share one Reporter. An absent section just leaves its list empty. The default bus has to be
 * read before the groups, which take it over.
 */
#include "engine/audio/AudioConfig.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Where a message points: the file and the entry, e.g. "groups[3] 'ui_tap'".
class Reporter {
public:
    explicit Reporter(const std::string& file) : file_(file) {}
    void Warn(const std::string& where, const std::string& what) const {
        Log::Warning("audio config '" + file_ + "': " + where + ": " + what);
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive the reporter. In
    // Parse it is the caller's file name, which does.
    const std::string& file_;
};

// The index counts from 0 as in the file. Callers pass an empty name while the entry's name is
// still unknown and get "groups[3]" alone.
std::string Where(const char* section, size_t index, const std::string& name) {
    std::string w = std::string(section) + "[" + std::to_string(index) + "]";
    if (!name.empty()) w += " '" + name + "'";
    return w;
}

// The entry must be a JSON object, because key() throws on the iterator of a list or a plain
// value. Callers make sure of that first. The match is exact, so "Volume" is unknown where
// "volume" is known.
void CheckFields(const json& entry, std::initializer_list<const char*> known, const Reporter& report,
                 const std::string& where) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) report.Warn(where, "unknown field '" + it.key() + "' ignored");
    }
}

// Both ends of the range are allowed. 1.5 becomes 1 and -0.2 becomes 0, each with a warning, while
// "loud" gives the fallback, as a missing field does without a warning.
float ReadVolume(const json& entry, const char* field, float fallback, const Reporter& report,
                 const std::string& where) {
    if (!entry.contains(field)) return fallback;
    // Indexing a const JSON object with a key it lacks is undefined, so the contains test above
    // must stay ahead of this line.
    const json& v = entry[field];
    if (!v.is_number()) {
        report.Warn(where,
                    std::string("'") + field + "' must be a number; using " + std::to_string(fallback));
        return fallback;
    }
    const float f = v.get<float>();
    if (f < 0 || f > 1) {
        const float clamped = f < 0 ? 0.0f : 1.0f;
        report.Warn(where,
                    std::string("'") + field + "' must be from 0 to 1; using " + std::to_string(clamped));
        return clamped;
    }
    return f;
}

float ReadSeconds(const json& entry, const char* field, const Reporter& report, const std::string& where) {
    if (!entry.contains(field)) return 0;
    const json& v = entry[field];
    // The type is tested first because get<float> throws on a string. Both "2" and -2 end as 0
    // with a warning; there is no upper limit.
    if (!v.is_number() || v.get<float>() < 0) {
        report.Warn(where, std::string("'") + field + "' must be a number of seconds, 0 or more; using 0");
        return 0;
    }
    return v.get<float>();
}

bool ReadBool(const json& entry, const char* field, bool fallback, const Reporter& report,
              const std::string& where) {
    if (!entry.contains(field)) return fallback;
    // JSON numbers are not booleans: a 1 written for true is reported and gives the fallback.
    if (!entry[field].is_boolean()) {
        report.Warn(where, std::string("'") + field + "' must be true or false; using " +
                               (fallback ? "true" : "false"));
        return fallback;
    }
    return entry[field].get<bool>();
}

// A missing field and one of the wrong type both answer an empty string, the second with a
// warning. Callers can't tell the two apart from the result alone.
std::string ReadString(const json& entry, const char* field, const Reporter& report,
                       const std::string& where) {
    if (!entry.contains(field)) return {};
    if (!entry[field].is_string()) {
        report.Warn(where, std::string("'") + field + "' must be a string; ignored");
        return {};
    }
    return entry[field].get<std::string>();
}

// An entry's name, or empty (reported) when it has none.
std::string ReadName(const json& entry, const Reporter& report, const std::string& where) {
    // Tested first because indexing a list or a plain value by key throws. A non-empty answer
    // therefore also tells the caller that the entry is an object, which CheckFields and the
    // readers rely on.
    if (!entry.is_object()) {
        report.Warn(where, "must be an object; skipped");
        return {};
    }
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
        report.Warn(where, "needs a non-empty string 'name'; skipped");
        return {};
    }
    return entry["name"].get<std::string>();
}

// The answer points into root, so it is good only while root lives unchanged. Null means there is
// nothing to read, whether the section is absent (silent) or not a list (reported).
const json* Section(const json& root, const char* name, const Reporter& report) {
    if (!root.contains(name)) return nullptr;
    if (!root[name].is_array()) {
        report.Warn(name, "must be a list; ignored");
        return nullptr;
    }
    return &root[name];
}

void ReadGroups(const json& root, const std::string& defaultBus, const Reporter& report,
                AudioConfig& config) {
    const json* list = Section(root, "groups", report);
    if (!list) return;
    std::set<std::string> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string name = ReadName(entry, report, Where("groups", i, ""));
        if (name.empty()) continue;
        const std::string where = Where("groups", i, name);
        CheckFields(entry, {"name", "variations", "volume", "loop", "bus", "rule"}, report, where);
        // The first group of a name wins. The field check runs before this, so unknown fields in a
        // skipped duplicate are still reported.
        if (!seen.insert(name).second) {
            report.Warn(where, "a group of this name is already listed; this one is skipped");
            continue;
        }
        SoundGroup group;
        group.name = name;
        group.volume = ReadVolume(entry, "volume", 1, report, where);
        group.loop = ReadBool(entry, "loop", false, report, where);
        // Only a missing "bus" takes the default. With a default of "sfx", a group without the
        // field gets "sfx", but one that says "bus": "" gets an empty bus, and so does one whose
        // value is not a string.
        group.bus = entry.contains("bus") ? ReadString(entry, "bus", report, where) : defaultBus;
        const std::string rule = ReadString(entry, "rule", report, where);
        // A missing rule, "random" and an unknown word all leave the rule as SoundGroup
        // initialises it; only the unknown word is reported. Case counts, so "ByName" is unknown.
        if (rule == "sequential") {
            group.rule = SoundGroup::VariationRule::Sequential;
        } else if (rule == "byName") {
            group.rule = SoundGroup::VariationRule::ByName;
        } else if (!rule.empty() && rule != "random") {
            report.Warn(where, "unknown rule '" + rule + "' (random, sequential, byName); using random");
        }
        if (entry.contains("variations") && entry["variations"].is_array()) {
            const json& vars = entry["variations"];
            for (size_t v = 0; v < vars.size(); ++v) {
                const std::string vwhere = where + " variations[" + std::to_string(v) + "]";
                SoundVariation variation;
                // An entry may be a bare path or an object with a clip and a name. Any other type
                // matches neither branch and leaves the clip empty for the test below.
                if (vars[v].is_string()) {
                    variation.clip = vars[v].get<std::string>();
                } else if (vars[v].is_object()) {
                    CheckFields(vars[v], {"name", "clip"}, report, vwhere);
                    variation.clip = ReadString(vars[v], "clip", report, vwhere);
                    variation.name = ReadString(vars[v], "name", report, vwhere);
                }
                // One test covers a wrong type, an object without a usable clip and an empty path.
                // Skipping closes the gap: if entry 1 of three is dropped, entry 2 of the file
                // becomes variation 1 of the group, though messages keep the file's number.
                if (variation.clip.empty()) {
                    report.Warn(vwhere, "needs a clip path; skipped");
                    continue;
                }
                group.variations.push_back(std::move(variation));
            }
        } else if (entry.contains("variations")) {
            report.Warn(where, "'variations' must be a list of clip paths");
        }
        // An empty group is still added, so its name stays in the configuration.
        if (group.variations.empty()) report.Warn(where, "has no variations; it plays nothing");
        config.groups.push_back(std::move(group));
    }
}

void ReadPlaylists(const json& root, const Reporter& report, AudioConfig& config) {
    const json* list = Section(root, "playlists", report);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string name = ReadName(entry, report, Where("playlists", i, ""));
        if (name.empty()) continue;
        const std::string where = Where("playlists", i, name);
        CheckFields(entry, {"name", "songs", "folder", "repeat"}, report, where);
        AudioConfig::PlaylistEntry pl;
        pl.playlist.name = name;
        // A playlist repeats unless told otherwise, whereas a song in it loops only when asked to.
        pl.playlist.repeat = ReadBool(entry, "repeat", true, report, where);
        // The folder is only stored beside the playlist; no files are searched for here.
        pl.folder = ReadString(entry, "folder", report, where);
        if (entry.contains("songs") && entry["songs"].is_array()) {
            const json& songs = entry["songs"];
            for (size_t s = 0; s < songs.size(); ++s) {
                const std::string swhere = where + " songs[" + std::to_string(s) + "]";
                PlaylistSong song;
                if (songs[s].is_string()) {
                    song.clip = songs[s].get<std::string>();
                } else if (songs[s].is_object()) {
                    CheckFields(songs[s], {"clip", "loop"}, report, swhere);
                    song.clip = ReadString(songs[s], "clip", report, swhere);
                    song.loop = ReadBool(songs[s], "loop", false, report, swhere);
                }
                // Works as for variations: whatever gave no path is reported under its number in
                // the file, and later songs move up.
                if (song.clip.empty()) {
                    report.Warn(swhere, "needs a clip path; skipped");
                    continue;
                }
                pl.playlist.songs.push_back(std::move(song));
            }
        } else if (entry.contains("songs")) {
            report.Warn(where, "'songs' must be a list of clip paths");
        }
        config.playlists.push_back(std::move(pl));
    }
}

}  // namespace

std::optional<AudioConfig> AudioConfig::Load(const std::string& file) {
    // Binary mode passes the bytes on as they are, without newline translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("audio config '" + file + "' not found; no sound groups, buses or playlists");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing, so Parse receives empty text and reports it as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file);
}

std::optional<AudioConfig> AudioConfig::Parse(std::string_view text, const std::string& fileName) {
    json root;
    try {
        // Only the parsing is inside the try. The readers below must test a value's type before
        // taking it, or the exception would leave Parse.
        root = json::parse(text);
    } catch (const json::exception& e) {
        Log::Error("audio config '" + fileName + "': " + e.what() + "; no sound groups, buses or playlists");
        return std::nullopt;
    }
    if (!root.is_object()) {
        Log::Error("audio config '" + fileName + "': the top level must be an object; nothing loaded");
        return std::nullopt;
    }
    const Reporter report(fileName);
    CheckFields(root, {"defaultBus", "buses", "groups", "playlists", "controllers"}, report, "top level");

    AudioConfig config;
    const std::string defaultBus = ReadString(root, "defaultBus", report, "top level");
    if (const json* list = Section(root, "buses", report)) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string name = ReadName((*list)[i], report, Where("buses", i, ""));
            if (name.empty()) continue;
            const std::string where = Where("buses", i, name);
            CheckFields((*list)[i], {"name", "volume"}, report, where);
            // The volume is 1 when the entry gives none. Buses keep their order in the file.
            config.buses.push_back({name, ReadVolume((*list)[i], "volume", 1, report, where)});
        }
    }
    ReadGroups(root, defaultBus, report, config);
    ReadPlaylists(root, report, config);
    if (const json* list = Section(root, "controllers", report)) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string name = ReadName((*list)[i], report, Where("controllers", i, ""));
            if (name.empty()) continue;
            const std::string where = Where("controllers", i, name);
            CheckFields((*list)[i], {"name", "volume", "pauseBetweenSongs"}, report, where);
            // The braces fill the controller's members by position, so these values must stay in
            // the order of its declaration. They are evaluated left to right, so a warning about
            // the volume comes before one about the pause.
            config.controllers.push_back({name, ReadVolume((*list)[i], "volume", 1, report, where),
                                          ReadSeconds((*list)[i], "pauseBetweenSongs", report, where)});
        }
    }
    return config;
}

}  // namespace engine
