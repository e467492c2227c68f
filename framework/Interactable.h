#pragma once
// A tap target in the room itself, seen from the orbiting camera: the spot that flies the
// camera into a view, the exit, or a target the level script handles. The room is also swiped
// to orbit the camera, so a press that moved too far is not a tap.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Interactable : public engine::Component {
public:
    enum class ReactionType { View = 0, Exit = 1, Action = 2 };

    // Scene data.
    int id = 0;  // equal to its index in the level's interactables
    ReactionType reactionType = ReactionType::View;
    std::string reactionId;  // View: the view to open, as decimal text; content may rewrite it

    // Run-time state.
    engine::Ref<engine::BoxCollider> collider;  // taken at Init
    bool isEnabled = true;                      // the level script's switch
    bool isActivated = true;                    // the view flow's switch
    bool down = false;                          // a press is in progress
    glm::vec3 startPoint{0.0f};
    bool moved = false;  // the pointer travelled beyond the threshold since the press

    // Takes the object's box collider and refreshes it.
    void Init();
    void Enable(bool flag = true, bool doActivate = false);
    void Activate(bool flag = true);
    // The collider is on exactly when the interactable is both enabled and activated.
    void UpdateCollider();
    // The reaction; reached only through the level's InteractableClicked.
    virtual void Interact();
    // The view a View reaction opens; none for the other reactions or an unreadable id.
    std::optional<int> OpenedViewId() const;
    // The level script has it on and its object is shown (the view flow's switch aside).
    bool IsLive() const;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override;

    // Pixels of travel beyond which a press is a drag (Settings.interactableMovedThreshold).
    static float MovedThreshold();
};

}  // namespace game
