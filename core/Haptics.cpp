#include "core/Haptics.h"

#include "core/Model.h"
#include "core/WorldService.h"
#include "engine/platform/Device.h"

namespace game {

// The device opens its haptic motor at the first pulse, so there is nothing to prepare here.
void Haptics::Init() { enabled = Model::isHapticsOn; }

void Haptics::TriggerImpactLight() {
    if (engine::Device* device = WorldService<engine::Device>()) device->HapticLight();
}

void Haptics::TriggerImpactMedium() {
    if (engine::Device* device = WorldService<engine::Device>()) device->HapticMedium();
}

}  // namespace game
