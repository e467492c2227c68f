/*
 * Teaches a play script to work rotators and sliders and to check where they stand. A step finds
 * its object by path, lets the harness's gestures move the control as a player would, and answers
 * with the value reached or the reason it failed. The expectations share one template that
 * compares a value read from the object with the wanted one. Fixture scenes get a small level
 * component that initialises their controls and answers their questions; its type is registered
 * before the steps are added.
 */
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
#include "engine/scene/Ref.h"
#include "framework/DragRotator.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"
#include "framework/RegisterControlComponents.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/Rotator.h"
#include "framework/SliderBase.h"
#include "tests/harness/Gestures.h"

namespace game {

namespace {

using harness::Harness;
using harness::PlayScript;
using harness::StepResult;

// The level of a control fixture scene: no rooms, no views, just the controls it initialises
// when the scene starts and the questions every control asks of a level.
class ControlsPlayLevel : public engine::Component, public LevelServices {
public:
    // Filled from the scene through the field registered in RegisterTypes. An entry whose
    // component is gone yields null and is skipped in Start.
    std::vector<engine::Ref<BaseComponent>> components;

    void Awake() override { SetCurrent(this, this); }
    void Start() override {
        for (const auto& c : components)
            if (BaseComponent* component = c.Get()) component->Init();
    }
    void OnDestroy() override { ClearCurrent(this); }

    // The level is never locked or complete, and the empty overrides below swallow whatever a
    // control reports, so no view opens and no level ends during a script.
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
    // The registry is shared by the whole process while AddControlSteps may run for several
    // scripts, so the types go in on the first call only.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFrameworkComponents();
    RegisterControlComponents();
    engine::ComponentRegistry::Instance()
        .Register<ControlsPlayLevel>("ControlsPlayLevel")
        .Field("components", &ControlsPlayLevel::components);
}

// Default stream formatting keeps six significant digits and drops trailing zeros: 45.0f reads
// "45".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

StepResult Turn(Harness& h, const std::vector<std::string>& a) {
    float degrees = 0.0f, seconds = 0.0f;
    // The size test comes first because the parsing after it reads a[1] and a[2].
    if (a.size() < 3 || !PlayScript::ParseFloat(a[1], degrees) || !PlayScript::ParseFloat(a[2], seconds) ||
        seconds < 0)
        return StepResult::Fail("usage: turn PATH DEGREES SECONDS");
    engine::GameObject* object = h.Find(a[0]);
    if (!object) return StepResult::Fail(a[0] + " not found");
    Rotator* rotator = object->GetComponent<Rotator>();
    if (!rotator) return StepResult::Fail(a[0] + " has no rotator");
    // The degrees are relative, counted from the angle the rotator is heading for and not from
    // currentAngle: with a target of 30, "turn PATH -45 1" aims at -15.
    const float goal = rotator->targetAngle + degrees;
    // The turn can remove the rotator, so the raw pointer is not used after the gesture until it
    // has been fetched again through this reference.
    const engine::Ref<Rotator> held(rotator);
    const uint64_t start = h.world().time.frameCount;
    std::string why;
    // A drag rotator follows a straight drag, any other one the pointer circling round it; the
    // player keeps on until the target has come round far enough.
    const bool done = dynamic_cast<DragRotator*>(rotator)
                          ? harness::Gestures::DragRotator(h, a[0], goal, why)
                          : harness::Gestures::TurnRotator(h, a[0], goal, why);
    if (!done) return StepResult::Fail(why);
    // The step lasts about as long as the script says, however quick the turn was.
    const float spent = static_cast<float>(h.world().time.frameCount - start) * engine::Engine::kHeadlessStep;
    // Only the remainder is waited: a turn that took 0.4 s of a scripted 1 s is followed by 0.6 s.
    // A turn slower than the script asks is not cut short.
    if (seconds > spent) h.Wait(seconds - spent);
    rotator = held.Get();
    return StepResult::Ok(rotator ? "target " + Number(rotator->targetAngle) : std::string("turned away"));
}

// Unlike the degrees of a turn, the progress is the absolute place to reach, and the duration goes
// to the gesture itself, so no wait follows.
StepResult Slide(Harness& h, const std::vector<std::string>& a) {
    float progress = 0.0f, seconds = 0.0f;
    if (a.size() < 3 || !PlayScript::ParseFloat(a[1], progress) || !PlayScript::ParseFloat(a[2], seconds) ||
        seconds < 0)
        return StepResult::Fail("usage: slide PATH PROGRESS SECONDS");
    engine::GameObject* object = h.Find(a[0]);
    if (!object) return StepResult::Fail(a[0] + " not found");
    SliderBase* slider = object->GetComponent<SliderBase>();
    if (!slider) return StepResult::Fail(a[0] + " has no slider");
    // What was slid may be gone by the end (a latch pulled out and thrown away).
    const engine::Ref<SliderBase> held(slider);
    std::string why;
    if (!harness::Gestures::DragSlider(h, a[0], progress, seconds, why)) return StepResult::Fail(why);
    slider = held.Get();
    return StepResult::Ok(slider ? "progress " + Number(slider->progress) : std::string("slid away"));
}

// expect angle|progress PATH VALUE [TOLERANCE]
template <class Read>
PlayScript::Step Near(const char* usage, Read read) {
    // The step outlives this call, so it holds its own copy of read but only the pointer to usage.
    // Pass a string literal or other text that lives as long as the script.
    return [usage, read](Harness& h, const std::vector<std::string>& a) {
        // The tolerance counts on both sides and includes its edge. With the default, a wanted 90
        // accepts 89.995 and refuses 89.98; a value of NaN fails, since its comparison is false.
        float want = 0.0f, tolerance = 0.01f;
        if (a.size() < 2 || !PlayScript::ParseFloat(a[1], want) ||
            (a.size() > 2 && !PlayScript::ParseFloat(a[2], tolerance)))
            return StepResult::Fail(std::string("usage: ") + usage);
        engine::GameObject* object = h.Find(a[0]);
        if (!object) return StepResult::Fail(a[0] + " not found");
        float value = 0.0f;
        // The reader returns false when the object lacks the control, which keeps the initial 0
        // from passing as a real reading.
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
    // Reads the angle shown now, whereas the turn step reports targetAngle; while the two differ,
    // this expectation sees the rotator still on its way.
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
    // Indices are whole numbers, so the default tolerance of 0.01 accepts just the exact one. The
    // rotator is asked first and decides for an object that carries both controls.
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
