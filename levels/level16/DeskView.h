#pragma once
// The close-up of the desk, with four things of its own: a drawer holding the cage key, a book
// held shut by a latch whose second cover hides the winding key, a kettle whose lid hides a gem,
// and an inkwell that can be knocked over. Nothing here is reported to the level; other views
// switch the hints of the drawer, the key, the latch and the covers on.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DragRotator;
class Slider;
class Touchable;

class DeskView : public View {
public:
    // Scene data.
    engine::Ref<Slider> drawerSlider;
    engine::Ref<Touchable> keyPickup;  // the cage key in the drawer
    engine::Ref<Touchable> bookTap;    // the latch's tap
    engine::Ref<engine::GameObject> latch;
    engine::Ref<DragRotator> coverRot;
    engine::Ref<DragRotator> coverRot2;
    engine::Ref<Touchable> keyPickup2;  // the winding key under the second cover
    engine::Ref<Touchable> kettleCoverTap;
    engine::Ref<engine::GameObject> kettleCover;  // with a kinematic rigid body
    engine::Ref<Touchable> gemPickup;
    engine::Ref<engine::ParticleSystem> gemParticles;  // optional
    engine::Ref<Touchable> inkwellTap;
    engine::Ref<engine::GameObject> inkewll;  // with a kinematic rigid body
    glm::vec3 throwDirection{0.0f};           // the inkwell's impulse, its own frame
    glm::vec3 torqueDirection{0.0f};
    glm::vec3 throwDirection2{0.0f};  // the kettle lid's impulse, world axes
    glm::vec3 torqueDirection2{0.0f};

    // Run-time state.
    bool drawerOpen = false;
    bool coverOpen = false;
    bool coverOpen2 = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void OnDrawerUpdate();
    void OnCoverUpdate();
    void OnCover2Update();
    void UnlatchBook();
    void ThrowKettleCover();
    void ThrowInkwell();
    void EnablePickup();
    void EnableCoverRot();
    void EnableGemPickup();

    void OnLoaded() override;

    static constexpr float DrawerShare = 0.6f;
    static constexpr float CoverShare = 0.5f;
    static constexpr float ThrownLifetime = 5.0f;
};

}  // namespace game
