/*
 * Switches a journal page between its unlocked and locked sets of objects according to one flag.
 * Notes fills in the rune and text, and either sets the flag and calls UpdateParts itself or goes
 * through SetUnlockedState.
 */
#include "frontend/Note.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void Note::UpdateParts() {
    for (const auto& ref : noteUnlocked)
        if (engine::GameObject* part = ref.Get()) part->SetActive(isUnlocked);
    // Runs second, so an object listed in both sets ends up following the locked rule.
    for (const auto& ref : noteLocked)
        if (engine::GameObject* part = ref.Get()) part->SetActive(!isUnlocked);
}

void Note::SetUnlockedState(bool state) {
    isUnlocked = state;
    UpdateParts();
}

// ---- registration ------------------------------------------------------------------------

void RegisterNote() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Note>("Note")
        .Field("noteUnlocked", &Note::noteUnlocked)
        .Field("noteLocked", &Note::noteLocked)
        .Field("rune", &Note::rune)
        .Field("text", &Note::text)
        .Field("isUnlocked", &Note::isUnlocked);
}

}  // namespace game
