#include "core/RegisterCoreComponents.h"

#include "core/LookAtObject.h"
#include "core/LookAtPoint.h"
#include "core/Quality.h"
#include "core/RotateMe.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "core/ShaderBatching.h"
#include "core/SoundEngine.h"
#include "core/ToggleLights.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterCoreComponents() {
    engine::RegisterEnum<Quality::QualityType>({{"Low", Quality::QualityType::Low},
                                                {"High", Quality::QualityType::High},
                                                {"Undetermined", Quality::QualityType::Undetermined}});
    engine::RegisterEnum<ScreenManager::RatioType>(
        {{"Ipad", ScreenManager::RatioType::Ipad},
         {"AndroidTablet", ScreenManager::RatioType::AndroidTablet},
         {"HD", ScreenManager::RatioType::HD},
         {"Tall", ScreenManager::RatioType::Tall}});
    Settings::RegisterRecords();

    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<SoundEngine>("SoundEngine")
        .Field("sfxDynamicSoundGroupId", &SoundEngine::sfxDynamicSoundGroupId)
        .Field("mainMenuController", &SoundEngine::mainMenuController)
        .Field("droneController", &SoundEngine::droneController)
        .Field("sfxController", &SoundEngine::sfxController)
        .Field("musicController", &SoundEngine::musicController)
        .Field("DronePlaylist", &SoundEngine::DronePlaylist)
        .Field("MusicPlaylist", &SoundEngine::MusicPlaylist)
        .Field("SoundEffectsPlaylyst", &SoundEngine::SoundEffectsPlaylyst)
        .Field("musicDelayController", &SoundEngine::musicDelayController)
        .Field("effectsDelayController", &SoundEngine::effectsDelayController)
        .Field("mainMenuMusicPlaylistId", &SoundEngine::mainMenuMusicPlaylistId);
    registry.Register<Quality>("Quality")
        .Field("updateInterval", &Quality::updateInterval)
        .Field("lowQualityThreshold", &Quality::lowQualityThreshold)
        .Field("highQualityThreshold", &Quality::highQualityThreshold)
        .Field("conclusiveThreshold", &Quality::conclusiveThreshold);

    registry.Register<LookAtObject>("LookAtObject").Field("lookAtPoint", &LookAtObject::lookAtPoint);
    registry.Register<LookAtPoint>("LookAtPoint").Field("lookAtPoint", &LookAtPoint::lookAtPoint);
    registry.Register<RotateMe>("RotateMe");
    registry.Register<ToggleLights>("ToggleLights").Field("lights", &ToggleLights::lights);
    registry.Register<ShaderBatching>("ShaderBatching").Field("color", &ShaderBatching::color);
}

}  // namespace game
