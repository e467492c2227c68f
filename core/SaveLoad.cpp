/*
 * Reads the progress record from disk, rebuilds it from the model and the installed sources, and
 * writes it back by way of a temporary file. Load sorts failures into two flags that steer later
 * saves: savingBlocked refuses to write, badFilePending has the old file moved aside first. Save
 * encodes on the calling thread, then either writes there or hands the bytes to a single writer
 * thread. Errors met on that thread are collected, and ReportWrites logs them when Save or
 * WaitForWrites calls it.
 */
#include "core/SaveLoad.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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
// Safe on the writer thread too.
std::string Errno() { return std::error_code(errno, std::generic_category()).message(); }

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

// Writes save files one after another on a thread of its own. Only the newest record matters:
// one asked for while another is still waiting replaces it. Messages wait for the frame thread,
// since the log belongs to it.
class SaveWriter {
public:
    using WriteFn = std::function<bool(const fs::path&, const std::string&,
                                       const std::function<void(const std::string&)>&)>;

    ~SaveWriter() { Stop(); }

    void Queue(fs::path path, std::string bytes, WriteFn write) {
        std::unique_lock<std::mutex> lock(mutex);
        // The thread starts with the first job, and again after Stop has joined it. It cannot look
        // at next before this function lets go of the mutex.
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
        next = Job{std::move(path), std::move(bytes), std::move(write)};
        hasNext = true;
        wake.notify_all();
    }

    // Until nothing is waiting and nothing is being written.
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex);
        // hasNext alone would not do: Run clears it before the write begins, and writing covers
        // the time until the file is done.
        idle.wait(lock, [this] { return !hasNext && !writing; });
    }

    std::vector<std::string> TakeMessages() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> out;
        out.swap(messages);
        return out;
    }

    void Stop() {
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (!thread.joinable()) return;
            stopping = true;
            wake.notify_all();
        }
        // Joined without the lock, since Run needs it to finish; holding it here would deadlock.
        thread.join();
        std::lock_guard<std::mutex> lock(mutex);
        stopping = false;
    }

private:
    struct Job {
        fs::path path;
        std::string bytes;
        WriteFn write;
    };

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return hasNext || stopping; });
            if (!hasNext) break;  // stopping, and everything asked for is written
            Job job = std::move(next);
            // Both flags change under one lock, so Wait never finds neither set while this job is
            // unfinished. The lock is then released for the write, so Queue does not have to wait
            // for the disk.
            hasNext = false;
            writing = true;
            lock.unlock();
            std::vector<std::string> met;
            job.write(job.path, job.bytes, [&met](const std::string& m) { met.push_back(m); });
            lock.lock();
            writing = false;
            // Stored before idle is signalled and under the same lock, so WaitForWrites finds the
            // errors of the very write it waited for.
            for (std::string& m : met) messages.push_back(std::move(m));
            idle.notify_all();
        }
        idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::thread thread;
    Job next;
    bool hasNext = false;
    bool writing = false;
    bool stopping = false;
    std::vector<std::string> messages;
};

SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

bool backgroundWrites = false;

}  // namespace

void SaveLoad::SetBackgroundWrites(bool on) {
    // Waiting first keeps a later save on the calling thread from meeting the writer thread at the
    // same temporary file.
    if (!on) WaitForWrites();
    backgroundWrites = on;
}

void SaveLoad::WaitForWrites() {
    Writer().Wait();
    ReportWrites();
}

void SaveLoad::ReportWrites() {
    for (const std::string& message : Writer().TakeMessages()) Log::Error(message);
}

void SaveLoad::SetDataFolder(const fs::path& folder) { dataFolder = folder; }
const fs::path& SaveLoad::DataFolder() { return dataFolder; }

// Empty when no folder is set, which Load and Save both test for. relative_path strips a leading
// root from the name, since joining an absolute path would discard the folder: /data with /save/x
// gives /data/save/x.
fs::path SaveLoad::Path() {
    if (dataFolder.empty()) return {};
    // The folder may come with a trailing separator (the platform's preference path does).
    return (dataFolder / fs::path(fileName).relative_path()).lexically_normal();
}

