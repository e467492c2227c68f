/*
 * Pairs a raw level pointer with a weak object reference, so a destroyed scene object reads as
 * null.
 */
#include "core/LevelContext.h"

namespace game {

LevelContext* LevelContext::Current() {
    if (currentIsObject && !currentLife) current = nullptr;
    return current;
}

void LevelContext::SetCurrent(LevelContext* level) {
    current = level;
    auto* object = dynamic_cast<engine::Object*>(level);
    currentIsObject = object != nullptr;
    currentLife = engine::Ref<engine::Object>(object);
}

}  // namespace game
