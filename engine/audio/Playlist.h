#pragma once
// Background songs played in turn by a playlist controller.
#include <string>
#include <vector>

namespace engine {

struct PlaylistSong {
    std::string clip;   // path relative to the asset root
    bool loop = false;  // a looping song holds the controller until it is stopped
};

struct Playlist {
    std::string name;
    std::vector<PlaylistSong> songs;
    bool repeat = true;  // after the last song, start again from the first
};

}  // namespace engine
