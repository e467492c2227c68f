#include "levels/level01/CastCollectView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/OreStone.h"

namespace game {

void CastCollectView::Update() { GatherStones(); }

void CastCollectView::GatherStones() {
    std::erase_if(components, [](const engine::Ref<BaseComponent>& c) {
        const BaseComponent* component = c.Get();
        return !component || (dynamic_cast<const OreStone*>(component) && component->IsDestroying());
    });
    const ConveyorController* line = conveyorController.Get();
    if (!line) return;
    for (const auto& entry : line->allStones) {
        engine::GameObject* stone = entry.Get();
        OreStone* ore = stone ? stone->GetComponent<OreStone>() : nullptr;
        if (!ore || !ore->canCollect) continue;
        const bool listed = std::any_of(components.begin(), components.end(),
                                        [ore](const engine::Ref<BaseComponent>& c) { return c.Get() == ore; });
        if (listed) continue;
        components.emplace_back(ore);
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
