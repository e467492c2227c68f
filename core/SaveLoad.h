#pragma once
// The save file: the player's progress and settings, one GameData record in the persistent
// data folder. Read once at start-up before any service restores its state; rewritten in full
// from the live state after every change.
//
// Writing goes to a temporary file beside the real one, which is flushed to disk and then
// renamed over it, so a crash or a full disk leaves the previous save intact. A file that reads
// but does not decode leaves the defaults in place and is moved aside (".bad-<n>") before the
// next save takes its name; one that cannot be read at all (permissions, an I/O error) is left
// where it is and nothing is saved over it this run, so a player's progress is never lost.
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

    // Reads the record. No file: nothing happens. A damaged or unreadable file: logged, defaults stay.
    static void Load();
    // Writes the record from the live state; false (and a log line) when it could not be
    // written, in which case the previous file is still there. With background writes on, the
    // record is taken at once and the file written beside the frame: true means the write is
    // under way, and a failure is logged from the frame thread once it is known.
    static bool Save();

    // Syncing the file to disk takes milliseconds, far too long for a frame: the running game
    // writes beside it. Off (writes finish inside Save) until the start-up switches it on.
    static void SetBackgroundWrites(bool on);
    // Waits until every save asked for is on disk, then logs what the writer met. Called before
    // the file is read again and before the game ends.
    static void WaitForWrites();
    // Logs the outcome of background writes finished since the last call (once a frame).
    static void ReportWrites();

    // Back to the state at process start (tests).
    static void Reset();

private:
    static GameData BuildRecord();
    static bool KeepBadFileAside(const std::filesystem::path& path);
    // Writes through a temporary file and a rename; `log` gets what went wrong.
    static bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                                    const std::function<void(const std::string&)>& log);

    static inline std::filesystem::path dataFolder;
    // Set when Load met a file it could not read; cleared once that file is moved aside.
    static inline bool badFilePending = false;
    // Set when Load could not read the file there; saving then refuses until the next Load.
    static inline bool savingBlocked = false;
};

}  // namespace game
