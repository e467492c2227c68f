#include "core/OrbitSettings.h"
#include "core/RecordFields.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/CameraShake.h"
#include "framework/GameCamera.h"

namespace game {

void RegisterFrameworkCameraComponents() {
    RegisterCameraRecords();
    RecordFields<ShakeSettings>()
        .Field("YawRate", &ShakeSettings::YawRate)
        .Field("PitchRate", &ShakeSettings::PitchRate)
        .Field("RollRate", &ShakeSettings::RollRate)
        .Field("YawDegrees", &ShakeSettings::YawDegrees)
        .Field("PitchDegrees", &ShakeSettings::PitchDegrees)
        .Field("RollDegrees", &ShakeSettings::RollDegrees)
        .Field("TraumaPower", &ShakeSettings::TraumaPower)
        .Field("TraumaSustain", &ShakeSettings::TraumaSustain)
        .Field("DecayTime", &ShakeSettings::DecayTime)
        .Field("Parallax", &ShakeSettings::Parallax);
    engine::RegisterEnum<GameCamera::CameraMode>({{"Start", GameCamera::CameraMode::Start},
                                                  {"Explore", GameCamera::CameraMode::Explore},
                                                  {"View", GameCamera::CameraMode::View},
                                                  {"Zooming", GameCamera::CameraMode::Zooming},
                                                  {"Kidnapped", GameCamera::CameraMode::Kidnapped}});

    engine::ComponentRegistry::Instance()
        .Register<GameCamera>("GameCamera")
        .Field("shakeSettings", &GameCamera::shakeSettings);
}

}  // namespace game
