#include "tools/play/ControlSteps.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "core/Main.h"
#include "core/Quality.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"
#include "framework/RegisterControlComponents.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/Rotator.h"
#include "framework/SliderBase.h"

namespace game {

namespace {

using harness::Harness;
using harness::PlayScript;
using harness::StepResult;

// The level of a control fixture scene: no rooms, no views, just the controls it initialises
// when the scene starts and the questions every control asks of a level.
class ControlsPlayLevel : public engine::Component, public LevelServices {
public:
    std::vector<engine::Ref<BaseComponent>> components;

    void Awake() override { SetCurrent(this, this); }
    void Start() override {
        for (const auto& c : components)
            if (BaseComponent* component = c.Get()) component->Init();
    }
    void OnDestroy() override { ClearCurrent(this); }

    bool IsLocked() const override { return false; }
    bool IsComplete() const override { return false; }
    bool IsPointerOverUIObject() const override {
        return FrameworkServices::IsPointerOverCanvasLayer(FrameworkServices::PointerPosition());
    }
    void OpenView(int, bool) override {}
    void HintEvent(BaseComponent*) override {}
    void InteractableClicked(Interactable&) override {}
    void LevelComplete() override {}
    void OnInteractableAction(int) override {}
};

void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFrameworkComponents();
    RegisterControlComponents();
    engine::ComponentRegistry::Instance()
        .Register<ControlsPlayLevel>("ControlsPlayLevel")
        .Field("components", &ControlsPlayLevel::components);
}

int FramesFor(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 60.0f))); }

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::optional<glm::vec2> ScreenOf(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    if (s.z <= 0.0f) return std::nullopt;
    return glm::vec2(s.x, s.y);
}

void PointerDown(Harness& h, glm::vec2 at) {
    h.engine().input.PointerMove(at);
    h.engine().input.PointerDown(at);
    h.Frames(1);
}

void PointerMove(Harness& h, glm::vec2 to) {
    h.engine().input.PointerMove(to);
    h.Frames(1);
}

void PointerUp(Harness& h, glm::vec2 at) {
    h.engine().input.PointerUp(at);
    h.Frames(1);
}

// What one pixel of straight drag turns a drag rotator by, as its own step computes it.
float DegreesPerPixel(const DragRotator& rotator) {
    float scale = rotator.sensitivity * (rotator.reverse ? -1.0f : 1.0f);
    if (Main::instance)
        scale *= Main::instance->settings.resolutionMultiplier *
                 (Quality::currentQuality == Quality::QualityType::Low ? 2.0f : 1.0f);
    return scale;
}

StepResult Turn(Harness& h, const std::vector<std::string>& a) {
    float degrees = 0.0f, seconds = 0.0f;
    if (a.size() < 3 || !PlayScript::ParseFloat(a[1], degrees) || !PlayScript::ParseFloat(a[2], seconds) ||
        seconds < 0)
        return StepResult::Fail("usage: turn PATH DEGREES SECONDS");
    engine::GameObject* object = h.Find(a[0]);
    if (!object) return StepResult::Fail(a[0] + " not found");
    Rotator* rotator = object->GetComponent<Rotator>();
    if (!rotator) return StepResult::Fail(a[0] + " has no rotator");
    const auto centre = ScreenOf(object->transform().position());
    if (!centre) return StepResult::Fail(a[0] + " is not on the screen");
    const int frames = FramesFor(seconds);

    if (auto* drag = dynamic_cast<DragRotator*>(rotator)) {
        const float perPixel = DegreesPerPixel(*drag);
        if (perPixel == 0.0f) return StepResult::Fail(a[0] + " does not turn by dragging (sensitivity 0)");
        // The drag along the rotator's own mix of axes that turns it by `degrees`.
        const glm::vec2 mix(1.0f - drag->xToY, drag->xToY);
        const float norm = glm::dot(mix, mix);
        if (norm == 0.0f) return StepResult::Fail(a[0] + " mixes no drag axis");
        const glm::vec2 delta = mix * (degrees / perPixel / norm);
        std::string why;
        const auto press = PlayScript::PressPoint(h, a[0], why);
        if (!press) return StepResult::Fail(why);
        const glm::vec2 from = *press;
        PointerDown(h, from);
        for (int i = 1; i <= frames; ++i) PointerMove(h, from + delta * (static_cast<float>(i) / frames));
        PointerUp(h, from + delta);
        return StepResult::Ok("target " + Number(rotator->targetAngle));
    }

    // A circling rotator lowers its target as the pointer goes clockwise (y up on the screen).
    if (rotator->sensitivity == 0.0f) return StepResult::Fail(a[0] + " does not turn (sensitivity 0)");
    const float sweep = degrees * (rotator->reverse ? -1.0f : 1.0f) / rotator->sensitivity;
    // The press goes beside the middle, on the object, where the player can reach it.
    float radius = 0.0f;
    std::string why;
    for (const float r : {120.0f, 90.0f, 60.0f, 40.0f, 25.0f, 12.0f}) {
        auto problem = h.ReachProblem(a[0], *centre + glm::vec2(r, 0.0f));
        if (!problem) {
            radius = r;
            break;
        }
        if (why.empty()) why = *problem;
    }
    if (radius == 0.0f)
        return StepResult::Fail("no point beside the middle of " + a[0] + " reaches it: " + why);
    auto at = [&](float deg) {
        const float rad = deg * engine::Deg2Rad;
        return *centre + radius * glm::vec2(std::cos(rad), std::sin(rad));
    };
    PointerDown(h, at(0.0f));
    for (int i = 1; i <= frames; ++i) PointerMove(h, at(sweep * static_cast<float>(i) / frames));
    PointerUp(h, at(sweep));
    return StepResult::Ok("target " + Number(rotator->targetAngle));
}

