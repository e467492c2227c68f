/*
 * Sets up an interaction component and carries its events to listeners. Init obtains a collider
 * and turns the authored `listeners` objects into listenerList, which DispatchEvent then walks.
 * Enable, Activate and Kill change the switches and go through UpdateCollider, so the collider
 * follows them. Kill ends by destroying the object, directly or when a fade tween completes.
 */
#include "framework/BaseComponent.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/LevelServices.h"

namespace game {

namespace {

// The component of an object that receives component events (the view, the level, ...).
IComponentEventReceiver* ReceiverOf(engine::GameObject& object) {
    // The first live receiver in component order wins; others on the same object are not reached
    // through the authored list.
    for (const auto& c : object.components())
        if (auto* receiver = dynamic_cast<IComponentEventReceiver*>(c.get()); receiver && !c->IsDestroying())
            return receiver;
    return nullptr;
}

}  // namespace

IComponentEventReceiver* BaseComponent::Listener::Get() const {
    if (!receiver) return nullptr;
    // The raw pointer would dangle once a scene object is destroyed, so `life` is checked first.
    // An unguarded receiver has no such check and must outlive the sending of events.
    if (guarded && !life) return nullptr;
    return receiver;
}

void BaseComponent::Init() {
    engine::Collider* own = GetComponent<engine::Collider>();
    // A collider of whatever type already on the object is kept; a box is added only when there is
    // none.
    if (!own) own = gameObject().AddComponent<engine::BoxCollider>();
    collider = engine::Ref<engine::Collider>(own);
    UpdateCollider();

    // A repeated Init rebuilds the list from scene data and drops listeners added at run time. The
    // flag must be set before the loop, because AddListener refuses entries without it.
    listenerList.clear();
    hasListenerList = true;
    // An empty reference or an object without a receiver still takes an entry, so right after Init
    // the positions in listenerScripts match those in `listeners`.
    for (const auto& object : listeners) AddListener(object ? ReceiverOf(*object) : nullptr);

    if (componentId.empty()) componentId = gameObject().name();
    camera = engine::Ref<engine::Camera>(engine::Camera::main());
}

void BaseComponent::OnEnabled(bool) {}

void BaseComponent::Finish() {}

void BaseComponent::AddListener(IComponentEventReceiver* listener) {
    if (!hasListenerList) {
        engine::Log::Warning("BaseComponent " + gameObject().Path() +
                             ": listener added before Init; ignored");
        return;
    }
    Listener entry;
    entry.receiver = listener;
    // Casts across from the interface to the engine's object base. It yields null for a null
    // listener or a receiver that is no engine object, and the entry then stays unguarded.
    if (auto* object = dynamic_cast<engine::Object*>(listener)) {
        entry.life = engine::Ref<engine::Object>(object);
        entry.guarded = true;
    }
    listenerList.push_back(std::move(entry));
}

std::vector<IComponentEventReceiver*> BaseComponent::listenerScripts() const {
    std::vector<IComponentEventReceiver*> result;
    result.reserve(listenerList.size());
    for (const Listener& entry : listenerList) result.push_back(entry.Get());
    return result;
}

void BaseComponent::DispatchEvent(ComponentEventType type, const Payload& data) {
    if (!hasListenerList) return;
    // Copied before the loop, so every listener gets the same data even if one of them changes
    // `value` on the way.
    const Payload sent = data.IsNone() ? Payload(value) : data;
    // A listener may add listeners while this runs; they are reached too. The size is read
    // again each step and the entry copied, since the list may grow under us.
    for (size_t i = 0; i < listenerList.size(); ++i) {
        IComponentEventReceiver* receiver = listenerList[i].Get();
        if (receiver) receiver->ReceiveComponentEvent(this, type, sent);
    }
    if (type == ComponentEventType::Update || type == ComponentEventType::Finish) return;
    // The hint hook is advisory: whatever goes wrong there must not undo the player's action.
    try {
        if (LevelServices* level = LevelServices::Current()) level->HintEvent(this);
    } catch (...) {
    }
}

void BaseComponent::Enable(bool flag, bool keepUpdating) {
    // The collider is brought up to date before OnEnabled, so an override finds it already in its
    // new state.
    isEnabled = flag;
    doUpdate = keepUpdating;
    UpdateCollider();
    OnEnabled(isEnabled);
}

void BaseComponent::Activate(bool flag) {
    isActivated = flag;
    UpdateCollider();
}

void BaseComponent::UpdateCollider() {
    // Does nothing until Init has taken the collider; switches set earlier take effect through the
    // call Init makes.
    if (engine::Collider* c = collider.Get()) c->SetEnabled(isActivated && isEnabled);
}

void BaseComponent::Kill(bool instant) {
    // Leaves the same state as Enable(false): the collider goes off first, so the object no longer
    // answers the pointer while it fades.
    isEnabled = false;
    doUpdate = true;
    UpdateCollider();
    OnEnabled(false);
    engine::GameObject* object = &gameObject();
    if (instant) {
        object->Destroy();
        return;
    }
    // Something else may destroy the object during the fade, so the callback holds a Ref and not
    // the raw pointer.
    engine::Ref<engine::GameObject> target(object);
    const engine::Tween fadeOut = engine::Tween::Alpha(object, 0.0f, KillFadeTime, true).OnComplete([target] {
        if (engine::GameObject* o = target.Get()) o->Destroy();
    });
    // Without a tween service the object still has to go.
    if (!fadeOut.Valid()) object->Destroy();
}

void BaseComponent::OnDestroy() {
    // The slot is shared by all components, so it is cleared only when it holds this one; a press
    // on another must survive.
    if (currentComponent.Get() == this) currentComponent.Reset();
}

// ---- registration ------------------------------------------------------------------------

void RegisterBaseComponent() {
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
}

}  // namespace game
