/*
 * Listens to one rotator or slider and, the first time it has gone further than the authored share
 * toward its chosen limit, runs a row of effects once. Start and Update keep trying Hook until the
 * control can be subscribed to; from then on an Update event runs ReceiveComponentEvent, Check,
 * Share and React in turn. The flag reached, set in React and tested in Check, keeps the effects
 * from running again.
 */
#include "framework/ThresholdReaction.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/ContentHelpers.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/SliderBase.h"
#include "framework/View.h"

namespace game {

// An assigned control is returned as it is, whatever its kind; Share then gives 0 for one that is
// neither rotator nor slider. Nothing is cached, so without an assigned control each call searches
// this object's components again.
BaseComponent* ThresholdReaction::Control() const {
    if (control) return control.Get();
    for (const auto& c : gameObject().components())
        if (auto* b = dynamic_cast<BaseComponent*>(c.get());
            b && (dynamic_cast<Rotator*>(b) || dynamic_cast<SliderBase*>(b)))
            return b;
    return nullptr;
}

// A control that is neither a rotator nor a slider is reported by the scene checks at load.
void ThresholdReaction::Start() { Hook(); }

// The control's events reach the reaction as soon as its listener list exists (its view builds
// it at the level's start); until then the reaction looks each frame.
void ThresholdReaction::Hook() {
    if (hooked) return;
    BaseComponent* c = Control();
    if (!c || !c->initialised()) return;
    c->AddListener(this);
    hooked = true;
}

void ThresholdReaction::Update() {
    if (!hooked) Hook();
}

void ThresholdReaction::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                              const Payload&) {
    if (evt == ComponentEventType::Update && component == Control()) Check();
}

float ThresholdReaction::Share() const {
    BaseComponent* c = Control();
    if (const auto* r = dynamic_cast<const Rotator*>(c)) {
        const float angle = measure == Measure::Target ? r->targetAngle : r->currentAngle;
        // Dividing by the signed limit makes travel toward it positive: with minAngle -90, an
        // angle of -81 gives 0.9, while +81 gives -0.9 and cannot pass a positive share.
        return content::SafeRatio(angle, end == End::Max ? r->maxAngle : r->minAngle);
    }
    if (const auto* s = dynamic_cast<const SliderBase*>(c)) {
        const float p = measure == Measure::Target ? s->progress : s->currentProgress;
        // Toward the start the travel is mirrored: progress 0.15 gives 0.85, past the default
        // share of 0.8.
        return end == End::Max ? p : 1.0f - p;
    }
    return 0.0f;
}

void ThresholdReaction::Check() {
    // The comparison is strict, so a value equal to share does not react yet.
    if (reached || !(Share() > share)) return;
    React();
}

void ThresholdReaction::React() {
    // Set before any effect runs, so an event sent by the changes below that comes back into Check
    // stops there.
    reached = true;
    BaseComponent* c = Control();
    if (lockControl && c) {
        // The control keeps updating, so it glides to the end by itself.
        c->Enable(false, true);
        if (auto* r = dynamic_cast<Rotator*>(c)) {
            if (easing > 0.0f) r->easing = easing;
            r->targetAngle = end == End::Max ? r->maxAngle : r->minAngle;
        } else if (auto* s = dynamic_cast<SliderBase*>(c)) {
            // progress and targetPosition are separate fields and have to name the same end.
            s->progress = end == End::Max ? 1.0f : 0.0f;
            s->targetPosition = end == End::Max ? s->endPosition : s->startPosition;
        }
    }
    for (const auto& entry : enableOnReached)
        if (BaseComponent* next = entry.Get()) next->Enable(true);
    // A view has its level only after View::Init, so one not initialised yet is skipped here.
    // Enabling comes before opening because a disabled view cannot be opened.
    if (View* next = openView.Get())
        if (Level* room = next->level.Get()) {
            room->EnableViewAndSpot(next, true);
            room->OpenView(next->id, openDelay);
        }
    if (View* view = reportTo.Get()) view->OnAction();
    // An unknown operation name is only logged; the sound and the analytics event below still
    // follow.
    if (engine::Component* target = callTarget.Get(); target && !callOperation.empty())
        if (!engine::ComponentRegistry::Instance().Call(*target, callOperation))
            engine::Log::Error(content::Where(*this, "callOperation") + ": " + target->gameObject().Path() +
                               " has no operation " + callOperation);
    if (!sound.empty()) SoundEngine::PlaySound(sound);
    if (!analytics.empty()) AnalyticsManager::TrackCustomEvent(analytics);
}

// ---- registration ------------------------------------------------------------------------

void RegisterThresholdReaction() {
    engine::RegisterEnum<ThresholdReaction::End>({
        {"Max", ThresholdReaction::End::Max},
        {"Min", ThresholdReaction::End::Min},
    });
    engine::RegisterEnum<ThresholdReaction::Measure>({
        {"Target", ThresholdReaction::Measure::Target},
        {"Current", ThresholdReaction::Measure::Current},
    });
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ThresholdReaction>("ThresholdReaction")
        .Field("control", &ThresholdReaction::control)
        .Field("share", &ThresholdReaction::share)
        .Field("end", &ThresholdReaction::end)
        .Field("measure", &ThresholdReaction::measure)
        .Field("lockControl", &ThresholdReaction::lockControl)
        .Field("easing", &ThresholdReaction::easing)
        .Field("sound", &ThresholdReaction::sound)
        .Field("analytics", &ThresholdReaction::analytics)
        .Field("enableOnReached", &ThresholdReaction::enableOnReached)
        .Field("openView", &ThresholdReaction::openView)
        .Field("openDelay", &ThresholdReaction::openDelay)
        .Field("reportTo", &ThresholdReaction::reportTo)
        .Field("callTarget", &ThresholdReaction::callTarget)
        .Field("callOperation", &ThresholdReaction::callOperation)
        .Operation("Check", &ThresholdReaction::Check);
}

}  // namespace game
