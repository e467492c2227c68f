#pragma once
// The main door of a room, as data: once the room's lock is done the door springs open a
// little (the pop), a tap on it then swings it wide (the swing), which is reported as Action
// and, where the scene names the exit's spot, shows the exit. Angles, times, eases, sounds and
// analytics names are authored, so a room's door is mostly its scene entry; a room with a
// door of its own behaviour derives from this class.
//
// The level script says when: Unlock() does the whole unlock beat (the view and its spot on,
// the view opens, the pop, the exit's glow); PopDoor() is the pop alone for a script that
// sequences the rest itself.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "framework/View.h"

namespace game {

class Interactable;
class Touchable;

class MainDoorView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> doorTap;         // swings the door; off until the pop is over
    engine::Ref<engine::GameObject> door;   // the leaf (the DoorLeaf prefab)
    glm::vec3 hingeAxis{0.0f, 0.0f, 1.0f};  // the leaf's local axis it turns about
    float popAngle = -20.0f;                // degrees, turned at the pop
    float popDelay = 1.25f;                 // seconds from the unlock to the pop; the tap waits as long
    float popTime = 0.75f;
    engine::Ease popEase = engine::Ease::OutBack;
    float swingAngle = -70.0f;  // degrees, turned at the swing from wherever the pop left it
    float swingTime = 1.0f;
    engine::Ease swingEase = engine::Ease::OutQuad;
    std::string unlockSound;      // sound group played as it pops; none when empty
    std::string openSound;        // sound group played as it swings; none when empty
    std::string unlockAnalytics;  // custom event tracked at the pop; none when empty
    std::string openAnalytics;    // custom event tracked at the swing; none when empty
    // Unlock(): seconds until the view opens (negative: it is only enabled) and until the
    // level's exit object shows (negative: it shows when the door has swung).
    float openDelay = 1.0f;
    float exitShowDelay = -1.0f;
    // The swing: after exitDelay the level's exit object shows and exitSpot is switched on
    // (nothing when no spot is named: the level script then enables its exit itself).
    engine::Ref<Interactable> exitSpot;
    float exitDelay = 0.5f;
    // The swing also switches the view and its spot off, returns to the room and lets the
    // level switch the room's other targets off (Level::OpenDoorFully).
    bool leaveOnOpen = false;

    // Run-time state.
    bool unlocked = false;
    bool opened = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    // The lock is done: the view and its spot are enabled, the view opens after openDelay,
    // the door pops and the level's exit starts to glow. Once only.
    virtual void Unlock();
    // The pop alone: the leaf turns popAngle after popDelay with the unlock sound, and the tap
    // comes on as it starts.
    virtual void PopDoor();
    void EnableDoorTap();
    // The swing: a pop still running stops where it is, the leaf turns swingAngle, the open
    // sound plays, the exit follows and Action is reported. Once only.
    virtual void OpenDoorCompletely();
    // Shows the level's exit object and switches exitSpot on.
    void EnableExitSpot();
    // Shows the level's exit object.
    void ShowExit();
};

}  // namespace game
