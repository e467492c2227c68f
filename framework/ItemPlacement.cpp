/*
 * Shows an item's object at an offset from its home position, glides it to rest and then runs the
 * follow-up work. Place starts the tween, and its completion callback calls Arrived, which marks
 * the placement done and enables the listed components before it calls the caller's function.
 */
#include "framework/ItemPlacement.h"

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/BaseComponent.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void ItemPlacement::Place(std::function<void()> onPlaced) {
    engine::GameObject* object = item ? item.Get() : &gameObject();
    if (!object) {
        engine::Log::Error("ItemPlacement " + gameObject().Path() +
                           ": item: the item is gone; nothing placed");
        return;
    }
    // Recorded on the first call only, so repeated calls do not add up: with home x 2 and
    // restOffset x 1 the item rests at 3 each time, not at 4 on the second.
    if (!homeKnown) {
        home = object->transform().localPosition();
        homeKnown = true;
    }
    object->transform().SetLocalPosition(home + appearOffset);
    object->SetActive(true);
    // The tween may finish after this component has gone; the callback then finds null and does
    // nothing.
    engine::Ref<ItemPlacement> self(this);
    engine::Tween::MoveLocal(object, home + restOffset, moveTime).SetEase(ease).OnComplete([self, onPlaced] {
        if (ItemPlacement* placement = self.Get()) placement->Arrived(onPlaced);
    });
    if (!sound.empty()) SoundEngine::PlaySound(sound);
}

void ItemPlacement::Arrived(const std::function<void()>& onPlaced) {
    // Set first, so the components enabled below and onPlaced already see the item as placed.
    placed = true;
    for (const auto& entry : enableOnPlaced)
        if (BaseComponent* next = entry.Get()) next->Enable(true);
    if (onPlaced) onPlaced();
}

// ---- registration ------------------------------------------------------------------------

void RegisterItemPlacement() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ItemPlacement>("ItemPlacement")
        .Field("item", &ItemPlacement::item)
        .Field("appearOffset", &ItemPlacement::appearOffset)
        .Field("restOffset", &ItemPlacement::restOffset)
        .Field("moveTime", &ItemPlacement::moveTime)
        .Field("ease", &ItemPlacement::ease)
        .Field("sound", &ItemPlacement::sound)
        .Field("enableOnPlaced", &ItemPlacement::enableOnPlaced);
}

}  // namespace game
