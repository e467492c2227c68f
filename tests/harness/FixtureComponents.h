#pragma once
// Small components that fixture scenes use to show engine behaviour in play scripts and
// tests: they log what reaches them and switch an object on a tap.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace harness {

// Logs "TapProbe NAME down" / "TapProbe NAME up" and, on a release, flips `toggle`'s active flag.
class TapProbe : public engine::Component {
public:
    engine::Ref<engine::GameObject> toggle;
    int downs = 0;
    int ups = 0;
    int counted = 0;  // "Count" calls from scene data (a button's click)
    void Count() { ++counted; }

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
};

// Turns its object about `axis` at `speed` degrees per second.
class Spinner : public engine::Component {
public:
    glm::vec3 axis{0, 1, 0};
    float speed = 45.0f;
    void Update() override;
};

void RegisterFixtureComponents();

}  // namespace harness
