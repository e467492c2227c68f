/*
 * Turns one drag rotator's angle into the roll of a stack of slats. Init records the slats'
 * starting angles, PopDoors nudges and enables the rotator, and its events then pose the slats
 * from those angles. Past half the range, doorsOpen latches and the opening is reported once.
 */
#include "levels/level02/ControlPanelShutter.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"

namespace game {

void ControlPanelShutter::Init() {
    View::Init();
    if (DragRotator* r = doorsRot.Get()) r->Enable(false);
    startAngles.clear();
    for (auto& ref : doorPieces) {
        const engine::GameObject* slat = ref.Get();
        // A missing slat still gets an entry, which keeps the indexes in step with doorPieces and
        // rotationRatios.
        startAngles.push_back(slat ? slat->transform().localEulerAngles().z : 0.0f);
    }
}

size_t ControlPanelShutter::SlatCount() const {
    return std::min({doorPieces.size(), startAngles.size(), rotationRatios.size()});
}

float ControlPanelShutter::SlatAngle(size_t i, float rotatorAngle) const {
    if (i >= SlatCount()) return 0.0f;
    // With start 10, side -1, ratio 0.8 and rotator -50 the slat stands at 10 + 40 = 50.
    return startAngles[i] + Side() * rotationRatios[i] * rotatorAngle;
}

void ControlPanelShutter::PopDoors() {
    DragRotator* r = doorsRot.Get();
    if (!r || doorsOpen) return;
    r->targetAngle += Side() * 3.0f;
    r->Enable(true);
}

void ControlPanelShutter::ReceiveComponentEvent(BaseComponent* component, ComponentEventType,
                                                const Payload&) {
    DragRotator* r = doorsRot.Get();
    if (!component || component != r) return;
    for (size_t i = 0; i < SlatCount(); ++i)
        if (engine::GameObject* slat = doorPieces[i].Get()) {
            glm::vec3 euler = slat->transform().localEulerAngles();
            euler.z = SlatAngle(i, r->currentAngle);
            slat->transform().SetLocalEulerAngles(euler);
        }
    // This comes after the loop so that the slats keep following the rotator while it rolls to its
    // end.
    if (doorsOpen) return;
    const bool pastHalf =
        Side() > 0.0f ? r->targetAngle > 0.5f * r->maxAngle : r->targetAngle < 0.5f * r->minAngle;
    if (!pastHalf) return;
    doorsOpen = true;
    // It rolls the rest of the way by itself.
    r->Enable(false, true);
    r->targetAngle = Side() > 0.0f ? r->maxAngle : r->minAngle;
    SoundEngine::PlaySound(OpenSound());
    OnDoorsOpen();
    OnAction();
    AnalyticsManager::TrackCustomEvent(OpenEvent());
}

}  // namespace game
