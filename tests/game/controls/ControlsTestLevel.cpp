/*
 * Drives controls in a loaded scene with simulated pointer input and records what they report. The
 * fixture registers the component types, loads a scene and runs one frame, in which the level
 * initialises its listed controls. It then empties the journal and the audio record, so tests see
 * only what their own input causes. Each pointer step feeds the engine's input and runs one frame,
 * and events sent by the controls come back to the level, which adds them to the journal that
 * Sequence and Count read.
 */
#include "tests/game/controls/ControlsTestLevel.h"

#include <cmath>

#include "engine/audio/AudioRecorder.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/RegisterControlComponents.h"
#include "framework/RegisterFrameworkComponents.h"

namespace controls_test {

void ControlsTestLevel::Start() {
    for (const auto& c : components)
        if (game::BaseComponent* component = c.Get()) component->Init();
}

// Hints share the journal under the name "hint", with the sender's name as the value, so their
// order among the events is kept. A null sender is recorded as "none".
void ControlsTestLevel::HintEvent(game::BaseComponent* component) {
    ++hints;
    journal.push_back({"hint", game::ComponentEventType::Action,
                       game::Payload(component ? component->gameObject().name() : std::string("none"))});
}

void ControlsTestLevel::ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                                              const game::Payload& value) {
    journal.push_back({component ? component->gameObject().name() : std::string("?"), evt, value});
    // Called after the entry is stored, so a callback finds its own event last in the journal.
    if (onEvent) onEvent(component, evt);
}

std::string ControlsTestLevel::Sequence(const std::string& component, bool foldUpdates) const {
    std::string text;
    std::string last;
    for (const Entry& e : journal) {
        if (e.component != component) continue;
        std::string name = engine::EnumName(e.type);
        if (foldUpdates && e.type == game::ComponentEventType::Update) {
            // Only this sender's entries change the last name, so events from others in between do
            // not split a run. Start, Update, Update, Stop becomes "Start Update* Stop".
            if (last == "Update*") continue;
            name = "Update*";
        }
        text += (text.empty() ? "" : " ") + name;
        last = name;
    }
    return text;
}

int ControlsTestLevel::Count(const std::string& component, game::ComponentEventType type) const {
    int n = 0;
    for (const Entry& e : journal) n += (e.component == component && e.type == type) ? 1 : 0;
    return n;
}

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    game::RegisterFrameworkComponents();
    game::RegisterControlComponents();
    engine::ComponentRegistry::Instance()
        .Register<ControlsTestLevel>("ControlsTestLevel")
        .Field("components", &ControlsTestLevel::components)
        .Field("pointerOverUi", &ControlsTestLevel::pointerOverUi);
}

namespace {
harness::HarnessOptions Options() {
    // The harness is built in the fixture's initialiser list, so the types are registered here,
    // before a scene can ask for them.
    RegisterAll();
    harness::HarnessOptions options;
    options.assetRoot = HALVIK_TEST_DIR "/fixtures/controls";
    return options;
}
}  // namespace

Fixture::Fixture(const std::string& scene) : h(Options()) {
    engine::Log::SetEcho(false);
    // If loading fails, level stays null, which a test can check.
    if (!h.LoadScene(scene)) return;
    level = h.Get<ControlsTestLevel>("/Level");
    h.Frames(1);
    if (level) level->Clear();
    h.engine().audio.Recorder().Clear();
}

glm::vec2 Fixture::ScreenOf(const std::string& path) {
    // (-1, -1) stands for a path without a screen point.
    return h.ScreenPointOf(path).value_or(glm::vec2(-1.0f));
}

void Fixture::Down(glm::vec2 at) {
    pointer = at;
    h.engine().input.PointerMove(at);
    h.engine().input.PointerDown(at);
    h.Frames(1);
}

void Fixture::MoveTo(glm::vec2 to) {
    pointer = to;
    h.engine().input.PointerMove(to);
    h.Frames(1);
}

void Fixture::Up() {
    // Releases at the last position set by Down or MoveTo.
    h.engine().input.PointerUp(pointer);
    h.Frames(1);
}

void Fixture::CircleFrom(glm::vec2 centre, float radius, float startDegrees, float degrees, int frames) {
    auto at = [&](float deg) {
        const float r = deg * engine::Deg2Rad;
        return centre + radius * glm::vec2(std::cos(r), std::sin(r));
    };
    Down(at(startDegrees));
    for (int i = 1; i <= frames; ++i)
        MoveTo(at(startDegrees + degrees * static_cast<float>(i) / static_cast<float>(frames)));
}

void Fixture::DragFrom(glm::vec2 from, glm::vec2 delta, int frames) {
    Down(from);
    for (int i = 1; i <= frames; ++i)
        MoveTo(from + delta * (static_cast<float>(i) / static_cast<float>(frames)));
}

size_t Fixture::Plays(const std::string& sound) {
    return h.engine().audio.Recorder().Count(engine::AudioEvent::Kind::Play, sound);
}

int Fixture::MediumPulses() { return h.engine().platform.device.hapticMediumCount(); }

}  // namespace controls_test
