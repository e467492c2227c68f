#include "levels/level13/KrakenHitPoint.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "levels/level13/ArrowsControlsView.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void KrakenHitPoint::Init(ArrowsControlsView* controlsView) {
    main = engine::Ref<ArrowsControlsView>(controlsView);
}

void KrakenHitPoint::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name().find(ArrowMark) == std::string::npos) return;
    ArrowsControlsView* crossbow = main.Get();
    if (crossbow && !crossbow->krakenHit) crossbow->KrakenHit();
}

// ---- registration ------------------------------------------------------------------------

void RegisterKrakenHitPoint() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<KrakenHitPoint>("KrakenHitPoint").Field("main", &KrakenHitPoint::main);
}

}  // namespace game
