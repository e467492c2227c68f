#pragma once
// The game service on the desktop: no account, no network. Sign-in answers with a settable
// result, and unlocked achievements are kept in "achievements.json" in the data folder so they
// survive restarts.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/GameService.h"

namespace engine {

class LocalGameService : public GameService {
public:
    static constexpr const char* kFileName = "achievements.json";

    // The folder the achievements file lives in; Init reads it from there. Empty: memory only.
    void SetDataFolder(const std::filesystem::path& folder) { dataFolder = folder; }

    void Init() override;
    bool isInited() const override { return inited; }
    void SignIn(Answer done) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn; }
    void UnlockAchievement(const std::string& id, Answer done = {}) override;
    void ShowAchievements() override;
    void Pump() override;

    // Test controls: the answer the next sign-ins get (true unless changed), and the state itself.
    void SetSignInAnswer(bool answer) { signInAnswer = answer; }
    void SetSignedIn(bool state) { signedIn = state; }

    // What the game asked and what is kept.
    bool IsUnlocked(const std::string& id) const { return unlocked.count(id) != 0; }
    const std::set<std::string>& unlockedAchievements() const { return unlocked; }
    const std::vector<std::string>& unlockRequests() const { return requests; }
    int signInRequestCount() const { return signInRequests; }
    int achievementsScreenCount() const { return screensShown; }
    size_t pendingAnswerCount() const { return pending.size(); }

private:
    struct Pending {
        Answer done;
        bool success;
        bool signIn;  // a sign-in answer also sets the signed-in state when it arrives
    };
    void Load();
    bool Save();
    std::filesystem::path FilePath() const { return dataFolder / kFileName; }

    std::filesystem::path dataFolder;
    bool inited = false;
    bool signedIn = false;
    bool signInAnswer = true;
    std::set<std::string> unlocked;
    std::vector<std::string> requests;
    int signInRequests = 0;
    int screensShown = 0;
    std::vector<Pending> pending;
};

}  // namespace engine
