#pragma once
// The save file: the player's progress and settings, one GameData record in the persistent
// data folder. Read once at start-up before any service restores its state; rewritten in full
// from the live state after every change.
//
// Writing goes to a temporary file beside the real one, which is flushed to disk and then
// renamed over it, so a crash or a full disk leaves the previous save intact. A file that
// cannot be read leaves the defaults in place and is moved aside (".bad-<n>") before the next
// save takes its name, so a player's progress is never silently overwritten.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/GameData.h"

namespace game {

class SaveLoad {
public:
    static inline const std::string fileName = "/halvikTessel.dat";
    // The record last read or last written; none until then.
    static inline std::optional<GameData> data;
    // The saved wish to be signed in to the game service at start-up.
    static inline bool autoGPG = true;

    // Values of the record owned by services outside the progress model: the quality service
    // and the hint engine install their readers when they start. Without a reader a save
    // writes the new-record value (quality 0, manual false, hints -1).
    struct Sources {
        std::function<int()> quality;
        std::function<bool()> manualQuality;
        std::function<int()> hintsPoints;
    };
    static inline Sources sources;

    // The persistent data folder (the platform layer supplies it; tests use their own).
    static void SetDataFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& DataFolder();
    // The data folder's path followed by fileName; empty while no folder is set.
    static std::filesystem::path Path();

    // Reads the record. No file: nothing happens. An unreadable file: logged, defaults stay.
    static void Load();
    // Writes the record from the live state; false (and a log line) when it could not be
    // written, in which case the previous file is still there.
    static bool Save();

    // Back to the state at process start (tests).
    static void Reset();

private:
    static GameData BuildRecord();
    static bool KeepBadFileAside(const std::filesystem::path& path);
    static bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

    static inline std::filesystem::path dataFolder;
    // Set when Load met a file it could not read; cleared once that file is moved aside.
    static inline bool badFilePending = false;
};

}  // namespace game
