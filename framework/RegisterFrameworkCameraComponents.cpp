/*
 * Registers the camera's record types and then the game camera component. The fields of
 * ShakeSettings are bound here by name, each to its member.
 */
#include "core/RecordFields.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/CameraShake.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/GameCamera.h"

namespace game {

void RegisterFrameworkCameraComponents() {
    RegisterCameraRecords();
    // The quoted names are what data refers to, apart from the C++ members. Renaming a member
    // leaves existing data readable, but changing a string doesn't.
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
    RegisterGameCamera();
}

}  // namespace game
