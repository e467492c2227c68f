#pragma once
// The script of the second level played (level id 14, "Level2_" in analytics): the music-box
// room. Compartments and a pairs game give the tools; the piano's melody is set by its pedals
// and played from a wound handle; a crank transforms the piano and frees a gear lock; a
// ballerina figurine led along a track of switchable plates opens the door. The views animate
// their own steps; this script hides what may not be visited yet and reacts to the views'
// reports by view id, chaining them up to the exit.
#include "engine/scene/Ref.h"
#include "framework/Level.h"

namespace game {

class BallerinaDrawerView;
class BallerinaPickupView;
class Interactable;
class MainDoor14View;
class PianoInnerView;
class PianoMainView;
class PianoSliderView;
class TransformationHandleView;
class WindingHandleView;

class Level14 : public Level {
public:
    // Scene data.
    engine::Ref<WindingHandleView> windingHandleView;
    engine::Ref<PianoMainView> pianoMainView;
    engine::Ref<PianoInnerView> pianoInnerView;
    engine::Ref<PianoSliderView> pianoSliderView;
    engine::Ref<TransformationHandleView> transformatioHandleView;
    engine::Ref<BallerinaDrawerView> ballerinaDrawerView;
    engine::Ref<BallerinaPickupView> ballerinaPickupView;
    engine::Ref<MainDoor14View> mainDoorView;
    engine::Ref<View> sliderRevealCutScene;
    engine::Ref<View> pianoTransformationCutScene;
    engine::Ref<View> arHandleCutScene;
    engine::Ref<Interactable> exitInteractable;

    void Init() override;
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) override;
    void EnableExitInteractable() override;

    // ---- debug shortcut: reached from tests only (no input, button, key or scene data calls
    // it; it is not registered as a named operation)
    // Puts one of each of the room's items into the bar.
    void Test();
};

}  // namespace game
