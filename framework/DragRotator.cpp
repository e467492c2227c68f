#include "framework/DragRotator.h"

#include <cmath>

#include "core/Main.h"
#include "core/Quality.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ControlFields.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/Rotator.h"

namespace game {

void DragRotator::Init() { Rotator::Init(); }

void DragRotator::OnPress() {
    Rotator::OnPress();
    // Taken whether or not the press was accepted, so a later drag measures from here.
    const glm::vec2 pointer = FrameworkServices::PointerPosition();
    startPosition = glm::vec3(pointer, 0.0f);
    qualityMultiplier = Quality::currentQuality == Quality::QualityType::Low ? 2.0f : 1.0f;
}

void DragRotator::Update() {
    if (!initialised()) return;
    if (dragging) {
        const glm::vec3 pointer(FrameworkServices::PointerPosition(), 0.0f);
        dragDelta = (pointer - startPosition) * sensitivity * (reverse ? -1.0f : 1.0f);
        delta = (1.0f - xToY) * dragDelta.x + xToY * dragDelta.y;
        // Pixels of the reference screen width, and twice as far at the low render scale.
        if (Main::instance) delta *= Main::instance->settings.resolutionMultiplier * qualityMultiplier;
        // Tested before the lock: a fast drag the lock ignores still makes the release no tap.
        if (std::fabs(delta) > reactionThreshold) moved = true;
        if (direction == RotatorDirection::Right && delta < 0.0f) delta = 0.0f;
        if (direction == RotatorDirection::Left && delta > 0.0f) delta = 0.0f;
        targetAngle += delta;
        if (clamp) targetAngle = engine::Clamp(targetAngle, minAngle, maxAngle);
        HandleHaptics();
        value = targetAngle;
        startPosition = pointer;
    }
    UpdateRotation();
}

// ---- registration ------------------------------------------------------------------------

void RegisterDragRotator() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    RotatorFields(registry.Register<DragRotator>("DragRotator")).Field("xToY", &DragRotator::xToY);
}

}  // namespace game
