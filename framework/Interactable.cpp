/*
 * Decides whether a press on the object was a tap or a swipe, and carries out the reaction set in
 * the scene data. OnPointerDown records the start, Update and OnPointerUp measure the travel, and
 * a release that stayed within the threshold goes to the level, which receives the interactable
 * itself. Two independent flags, isEnabled and isActivated, are combined in UpdateCollider, which
 * works on the collider taken by Init.
 */
#include "framework/Interactable.h"

#include <charconv>
#include <cmath>

#include "core/Settings.h"
#include "core/WorldService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/Exit.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/LevelServices.h"
#include "framework/View.h"

namespace game {

namespace {

// A whole decimal number and nothing else; scene data always holds one, but content rewrites it.
bool ParseViewId(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts no leading plus, so it is skipped here. "+7" reads as 7, while "7a",
    // "7 ", an empty text and a number too large for int all fail.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && first != last;
}

}  // namespace

// Without Settings the threshold is 0, so the slightest travel makes a drag; a press that stays
// exactly still is a tap even then, because the callers compare with a strict greater-than.
float Interactable::MovedThreshold() {
    return Settings::instance ? Settings::instance->interactableMovedThreshold : 0.0f;
}

void Interactable::Init() {
    collider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    UpdateCollider();
}

void Interactable::Enable(bool flag, bool doActivate) {
    isEnabled = flag;
    // doActivate can only switch activation on. Enable(false, true) therefore leaves the collider
    // off but sets isActivated, and a later Enable(true) is enough to turn it on.
    if (doActivate) isActivated = true;
    UpdateCollider();
}

void Interactable::Activate(bool flag) {
    isActivated = flag;
    UpdateCollider();
}

void Interactable::UpdateCollider() {
    if (engine::BoxCollider* c = collider.Get()) c->SetEnabled(isEnabled && isActivated);
}

std::optional<int> Interactable::OpenedViewId() const {
    int viewId = 0;
    if (reactionType != ReactionType::View || !ParseViewId(reactionId, viewId)) return std::nullopt;
    return viewId;
}

bool Interactable::IsLive() const { return isEnabled && gameObject().activeInHierarchy(); }

void Interactable::Interact() {
    LevelServices* level = LevelServices::Current();
    if (!level) return;
    switch (reactionType) {
        case ReactionType::View: {
            int viewId = 0;
            if (!ParseViewId(reactionId, viewId)) {
                // Content can rewrite reactionId at run time, so a bad id is reported with the
                // object's path and nothing opens.
                engine::Log::Warning("Interactable " + gameObject().Path() + ": reactionId \"" + reactionId +
                                     "\" is not a view id; the tap is ignored");
                return;
            }
            level->OpenView(viewId, false);
            return;
        }
        case ReactionType::Exit:
            level->LevelComplete();
            return;
        case ReactionType::Action:
            level->OnInteractableAction(id);
            return;
    }
}

void Interactable::OnPointerDown(const engine::PointerEvent& event) {
    down = true;
    moved = false;
    startPoint = glm::vec3(event.position, 0.0f);
}

void Interactable::Update() {
    // Once set, moved stays set until the next press. With a threshold of 20, a pointer that
    // wanders 30 pixels away and comes back is still a drag.
    if (!down || moved) return;
    const engine::Input* input = WorldService<engine::Input>();
    if (!input) return;
    const glm::vec2 pointer = input->pointerPosition();
    if (glm::distance(glm::vec2(startPoint), pointer) > MovedThreshold()) moved = true;
}

void Interactable::OnPointerUp(const engine::PointerEvent& event) {
    // Cleared whatever the outcome, so Update stops measuring after the release.
    down = false;
    // The frame of the release may carry movement the per-frame step has not seen yet.
    if (!moved && glm::distance(glm::vec2(startPoint), event.position) > MovedThreshold()) moved = true;
    if (moved) return;
    if (LevelServices* level = LevelServices::Current()) level->InteractableClicked(*this);
}

// ---- registration ------------------------------------------------------------------------

void RegisterInteractable() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    using engine::RegisterEnum;
    RegisterEnum<Interactable::ReactionType>({
        {"View", Interactable::ReactionType::View},
        {"Exit", Interactable::ReactionType::Exit},
        {"Action", Interactable::ReactionType::Action},
    });

    registry.Register<Interactable>("Interactable")
        .Field("id", &Interactable::id)
        .Field("reactionType", &Interactable::reactionType)
        .Field("reactionId", &Interactable::reactionId)
        .Field("isEnabled", &Interactable::isEnabled)
        .Field("isActivated", &Interactable::isActivated)
        .Operation("Interact", &Interactable::Interact);
}

}  // namespace game
