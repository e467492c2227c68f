/*
 * Enters the core's enumeration names, settings records and component types in the engine's
 * registries with one call.
 */
#include "core/RegisterCoreComponents.h"

#include "core/CoreRegistrations.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterCoreComponents() {
    // Authored files refer to the shapes by these strings, so renaming one breaks the files that
    // use it.
    engine::RegisterEnum<ScreenManager::RatioType>(
        {{"Ipad", ScreenManager::RatioType::Ipad},
         {"AndroidTablet", ScreenManager::RatioType::AndroidTablet},
         {"HD", ScreenManager::RatioType::HD},
         {"Tall", ScreenManager::RatioType::Tall}});
    Settings::RegisterRecords();
    RegisterSoundEngine();
    RegisterQuality();
    RegisterLookAtObject();
    RegisterLookAtPoint();
    RegisterRotateMe();
    RegisterToggleLights();
    RegisterShaderBatching();
}

}  // namespace game
