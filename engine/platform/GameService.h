#pragma once
// The platform's game service: the player's sign-in and the game's achievements. Answers
// come back on the frame thread from Pump(), never from inside the request.
#include <functional>
#include <string>

namespace engine {

class GameService {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~GameService() = default;

    // Prepares the client; requests before it are refused.
    virtual void Init() = 0;
    virtual bool isInited() const = 0;

    // Authenticates the player; `done` gets the result on a later frame.
    virtual void SignIn(Answer done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;

    // Reports the achievement complete; `done` (optional) gets the service's answer on a later frame.
    // Unlocking twice is harmless.
    virtual void UnlockAchievement(const std::string& id, Answer done = {}) = 0;
    virtual void ShowAchievements() = 0;

    // Delivers the answers that have arrived; the app calls it once a frame.
    virtual void Pump() = 0;
};

}  // namespace engine
