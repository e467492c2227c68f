#pragma once
// A clip known to the audio system: where its file is and how long it lasts.
// The sample data itself lives in the backend while `loaded` is set.
#include <string>

namespace engine {

struct AudioClip {
    std::string path;  // as first asked for, relative to the asset root
    std::string file;  // the file it resolved to
    double seconds = 0;
    bool loaded = false;
    bool unreadable = false;  // the backend could not read it; not tried again
};

}  // namespace engine
