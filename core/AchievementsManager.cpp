/*
 * Forwards sign-in and achievement requests to the platform's game service, looked up afresh on
 * each call. Calls into the service go through Quietly, which turns an exception into a logged
 * warning. The inited flag, set by Init, gates signing in, toggling and unlocking; sign-in results
 * come back later through signInComplete.
 */
#include "core/AchievementsManager.h"

#include "core/WorldService.h"
#include "engine/log/Log.h"
#include "engine/platform/GameService.h"

namespace game {
namespace {

engine::GameService* Service() { return WorldService<engine::GameService>(); }

// The service's failures never reach the game.
template <class Fn>
void Quietly(const char* what, Fn&& fn) {
    // The second handler is needed because a thrown value need not derive from std::exception, and
    // then there is no message to log.
    try {
        fn();
    } catch (const std::exception& ex) {
        engine::Log::Warning(std::string("AchievementsManager: ") + what + " failed: " + ex.what());
    } catch (...) {
        engine::Log::Warning(std::string("AchievementsManager: ") + what + " failed");
    }
}

}  // namespace

void AchievementsManager::Init() {
    engine::GameService* service = Service();
    if (!service) {
        engine::Log::Warning("AchievementsManager: no game service on this platform");
        return;
    }
    Quietly("Init", [&] { service->Init(); });
    // Reached even when the service's Init threw, since Quietly swallows the exception; it stays
    // false just when there is no service.
    inited = true;
}

bool AchievementsManager::IsSignedIn() {
    engine::GameService* service = Service();
    // This default is the answer when the service is missing or throws, so a failed query reads as
    // signed out.
    bool signedIn = false;
    if (service) Quietly("IsSignedIn", [&] { signedIn = service->IsSignedIn(); });
    return signedIn;
}

void AchievementsManager::SignIn() {
    if (!inited) return;
    engine::GameService* service = Service();
    if (!service) return;
    Quietly("SignIn", [&] {
        service->SignIn([](bool success) {
            // The handler is read when the result arrives, not when SignIn is called: one
            // installed in between is used, and after Reset the result is dropped.
            if (signInComplete) signInComplete(success);
        });
    });
}

void AchievementsManager::SignOut() {
    if (engine::GameService* service = Service()) Quietly("SignOut", [&] { service->SignOut(); });
}

void AchievementsManager::ToggleLogin() {
    if (!inited) return;
    if (IsSignedIn())
        SignOut();
    else
        SignIn();
}

void AchievementsManager::ShowAchievements() {
    // Signing in does not continue to the achievements screen; the player has to ask again.
    if (!IsSignedIn()) {
        SignIn();
        return;
    }
    if (engine::GameService* service = Service())
        Quietly("ShowAchievements", [&] { service->ShowAchievements(); });
}

void AchievementsManager::UnlockAchievement(const std::string& id) {
    if (!inited) return;
    engine::GameService* service = Service();
    if (!service) return;
    Quietly("UnlockAchievement", [&] {
        // The id is captured by copy because the caller's string may be gone when the service
        // answers. The result flag is ignored, so the line is logged for either outcome.
        service->UnlockAchievement(id, [id](bool) { engine::Log::Info("Achievement Complete " + id); });
    });
}

void AchievementsManager::Reset() {
    inited = false;
    signInComplete = nullptr;
}

}  // namespace game
