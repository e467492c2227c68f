#pragma once
// The trigger zone on the kraken: an arrow flying into it solves the crossbow puzzle. Anything
// whose collider's object carries "Arrow" in its name counts as an arrow, so nothing else that
// can reach the zone may be named so.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class ArrowsControlsView;

class KrakenHitPoint : public engine::Component {
public:
    // Scene data.
    engine::Ref<ArrowsControlsView> main;  // set by the crossbow at start-up

    void Init(ArrowsControlsView* controlsView);
    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr const char* ArrowMark = "Arrow";
};

}  // namespace game
