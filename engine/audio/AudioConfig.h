#pragma once
// The authored sound set (assets/audio/groups.json): buses, sound groups,
// playlists and playlist controllers. Problems are logged with the file and the
// entry; a bad entry is skipped or a bad field defaulted, the rest still loads.
//
// {
//   "defaultBus": "SFX",
//   "buses":  [ { "name": "SFX", "volume": 1 } ],
//   "groups": [ { "name": "ui_tapgeneral", "volume": 0.8, "loop": false, "bus": "SFX",
//                 "rule": "random" | "sequential" | "byName",
//                 "variations": [ "Sound/UI/tap1", { "name": "soft", "clip": "Sound/UI/tap2" } ] } ],
//   "playlists": [ { "name": "MainMenuMusic", "repeat": true,
//                    "songs": [ "Sound/Music/Menu", { "clip": "Sound/Drones/Chapter1Drone", "loop": true } ],
//                    "folder": "Sound/Music/Ch 01" } ],
//   "controllers": [ { "name": "MusicController", "volume": 1, "pauseBetweenSongs": 4 } ]
// }
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"

namespace engine {

struct AudioConfig {
    struct Bus {
        std::string name;
        float volume = 1;
    };
    struct PlaylistEntry {
        Playlist playlist;   // songs listed one by one
        std::string folder;  // then every clip of this folder, by name; empty for none
    };
    struct Controller {
        std::string name;
        float volume = 1;
        float pauseBetweenSongs = 0;
    };

    std::vector<Bus> buses;
    std::vector<SoundGroup> groups;
    std::vector<PlaylistEntry> playlists;
    std::vector<Controller> controllers;

    // nullopt when the file is missing or is not JSON (logged).
    static std::optional<AudioConfig> Load(const std::string& file);
    // `fileName` only names the source in messages.
    static std::optional<AudioConfig> Parse(std::string_view text, const std::string& fileName);
};

}  // namespace engine
