#pragma once
// The close-up of the belt past the press, where stamped stones are tapped and taken as casts.
// The stones are made during play, so the view takes each stamped one into its components as
// it comes: the hints then lead a player to the right cast like to anything authored.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class ConveyorController;

class CastCollectView : public View {
public:
    // Scene data.
    engine::Ref<ConveyorController> conveyorController;

    // Takes the line's stamped stones into the view and lets gone ones go.
    void GatherStones();

    void Update() override;
};

}  // namespace game
