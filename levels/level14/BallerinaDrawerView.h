#pragma once
// The music-box drawer. The hook goes in and frees the drawer; pulled past about a third it
// slides out by itself and unfolds a stage with a track. The ballerina set on the stage spins
// and glides along the track, whose plates the player switches until she reaches her end
// point; that solves the room and unlocks the main door.
#include <vector>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class BallerinaController;
class InventoryItem;
class Slider;
class Touchable;

class BallerinaDrawerView : public Puzzle {
public:
    // Scene data.
    engine::Ref<BallerinaController> ballerinaController;
    engine::Ref<Slider> drawerSlider;
    engine::Ref<Touchable> hookTarget;
    engine::Ref<Touchable> ballerinaTarget;  // live only while the figurine is dragged
    engine::Ref<engine::GameObject> hook;    // as inserted, hidden until then
    engine::Ref<engine::GameObject> rotDrawer;
    engine::Ref<engine::GameObject> ballerina;  // on the stage, hidden until placed
    engine::Ref<engine::GameObject> ballerinaPlatform;
    std::vector<engine::Ref<engine::GameObject>> puzzleWings;
    std::vector<engine::Ref<engine::GameObject>> platformParts;  // ride with the figurine once placed
    std::vector<engine::Ref<engine::GameObject>> itemsToHide;    // hidden until the hook is in

    // Run-time state.
    bool drawerOpen = false;
    bool ballerinaPlaced = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void SkipPuzzle() override;

    // The figurine reached the final point.
    void OnPuzzleComplete();
    void HideItemsTemp(bool hide);
    void PlaceHook();
    void OnHookPlaced();
    void OnDrawerUpdate();
    void OpenWings(bool open, float delay);
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    void PlaceBallerina();
    void OnBallerinaPlaced();
    void EnableSkip();
    void EnableBallerinaTarget();
    void LowerBallerinaPlatform();
    void InitDebug();

    static constexpr float OpenShare = 0.35f;

private:
    EventSubscription inventoryEvents;
};

}  // namespace game
