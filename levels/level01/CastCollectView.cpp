#include "levels/level01/CastCollectView.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/Inventory.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/OreStone.h"

namespace game {

void CastCollectView::Update() { GatherStones(); }

void CastCollectView::GatherStones() {
    // A stone falling off the end of the belt is on its way out: no hint leads to it any more.
    std::erase_if(components, [](const engine::Ref<BaseComponent>& c) {
        const BaseComponent* component = c.Get();
        if (!component) return true;
        const auto* ore = dynamic_cast<const OreStone*>(component);
        if (!ore) return false;
        const auto* body = ore->gameObject().GetComponent<engine::Rigidbody>();
        return ore->IsDestroying() || (body && !body->isKinematic);
    });
    const ConveyorController* line = conveyorController.Get();
    // A cast already in hand, or already in the lock, needs no second one: the stones stay
    // tappable but lead no hint.
    const Inventory* bar = Inventory::instance;
    for (const auto& entry : components)
        if (auto* ore = dynamic_cast<OreStone*>(entry.Get()))
            ore->hasHint =
                !(line && line->castPlaced) && !(bar && bar->HaveItemOfType("shape" + ore->currentShape));
    if (!line) return;
    for (const auto& entry : line->allStones) {
        engine::GameObject* stone = entry.Get();
        OreStone* ore = stone ? stone->GetComponent<OreStone>() : nullptr;
        const auto* body = stone->GetComponent<engine::Rigidbody>();
        if (!ore || !ore->canCollect || (body && !body->isKinematic)) continue;
        const bool listed =
            std::any_of(components.begin(), components.end(),
                        [ore](const engine::Ref<BaseComponent>& c) { return c.Get() == ore; });
        if (listed) continue;
        // The newest first: of two stamped stones it stays longest on the belt.
        components.insert(components.begin(), engine::Ref<BaseComponent>(ore));
        // Like the view's own components, it answers taps while the view is open.
        ore->Activate(isOpened);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterCastCollectView() {
    engine::ComponentRegistry::Instance()
        .Register<CastCollectView>("CastCollectView")
        .Inherit("View")
        .Field("conveyorController", &CastCollectView::conveyorController);
}

}  // namespace game