void SaveLoad::Load() {
    WaitForWrites();  // a save still being written is part of what is read
    data.reset();
    badFilePending = false;
    savingBlocked = false;
    const fs::path path = Path();
    if (path.empty()) {
        Log::Warning("SaveLoad: no data folder is set; starting with default progress");
        return;
    }
    // A file that could not be read may hold good progress: it is left exactly where it is and
    // never saved over this run. Only one that was read and did not decode is moved aside.
    auto cannotRead = [&](const std::string& why) {
        Log::Error("Save file " + path.string() + " cannot be read (" + why +
                   "); starting with default progress, and the file is left as it is: nothing is saved "
                   "over it this run");
        savingBlocked = true;
    };
    auto undecodable = [&](const std::string& why) {
        Log::Warning("Save file " + path.string() + " cannot be read (" + why +
                     "); starting with default progress, the file is kept aside at the next save");
        badFilePending = true;
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file may set ec as well, so not_found is let through to the first-run return
    // below. Other errors, such as a denied permission, block saving.
    if (ec && status.type() != fs::file_type::not_found) return cannotRead(Describe(ec));
    if (!fs::exists(status)) return;  // first run

    if (!fs::is_regular_file(status)) return cannotRead("it is not a regular file");
    const auto size = fs::file_size(path, ec);
    if (ec) return cannotRead(Describe(ec));
    // Checked before reading, so an oversized file is not pulled into memory.
    if (size > GameData::MaxEncodedSize)
        return undecodable(std::to_string(size) + " bytes is more than a save record can hold");

    std::string bytes;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return cannotRead("it cannot be opened: " + Errno());
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return cannotRead("reading it failed");
    } catch (const std::exception& e) {
        // Anything thrown while reading, running out of memory included, says nothing about the
        // content, so the file counts as unreadable and not as damaged.
        return cannotRead(e.what());
    }
    std::string error;
    std::optional<GameData> record = GameData::Decode(bytes, error);
    if (!record) return undecodable(error);
    data = std::move(record);
    // BuildRecord takes this value from the static and not from data, so without the copy the next
    // save would lose what was loaded.
    autoGPG = data->autoGPG;
    Log::Info("Progress read from " + path.string());
}

// Built from the live state, not from the loaded data: a Save before the model has taken over its
// progress would write the model's present values. A source that is not installed leaves the field
// at its GameData default.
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
    if (savingBlocked) {
        Log::Error("Progress not saved: " + path.string() +
                   " could not be read at start-up and is left as it is");
        return false;
    }
    Log::Info("Saving progress to " + path.string());
    ReportWrites();
    try {
        data = BuildRecord();
        std::string bytes = data->Encode();
        std::error_code ec;
        fs::create_directories(dataFolder, ec);  // normally there already
        if (badFilePending) {
            Writer().Wait();  // the file moved aside must not be one a write is replacing
            if (!KeepBadFileAside(path)) return false;
        }
        // In the background case true only means the job was queued; a failure is logged by a
        // later ReportWrites.
        if (backgroundWrites) {
            Writer().Queue(path, std::move(bytes), &SaveLoad::WriteFileAtomically);
            return true;
        }
        return WriteFileAtomically(path, bytes, [](const std::string& m) { Log::Error(m); });
    } catch (const std::exception& e) {
        Log::Error("Saving " + path.string() + " failed: " + e.what());
    } catch (...) {
        Log::Error("Saving " + path.string() + " failed");
    }
    return false;
}

bool SaveLoad::KeepBadFileAside(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the entry itself, so even a dangling link counts as something to
    // move aside.
    if (!fs::exists(fs::symlink_status(path, ec))) {
        badFilePending = false;
        return true;
    }
    for (int n = 1; n <= 1000; ++n) {
        const fs::path aside = path.string() + ".bad-" + std::to_string(n);
        // Taken names are skipped because a rename can replace an existing file: with .bad-1 and
        // .bad-2 present, this one becomes .bad-3.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) break;
        Log::Warning("The unreadable save file is kept as " + aside.string());
        badFilePending = false;
        return true;
    }
    // badFilePending stays set, so the next Save tries the move again before it writes anything.
    Log::Error("Saving " + path.string() + " failed: the unreadable file there could not be moved aside (" +
               Describe(ec) + "); it is left as it is");
    return false;
}

// May run on the writer thread, so it reports through the log callback. The target is touched only
// by the final rename; until then the previous save stays whole.
bool SaveLoad::WriteFileAtomically(const fs::path& path, const std::string& bytes,
                                   const std::function<void(const std::string&)>& log) {
    const fs::path temp = path.string() + ".tmp";
    auto fail = [&](const std::string& why) {
        log("Saving " + path.string() + " failed: " + why + "; the previous save is kept");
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
    // fflush only hands the bytes to the system. They must reach the disk before the rename, or a
    // power cut could leave the save's name on incomplete content.
    if (written && ::fsync(::fileno(f)) != 0) {
        written = false;
        why = "cannot sync " + temp.string() + " (" + Errno() + ")";
    }
#endif
    // The file is closed even after a failure, but a close error counts only if nothing failed
    // earlier, so the first cause is the one reported.
    if (std::fclose(f) != 0 && written) {
        written = false;
        why = "cannot close " + temp.string() + " (" + Errno() + ")";
    }
    if (!written) return fail(why);

    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) return fail("cannot replace it with " + temp.string() + " (" + Describe(ec) + ")");
    SyncFolder(path.parent_path());
    return true;
}

void SaveLoad::Reset() {
    // Stop comes first: it finishes a waiting job and joins the thread, so no write is running
    // when the state is cleared and its messages are ready to log.
    Writer().Stop();
    ReportWrites();
    backgroundWrites = false;
    data.reset();
    autoGPG = true;
    sources = Sources{};
    dataFolder.clear();
    badFilePending = false;
    savingBlocked = false;
}

}  // namespace game
