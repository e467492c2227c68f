#pragma once
// The game's side of the platform's game service: the player's sign-in and the ten
// achievements. Every call before Init is dropped (never queued); the service's failures stay
// inside it.
#include <functional>
#include <string>

namespace game {

class AchievementsManager {
public:
    // The game-service ids of the achievements (configuration of the service account), by role.
    static inline const std::string FIRST_LEVEL = "halvik.achievement.firstRoom";
    static inline const std::string FIRST_EPILOGUE = "halvik.achievement.blueEnding";
    static inline const std::string SECOND_EPILOGUE = "halvik.achievement.redEnding";
    static inline const std::string COLLECTABLES = "halvik.achievement.allCollectables";
    static inline const std::string GAME_COMPLETE = "halvik.achievement.allRooms";
    static inline const std::string KRAKEN = "halvik.achievement.kraken";
    // The four moments of level content in other chapters, by level id.
    static inline const std::string LEVEL2_GENERATOR = "halvik.achievement.generator";
    static inline const std::string LEVEL6_WINTER = "halvik.achievement.winter";
    static inline const std::string LEVEL7_REACTION = "halvik.achievement.reaction";
    static inline const std::string LEVEL10_TIMING = "halvik.achievement.timing";

    static inline bool inited = false;
    // Where sign-in results go: the start-up object installs its SignInComplete here.
    static inline std::function<void(bool success)> signInComplete;

    // Prepares the service's client; called once, after every other start-up step.
    static void Init();
    static bool IsSignedIn();
    // Asks the service to sign the player in; the result arrives later at signInComplete.
    static void SignIn();
    static void SignOut();
    // The game-services window's connect button.
    static void ToggleLogin();
    // The service's achievements screen when signed in; otherwise a sign-in.
    static void ShowAchievements();
    // Reports the achievement complete; logs "Achievement Complete <id>" when the service answers.
    static void UnlockAchievement(const std::string& id);

    // Back to the state at process start (tests).
    static void Reset();
};

}  // namespace game