StepResult Slide(Harness& h, const std::vector<std::string>& a) {
    float progress = 0.0f, seconds = 0.0f;
    if (a.size() < 3 || !PlayScript::ParseFloat(a[1], progress) || !PlayScript::ParseFloat(a[2], seconds) ||
        seconds < 0)
        return StepResult::Fail("usage: slide PATH PROGRESS SECONDS");
    engine::GameObject* object = h.Find(a[0]);
    if (!object) return StepResult::Fail(a[0] + " not found");
    SliderBase* slider = object->GetComponent<SliderBase>();
    if (!slider) return StepResult::Fail(a[0] + " has no slider");
    const glm::vec3 local = slider->startPosition + (slider->endPosition - slider->startPosition) * progress;
    const engine::Transform* parent = object->transform().parent();
    const auto goal = ScreenOf(parent ? parent->TransformPoint(local) : local);
    const auto here = ScreenOf(object->transform().position());
    std::string why;
    const auto press = PlayScript::PressPoint(h, a[0], why);
    if (!press) return StepResult::Fail(why);
    if (!goal || !here) return StepResult::Fail(a[0] + " or its goal is not in front of the camera");
    // The handle keeps its grab offset, so the pointer moves as far as the handle should.
    const glm::vec2 delta = *goal - *here;
    const int frames = FramesFor(seconds);
    PointerDown(h, *press);
    for (int i = 1; i <= frames; ++i) PointerMove(h, *press + delta * (static_cast<float>(i) / frames));
    PointerUp(h, *press + delta);
    return StepResult::Ok("progress " + Number(slider->progress));
}

// expect angle|progress PATH VALUE [TOLERANCE]
template <class Read>
PlayScript::Step Near(const char* usage, Read read) {
    return [usage, read](Harness& h, const std::vector<std::string>& a) {
        float want = 0.0f, tolerance = 0.01f;
        if (a.size() < 2 || !PlayScript::ParseFloat(a[1], want) ||
            (a.size() > 2 && !PlayScript::ParseFloat(a[2], tolerance)))
            return StepResult::Fail(std::string("usage: ") + usage);
        engine::GameObject* object = h.Find(a[0]);
        if (!object) return StepResult::Fail(a[0] + " not found");
        float value = 0.0f;
        if (!read(*object, value)) return StepResult::Fail(a[0] + " has no such control");
        const std::string seen = "is " + Number(value);
        return std::fabs(value - want) <= tolerance ? StepResult::Ok(seen)
                                                    : StepResult::Fail(a[0] + " " + seen);
    };
}

}  // namespace

void AddControlSteps(harness::PlayScript& script) {
    RegisterTypes();
    script.AddStep("turn", Turn);
    script.AddStep("slide", Slide);
    script.AddExpectation("angle",
                          Near("expect angle PATH DEGREES [TOLERANCE]", [](engine::GameObject& o, float& v) {
                              const Rotator* r = o.GetComponent<Rotator>();
                              if (r) v = r->currentAngle;
                              return r != nullptr;
                          }));
    script.AddExpectation("progress",
                          Near("expect progress PATH VALUE [TOLERANCE]", [](engine::GameObject& o, float& v) {
                              const SliderBase* s = o.GetComponent<SliderBase>();
                              if (s) v = s->currentProgress;
                              return s != nullptr;
                          }));
    script.AddExpectation("snap", Near("expect snap PATH INDEX", [](engine::GameObject& o, float& v) {
                              if (const Rotator* r = o.GetComponent<Rotator>()) {
                                  v = static_cast<float>(r->snapPosition);
                                  return true;
                              }
                              if (const SliderBase* s = o.GetComponent<SliderBase>()) {
                                  v = static_cast<float>(s->snapPosition);
                                  return true;
                              }
                              return false;
                          }));
}

}  // namespace game
