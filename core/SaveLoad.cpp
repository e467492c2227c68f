#include "core/SaveLoad.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "core/Model.h"
#include "engine/log/Log.h"

namespace game {
namespace fs = std::filesystem;
using engine::Log;

namespace {

std::string Describe(const std::error_code& ec) { return ec ? ec.message() : std::string("unknown error"); }
std::string Errno() { return std::strerror(errno); }

// Pushes the directory entry of a just-renamed file to disk as well, where the system allows.
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

}  // namespace

void SaveLoad::SetDataFolder(const fs::path& folder) { dataFolder = folder; }
const fs::path& SaveLoad::DataFolder() { return dataFolder; }

fs::path SaveLoad::Path() {
    if (dataFolder.empty()) return {};
    return fs::path(dataFolder.string() + fileName);
}

void SaveLoad::Load() {
    data.reset();
    badFilePending = false;
    const fs::path path = Path();
    if (path.empty()) {
        Log::Warning("SaveLoad: no data folder is set; starting with default progress");
        return;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return;  // first run

    auto unreadable = [&](const std::string& why) {
        Log::Warning("Save file " + path.string() + " cannot be read (" + why +
                     "); starting with default progress, the file is kept aside at the next save");
        badFilePending = true;
    };
    if (!fs::is_regular_file(status)) return unreadable("it is not a regular file");
    const auto size = fs::file_size(path, ec);
    if (ec) return unreadable(Describe(ec));
    if (size > GameData::MaxEncodedSize)
        return unreadable(std::to_string(size) + " bytes is more than a save record can hold");

    std::string bytes;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return unreadable("it cannot be opened");
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return unreadable("reading it failed");
    } catch (const std::exception& e) {
        return unreadable(e.what());
    }
    std::string error;
    std::optional<GameData> record = GameData::Decode(bytes, error);
    if (!record) return unreadable(error);
    data = std::move(record);
    autoGPG = data->autoGPG;
    Log::Info("Progress read from " + path.string());
}

GameData SaveLoad::BuildRecord() {
    GameData d;
    d.autoGPG = autoGPG;
    d.firstRun = false;
    if (sources.quality) d.quality = sources.quality();
    if (sources.manualQuality) d.manualQuality = sources.manualQuality();
    d.muteSound = Model::isSoundOn;
    d.muteMusic = Model::isMusicOn;
    d.hapticsOn = Model::isHapticsOn;
    d.lastCompleteLevel = Model::lastCompleteLevel;
    if (sources.hintsPoints) d.hints = sources.hintsPoints();
    d.completedLevels.assign(Model::completedLevels.begin(), Model::completedLevels.end());
    d.redGems.assign(Model::redGemsCollected.begin(), Model::redGemsCollected.end());
    d.blueGems.assign(Model::blueGemsCollected.begin(), Model::blueGemsCollected.end());
    d.scrolls.assign(Model::scrollsCollected.begin(), Model::scrollsCollected.end());
    d.lastUnlockedScrollId = Model::lastUnlockedScrollId;
    d.playedLevels.assign(Model::playedLevels.begin(), Model::playedLevels.end());
    return d;
}

bool SaveLoad::Save() {
    const fs::path path = Path();
    if (path.empty()) {
        Log::Error("SaveLoad: no data folder is set; progress not saved");
        return false;
    }
    Log::Info("Saving progress to " + path.string());
    try {
        data = BuildRecord();
        const std::string bytes = data->Encode();
        std::error_code ec;
        fs::create_directories(dataFolder, ec);  // normally there already
        if (badFilePending && !KeepBadFileAside(path)) return false;
        return WriteFileAtomically(path, bytes);
    } catch (const std::exception& e) {
        Log::Error("Saving " + path.string() + " failed: " + e.what());
    } catch (...) {
        Log::Error("Saving " + path.string() + " failed");
    }
    return false;
}

bool SaveLoad::KeepBadFileAside(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        badFilePending = false;
        return true;
    }
    for (int n = 1; n <= 1000; ++n) {
        const fs::path aside = path.string() + ".bad-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) break;
        Log::Warning("The unreadable save file is kept as " + aside.string());
        badFilePending = false;
        return true;
    }
    Log::Error("Saving " + path.string() + " failed: the unreadable file there could not be moved aside (" +
               Describe(ec) + "); it is left as it is");
    return false;
}

bool SaveLoad::WriteFileAtomically(const fs::path& path, const std::string& bytes) {
    const fs::path temp = path.string() + ".tmp";
    auto fail = [&](const std::string& why) {
        Log::Error("Saving " + path.string() + " failed: " + why + "; the previous save is kept");
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(temp, ignored))) fs::remove(temp, ignored);
        return false;
    };

    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return fail("cannot create " + temp.string() + " (" + Errno() + ")");
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::string why = written ? "" : "cannot write " + temp.string() + " (" + Errno() + ")";
    if (written && std::fflush(f) != 0) {
        written = false;
        why = "cannot flush " + temp.string() + " (" + Errno() + ")";
    }
#ifndef _WIN32
    if (written && ::fsync(::fileno(f)) != 0) {
        written = false;
        why = "cannot sync " + temp.string() + " (" + Errno() + ")";
    }
#endif
    if (std::fclose(f) != 0 && written) {
        written = false;
        why = "cannot close " + temp.string() + " (" + Errno() + ")";
    }
    if (!written) return fail(why);

    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) return fail("cannot replace it with " + temp.string() + " (" + Describe(ec) + ")");
    SyncFolder(dataFolder);
    return true;
}

void SaveLoad::Reset() {
    data.reset();
    autoGPG = true;
    sources = Sources{};
    dataFolder.clear();
    badFilePending = false;
}

}  // namespace game
