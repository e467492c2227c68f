/*
 * Keeps the unlocked achievements in a set mirrored to a JSON file and answers requests through
 * one queue. Init loads the set once, so the data folder has to be set before it. SignIn and
 * UnlockAchievement settle their result at the call, and Pump delivers it. A sign-in changes the
 * signed-in state only on delivery, so a signed-out player who calls SignIn and unlocks before the
 * next Pump still gets a failure.
 */
#include "engine/platform/LocalGameService.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// A list of ten ids is a few hundred bytes; anything near this is not our file.
constexpr std::size_t kMaxFileBytes = 1 << 20;
}  // namespace

void LocalGameService::Init() {
    // Loading again would clear the set and lose achievements that are kept in memory only.
    if (inited) return;
    inited = true;
    Load();
}

void LocalGameService::SignIn(Answer done) {
    ++signInRequests;
    if (!inited) {
        Log::Warning("Game service: sign-in before Init refused");
        // The last flag is false, so this refusal reaches the caller without touching the
        // signed-in state.
        pending.push_back({std::move(done), false, false});
        return;
    }
    // The answer is fixed here; a SetSignInAnswer before the next Pump affects only later
    // sign-ins. A negative answer also signs the player out when it is delivered.
    pending.push_back({std::move(done), signInAnswer, true});
}

void LocalGameService::SignOut() { signedIn = false; }

void LocalGameService::UnlockAchievement(const std::string& id, Answer done) {
    // Recorded before any check, so the list also holds refused and repeated requests.
    requests.push_back(id);
    bool success = false;
    if (!inited) {
        Log::Warning("Game service: achievement " + id + " before Init dropped");
    } else if (!signedIn) {
        Log::Info("Game service: achievement " + id + " not reported, no player is signed in");
    } else if (unlocked.count(id)) {
        // Already kept, so the answer is positive without writing the file again.
        success = true;
    } else {
        // Save writes the set as it stands, so the id has to go in first. It comes out again on
        // failure, so that a later unlock retries the file instead of finding the id already
        // there.
        unlocked.insert(id);
        success = Save();
        if (!success) unlocked.erase(id);
    }
    pending.push_back({std::move(done), success, false});
}

void LocalGameService::ShowAchievements() {
    ++screensShown;
    std::string list;
    for (const std::string& id : unlocked) list += (list.empty() ? "" : ", ") + id;
    Log::Info("Game service: achievements unlocked: " + (list.empty() ? std::string("none") : list));
}

void LocalGameService::Pump() {
    // Answers requested by the callbacks below wait for the next pump.
    std::vector<Pending> due = std::exchange(pending, {});
    for (Pending& answer : due) {
        // Set before the callback runs, so IsSignedIn already agrees with the answer inside it.
        if (answer.signIn) signedIn = answer.success;
        if (answer.done) World::Guard("game service answer", [&] { answer.done(answer.success); });
    }
}

void LocalGameService::Load() {
    unlocked.clear();
    if (dataFolder.empty()) {
        Log::Warning("Game service: no data folder, achievements are kept for this run only");
        return;
    }
    const std::filesystem::path path = FilePath();
    std::string text, error;
    switch (ReadFileBounded(path, kMaxFileBytes, text, &error)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Ok:
            break;
        // Covers TooLarge and Failed, which both fill in the error text.
        default:
            Log::Error("Game service: " + error + "; starting with no achievements");
            return;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next check has to catch before any member is read.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("unlocked") || !doc["unlocked"].is_array()) {
        Log::Error("Game service: " + path.string() +
                   " is not an object with an \"unlocked\" list; starting with no achievements");
        return;
    }
    for (const nlohmann::json& id : doc["unlocked"]) {
        if (id.is_string())
            unlocked.insert(id.get<std::string>());
        else
            Log::Warning("Game service: " + path.string() +
                         ": skipped an achievement id that is not a string: " + id.dump());
    }
}

bool LocalGameService::Save() {
    if (dataFolder.empty()) return true;  // memory only, as announced at Init
    nlohmann::json doc;
    doc["unlocked"] = nlohmann::json::array();
    // The set is sorted and free of duplicates, so the same achievements give the same file text
    // whatever order they were unlocked in.
    for (const std::string& id : unlocked) doc["unlocked"].push_back(id);
    std::string error;
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!WriteFileAtomically(FilePath(), text, &error)) {
        Log::Error("Game service: achievements not saved: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
