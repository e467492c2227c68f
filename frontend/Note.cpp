#include "frontend/Note.h"

#include "engine/scene/GameObject.h"

namespace game {

void Note::UpdateParts() {
    for (const auto& ref : noteUnlocked)
        if (engine::GameObject* part = ref.Get()) part->SetActive(isUnlocked);
    for (const auto& ref : noteLocked)
        if (engine::GameObject* part = ref.Get()) part->SetActive(!isUnlocked);
}

void Note::SetUnlockedState(bool state) {
    isUnlocked = state;
    UpdateParts();
}

}  // namespace game
