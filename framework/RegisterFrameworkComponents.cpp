#include "framework/RegisterFrameworkComponents.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/BaseComponent.h"
#include "framework/DragObject.h"
#include "framework/Exit.h"
#include "framework/Interactable.h"
#include "framework/LineDragPuzzle.h"
#include "framework/Puzzle.h"
#include "framework/RegisterContentChecks.h"
#include "framework/Touchable.h"
#include "framework/View.h"

namespace game {

void RegisterFrameworkComponents() {
    using engine::RegisterEnum;
    RegisterEnum<Touchable::TouchableType>({
        {"Removeable", Touchable::TouchableType::Removeable},
        {"Pickable", Touchable::TouchableType::Pickable},
        {"Collectable", Touchable::TouchableType::Collectable},
        {"UseTarget", Touchable::TouchableType::UseTarget},
        {"Normal", Touchable::TouchableType::Normal},
        {"OpenView", Touchable::TouchableType::OpenView},
        {"Scroll", Touchable::TouchableType::Scroll},
        {"Hidden", Touchable::TouchableType::Hidden},
    });
    RegisterEnum<Interactable::ReactionType>({
        {"View", Interactable::ReactionType::View},
        {"Exit", Interactable::ReactionType::Exit},
        {"Action", Interactable::ReactionType::Action},
    });
    RegisterEnum<ComponentEventType>({
        {"Start", ComponentEventType::Start},
        {"Stop", ComponentEventType::Stop},
        {"Update", ComponentEventType::Update},
        {"Snap", ComponentEventType::Snap},
        {"Action", ComponentEventType::Action},
        {"Tap", ComponentEventType::Tap},
        {"Finish", ComponentEventType::Finish},
        {"MouseDown", ComponentEventType::MouseDown},
        {"MouseUp", ComponentEventType::MouseUp},
    });

    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The shared fields of every interaction component; component types of other folders take
    // them with Inherit("BaseComponent").
    registry.Register<BaseComponent>("BaseComponent")
        .Field("listeners", &BaseComponent::listeners)
        .Field("isEnabled", &BaseComponent::isEnabled)
        .Field("isActivated", &BaseComponent::isActivated)
        .Field("doUpdate", &BaseComponent::doUpdate)
        .Field("hintEnabled", &BaseComponent::hintEnabled)
        .Field("hasHint", &BaseComponent::hasHint)
        .Field("hintWhenDisabled", &BaseComponent::hintWhenDisabled)
        .Field("haptics", &BaseComponent::haptics)
        .Field("progress", &BaseComponent::progress)
        .Field("currentProgress", &BaseComponent::currentProgress)
        .Field("value", &BaseComponent::value)
        .Field("minValue", &BaseComponent::minValue)
        .Field("maxValue", &BaseComponent::maxValue)
        .Field("componentId", &BaseComponent::componentId)
        .Operation("Init", &BaseComponent::Init)
        .Operation("Finish", &BaseComponent::Finish);

    registry.Register<Touchable>("Touchable")
        .Inherit("BaseComponent")
        .Field("touchableType", &Touchable::touchableType)
        .Field("soundId", &Touchable::soundId)
        .Field("itemId", &Touchable::itemId)
        .Field("viewId", &Touchable::viewId)
        .Field("targetObject", &Touchable::targetObject)
        .Field("activateTargetObject", &Touchable::activateTargetObject)
        .Field("targetScript", &Touchable::targetScript)
        .Field("enableTargetScript", &Touchable::enableTargetScript)
        .Field("disableAfterAction", &Touchable::disableAfterAction)
        .Field("destroyAfterAction", &Touchable::destroyAfterAction)
        .Field("fade", &Touchable::fade)
        .Field("removeUsedItem", &Touchable::removeUsedItem)
        .Field("itemUsed", &Touchable::itemUsed)
        .Operation("ActionComplete", &Touchable::ActionComplete)
        .Operation("UseDroppedItem", &Touchable::UseDroppedItem);

    registry.Register<View>("View")
        .Field("id", &View::id)
        .Field("components", &View::components)
        .Field("interactable", &View::interactable)
        .Field("parent", &View::parent)
        .Field("targetView", &View::targetView)
        .Field("isEnabled", &View::isEnabled)
        .Field("hintEnabled", &View::hintEnabled)
        .Field("disableBlockerOnOpen", &View::disableBlockerOnOpen)
        .Field("disableInteractables", &View::disableInteractables)
        .Field("isCutScene", &View::isCutScene)
        .Field("duration", &View::duration)
        .Field("arriveSensitivty", &View::arriveSensitivty)
        .Field("cameraAdjust", &View::cameraAdjust)
        .Operation("Init", &View::Init)
        .Operation("InitCameras", &View::InitCameras)
        .Operation("Open", &View::Open)
        .Operation("OpenComplete", &View::OpenComplete)
        .Operation("Close", &View::Close)
        .Operation("ActivateARMode", &View::ActivateARMode)
        .Operation("ActivateComponents", &View::ActivateComponents);

    registry.Register<LineDragPuzzle>("LineDragPuzzle")
        .Inherit("View")
        .Field("lines", &LineDragPuzzle::lines)
        .Field("dragObject", &LineDragPuzzle::dragObject);

    registry.Register<Puzzle>("Puzzle")
        .Inherit("View")
        .Field("objects", &Puzzle::objects)
        .Field("canSkip", &Puzzle::canSkip)
        .Operation("SkipPuzzle", &Puzzle::SkipPuzzle)
        .Operation("EnableObjects", &Puzzle::EnableObjects);

    registry.Register<Interactable>("Interactable")
        .Field("id", &Interactable::id)
        .Field("reactionType", &Interactable::reactionType)
        .Field("reactionId", &Interactable::reactionId)
        .Field("isEnabled", &Interactable::isEnabled)
        .Field("isActivated", &Interactable::isActivated)
        .Operation("Interact", &Interactable::Interact);

    registry.Register<Exit>("Exit")
        .Field("preFinalViews", &Exit::preFinalViews)
        .Field("finalViewDelays", &Exit::finalViewDelays)
        .Field("finalView", &Exit::finalView)
        .Field("index", &Exit::index)
        .Field("particles", &Exit::particles)
        .Field("magicSphere", &Exit::magicSphere)
        .Field("spehreParticles", &Exit::spehreParticles)
        .Field("sphereEndPos", &Exit::sphereEndPos)
        .Field("sphereAnimTime", &Exit::sphereAnimTime)
        .Field("sphereStartDelay", &Exit::sphereStartDelay)
        .Operation("OnLevelDoorOpen", &Exit::OnLevelDoorOpen)
        .Operation("AnimateSphere", &Exit::AnimateSphere)
        .Operation("StopParticlesOnExit", &Exit::StopParticlesOnExit);

    RegisterContentChecks();
}

}  // namespace game
