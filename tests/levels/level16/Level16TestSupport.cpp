#include "tests/levels/level16/Level16TestSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "boot/GameBoot.h"
#include "core/Game.h"
#include "core/Main.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/DragRotator.h"
#include "framework/FrameworkServices.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/View.h"
#include "levels/level16/Level16.h"
#include "levels/level16/Tutorial.h"
#include "levels/level16/TutorialAR.h"
#include "levels/level16/TutorialHud.h"
#include "tests/harness/SaveFile.h"

namespace fs = std::filesystem;

namespace level16test {

namespace {

fs::path MakeFolder() {
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("halvik-level16-" + std::to_string(device()));
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) return candidate;
    }
    return fs::temp_directory_path() / "halvik-level16";
}

constexpr float kDegToRad = 0.017453292f;

}  // namespace

void Level16Test::SetUp() {
    game::ResetGameState();
    engine::Log::SetEcho(false);
    folder = MakeFolder();
}

void Level16Test::TearDown() {
    EndRun();
    game::ResetGameState();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void Level16Test::StartRun(const std::function<void()>& configure) {
    EndRun();
    game::ResetGameState();
    h = std::make_unique<harness::Harness>();
    h->engine().platform.device.SetDataFolder(folder);
    game::RegisterGameComponents();
    logStart = engine::Log::Lines().size();
    if (!h->LoadScene("Start")) {
        std::string why;
        for (const std::string& line : Problems()) why += "\n  " + line;
        FAIL() << "the start-up scene did not load:" << why;
    }
    if (configure) configure();
    h->Frames(1);
    ASSERT_TRUE(h->RunUntil([] { return game::Main::instance && game::Main::instance->started; }, 5.0f))
        << "the start-up never finished";
}

void Level16Test::PlayLevel(const std::function<void()>& configure) {
    StartRun(configure);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game::Game::instance) << "no game session";
    game::Game::instance->GotoLevel(16);
    ASSERT_TRUE(
        h->RunUntil([this] { return level() && level()->state == game::Level::LevelState::Play; }, 15.0f))
        << "level 16 never started to play";
}

void Level16Test::PlayLevelWithoutTutorial() {
    StartRun();
    if (HasFatalFailure()) return;
    game::Game::instance->GotoLevel(16);
    ASSERT_TRUE(h->RunUntil([this] { return level() != nullptr; }, 10.0f)) << "level 16 never loaded";
    level()->dontShowTutorial = true;
    ASSERT_TRUE(h->RunUntil([this] { return level()->state == game::Level::LevelState::Play; }, 10.0f));
}

void Level16Test::EndRun() { h.reset(); }

game::Level16* Level16Test::level() const { return dynamic_cast<game::Level16*>(game::Level::instance); }
game::Tutorial* Level16Test::tutorial() const { return level() ? level()->tutorial.Get() : nullptr; }
game::TutorialAR* Level16Test::tutorialAr() const { return level() ? level()->tutorialAr.Get() : nullptr; }
game::TutorialHud* Level16Test::hud() const { return level() ? level()->tutorialHud.Get() : nullptr; }
game::Inventory* Level16Test::inventory() const { return game::Inventory::instance; }
game::GameCamera* Level16Test::rig() const { return game::GameCamera::instance; }

int Level16Test::OpenViewId() const {
    const game::View* open = level() ? level()->currentView.Get() : nullptr;
    return open ? open->id : -1;
}

bool Level16Test::Has(const std::string& itemType) const {
    return inventory() && inventory()->HaveItemOfType(itemType);
}

void Level16Test::Tap(const std::string& p) {
    std::optional<glm::vec2> point = TapPoint(p);
    // Nothing clear to tap: tap where it is anyway (a tap that must do nothing, say).
    if (!point) point = h->ScreenPointOf(p);
    ASSERT_TRUE(point) << p << " is not on the screen";
    h->TapAt(*point);
    h->Frames(1);
}

std::optional<glm::vec2> Level16Test::TapPoint(const std::string& p) const {
    engine::GameObject* object = Find(p);
    const engine::Camera* camera = engine::Camera::main();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!object || !camera || !physics) return std::nullopt;
    // The collider's centre first, then points around it: a player taps where the object shows
    // and the heads-up display (the item bar, the buttons) does not cover it.
    std::vector<glm::vec3> candidates{glm::vec3(0.0f)};
    glm::vec3 centre(0.0f), size(0.0f);
    if (const auto* box = object->GetComponent<engine::BoxCollider>()) {
        centre = box->center;
        size = box->size;
    } else if (const auto* collider = object->GetComponent<engine::Collider>()) {
        centre = collider->center;
    }
    for (float f : {0.3f, -0.3f})
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 offset(0.0f);
            offset[axis] = size[axis] * f;
            candidates.push_back(offset);
        }
    for (const glm::vec3& offset : candidates) {
        const glm::vec3 s = camera->WorldToScreenPoint(object->transform().TransformPoint(centre + offset));
        if (s.z <= 0.0f) continue;
        const glm::vec2 point(s.x, s.y);
        if (point.x < 0 || point.y < 0 || point.x > h->engine().screen.width() ||
            point.y > h->engine().screen.height())
            continue;
        if (game::FrameworkServices::IsPointerOverCanvasLayer(point)) continue;
        const engine::Ray ray = camera->ScreenPointToRay(point);
        const auto hit = physics->Raycast(ray.origin, ray.direction, camera->farClipPlane);
        if (hit && hit->gameObject == object) return point;
    }
    return std::nullopt;
}

bool Level16Test::InSight(const std::string& p) const { return TapPoint(p).has_value(); }

std::optional<glm::vec2> Level16Test::PressPoint(const std::string& p) const {
    if (auto point = TapPoint(p)) return point;
    return h->ScreenPointOf(p);
}

bool Level16Test::CentreReaches(const std::string& p) const {
    const auto point = h->ScreenPointOf(p);
    const engine::Camera* camera = engine::Camera::main();
    if (!point || !camera) return false;
    if (game::FrameworkServices::IsPointerOverCanvasLayer(*point)) return false;
    const engine::Ray ray = camera->ScreenPointToRay(*point);
    const auto hit =
        engine::PhysicsWorld::Current()->Raycast(ray.origin, ray.direction, camera->farClipPlane);
    return hit && hit->gameObject == Find(p);
}

void Level16Test::EnterView(const std::string& spotName) {
    // As a player would, look around until the spot's middle (where a play script taps) is
    // clear of whatever stands in front of it and of the heads-up display.
    const std::string spot = path::Spot(spotName);
    for (int turn = 0; turn < 30 && !CentreReaches(spot); ++turn) {
        h->Swipe({60.0f, 0.0f}, 0.05f);
        h->Wait(0.3f);
    }
    const bool seen = InSight(spot);
    Tap(spot);
    if (OpenViewId() < 0) {
        const auto* target = Get<game::Interactable>(spot);
        ADD_FAILURE() << "tapping " << spot << " opened no view (in sight " << seen << ", enabled "
                      << (target && target->isEnabled) << ", activated " << (target && target->isActivated)
                      << ", level locked " << (level() && level()->locked) << ")";
    }
    // The view's components come on after viewZoomTime (0.5 s); a player starts once the
    // camera has come to rest.
    h->Wait(0.6f);
    WaitForCamera();
}

void Level16Test::Back() {
    h->Back();
    h->Wait(0.6f);
    WaitForCamera();
}

void Level16Test::WaitForCamera() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    glm::vec3 last = camera->transform().position();
    for (int frame = 0; frame < 240; ++frame) {
        h->Frames(1);
        const glm::vec3 now = camera->transform().position();
        if (glm::distance(now, last) < 2e-4f) return;
        last = now;
    }
}

glm::vec2 Level16Test::ScreenOf(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return glm::vec2(0.0f);
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void Level16Test::DragSlider(const std::string& p, float share, float seconds) {
    auto* slider = Get<game::Slider>(p);
    ASSERT_TRUE(slider) << p << " has no slider";
    const auto from = PressPoint(p);
    ASSERT_TRUE(from) << p << " is not on the screen";
    // The screen direction of the slider's travel; the pointer moves along it until the
    // slider's target has reached the share (a travel toward the camera needs a long drag).
    engine::GameObject& object = slider->gameObject();
    const engine::Transform* parent = object.transform().parent();
    auto world = [parent](const glm::vec3& local) { return parent ? parent->TransformPoint(local) : local; };
    glm::vec2 direction = ScreenOf(world(slider->endPosition)) - ScreenOf(world(slider->startPosition));
    if (glm::length(direction) < 1e-3f) direction = glm::vec2(0.0f, -1.0f);
    direction = glm::normalize(direction);
    const bool forward = share > slider->progress;
    const glm::vec2 step = direction * (forward ? 1.0f : -1.0f) * 12.0f;
    engine::Input& input = h->engine().input;
    glm::vec2 at = *from;
    input.PointerMove(at);
    input.PointerDown(at);
    h->Frames(1);
    const int minimumFrames = std::max(10, static_cast<int>(seconds * 60.0f * 0.5f));
    for (int frame = 0; frame < 900; ++frame) {
        if (frame >= minimumFrames && (forward ? slider->progress >= share : slider->progress <= share))
            break;
        if (forward ? slider->progress < share : slider->progress > share) at += step;
        input.PointerMove(at);
        h->Frames(1);
    }
    input.PointerUp(at);
    h->Frames(1);
}

void Level16Test::TurnRotator(const std::string& p, float angle) {
    auto* rotator = Get<game::Rotator>(p);
    ASSERT_TRUE(rotator) << p << " has no rotator";
    const auto press = PressPoint(p);
    ASSERT_TRUE(press) << p << " is not on the screen";
    const glm::vec2 centre = ScreenOf(rotator->transform().position());
    engine::Input& input = h->engine().input;
    input.PointerMove(*press);
    input.PointerDown(*press);
    h->Frames(1);
    // Circle from where the press was, so the first step carries no jump.
    const glm::vec2 offset = *press - centre;
    float a = glm::length(offset) > 1.0f ? std::atan2(offset.y, offset.x) : 0.0f;
    const float radius = 160.0f;
    // Counter-clockwise motion raises the target, clockwise lowers it.
    const float step = (angle > rotator->targetAngle ? 6.0f : -6.0f) * kDegToRad;
    for (int frame = 0; frame < 600; ++frame) {
        if (step > 0 ? rotator->targetAngle >= angle : rotator->targetAngle <= angle) break;
        a += step;
        input.PointerMove(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
        h->Frames(1);
    }
    input.PointerUp(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    h->Frames(1);
}

void Level16Test::DragRotator(const std::string& p, float angle) {
    auto* rotator = Get<game::DragRotator>(p);
    ASSERT_TRUE(rotator) << p << " has no drag rotator";
    const auto press = PressPoint(p);
    ASSERT_TRUE(press) << p << " is not on the screen";
    engine::Input& input = h->engine().input;
    glm::vec2 at = *press;
    input.PointerMove(at);
    input.PointerDown(at);
    h->Frames(1);
    const float sign = angle > rotator->targetAngle ? 1.0f : -1.0f;
    const glm::vec2 step =
        rotator->xToY >= 0.5f ? glm::vec2(0.0f, 6.0f * sign) : glm::vec2(6.0f * sign, 0.0f);
    for (int frame = 0; frame < 600; ++frame) {
        if (sign > 0 ? rotator->targetAngle >= angle : rotator->targetAngle <= angle) break;
        at += step;
        input.PointerMove(at);
        h->Frames(1);
    }
    input.PointerUp(at);
    h->Frames(1);
}

bool Level16Test::Drop(const std::string& itemType, const std::string& targetPath) {
    const auto point = PressPoint(targetPath);
    if (!point || !inventory()) {
        ADD_FAILURE() << "cannot drop " << itemType << " on " << targetPath;
        return false;
    }
    const bool used = inventory()->DropItem(itemType, *point);
    h->Frames(1);
    return used;
}

bool Level16Test::SwipeUntil(float dx, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        h->Swipe({dx, 0.0f}, 0.05f);
    }
    return done();
}

// ---- the road ----------------------------------------------------------------------------

namespace {
bool TutorialRunning(const game::Tutorial* t) { return t && t->active; }
}  // namespace

void Level16Test::TakePaintingGear() {
    if (TutorialRunning(tutorial())) Wait(2.1f);
    EnterView("PaintingSpot");
    ASSERT_EQ(OpenViewId(), 9);
    DragSlider(path::PaintingSlider, 0.5f);
    Wait(0.8f);
    Tap(path::GearPickup);
    ASSERT_TRUE(Has("Gear16"));
    Wait(0.8f);
    Back();
    ASSERT_EQ(OpenViewId(), -1);
}

void Level16Test::PlaceAndTurnGear() {
    Wait(0.8f);
    if (TutorialRunning(tutorial()) && tutorial()->currentStep == game::Tutorial::SWIPE_TO_LOOK) {
        ASSERT_TRUE(
            SwipeUntil(60.0f, [this] { return tutorial()->currentStep != game::Tutorial::SWIPE_TO_LOOK; }));
        Wait(0.8f);
    }
    EnterView("MachineSpot");
    ASSERT_EQ(OpenViewId(), 6);
    ASSERT_TRUE(Drop("Gear16", path::GearTarget));
    Wait(0.8f);
    TurnRotator(path::GearRotator, 0.31f * 360.0f);
    Wait(3.6f);
}

void Level16Test::PullLeverAndWatchWings() {
    DragRotator(path::Lever, -0.7f * 60.0f);
    Wait(8.6f);
    ASSERT_EQ(OpenViewId(), -1) << "the wings' cut-scene should have ended in the room";
}

void Level16Test::SearchDesk() {
    EnterView("DeskSpot");
    ASSERT_EQ(OpenViewId(), 0);
    DragSlider(path::Drawer, 0.7f);
    Wait(0.6f);
    Tap(path::CageKeyPickup);
    ASSERT_TRUE(Has("CageKey16"));
    Tap(path::KettleLidTap);
    Wait(0.3f);
    if (Find(path::KettleGem)) Tap(path::KettleGem);
    Tap(path::InkwellTap);
    Back();
}

void Level16Test::FreeDoll() {
    EnterView("DollCageSpot");
    ASSERT_EQ(OpenViewId(), 2);
    Wait(0.8f);
    ASSERT_TRUE(Drop("CageKey16", path::CageKeyTarget));
    Wait(0.8f);
    Tap(path::CageKeyTap);
    Wait(0.4f);
    DragRotator(path::GlassDoor, -0.5f * 100.0f);
    Wait(0.3f);
    Tap(path::DollPickup);
    ASSERT_TRUE(Has("Doll16"));
    Back();
}

void Level16Test::OpenBook() {
    EnterView("DeskSpot");
    Tap(path::BookLatchTap);
    Wait(0.3f);
    DragRotator(path::BookCover1, -0.6f * 170.0f);
    Wait(0.2f);
    DragRotator(path::BookCover2, -0.6f * 170.0f);
    Wait(0.2f);
    Tap(path::WindingKeyPickup);
    ASSERT_TRUE(Has("Bolt16"));
    Back();
}

void Level16Test::WindDoll() {
    EnterView("BlueWindowSpot");
    ASSERT_EQ(OpenViewId(), 1);
    TurnRotator(path::Hook, -0.4f * 90.0f);
    Wait(0.8f);
    DragRotator(path::Lid, -0.6f * 110.0f);
    Wait(1.4f);
    Wait(1.0f);
    ASSERT_TRUE(Drop("Doll16", path::DollTarget));
    Wait(1.2f);
    ASSERT_TRUE(Drop("Bolt16", path::WindingKeyTarget));
    Wait(1.3f);
    TurnRotator(path::WindingKeyRotator, -0.85f * 360.0f);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 4; }, 3.0f)) << "the door knob view never opened";
    Wait(3.2f);
}

void Level16Test::TurnKnob() {
    TurnRotator(path::KnobRotator, 0.85f * 90.0f);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 5; }, 2.0f)) << "the main door view never opened";
    Wait(1.4f);
}

void Level16Test::OpenMainDoor() {
    Tap(path::DoorTap);
    Wait(0.7f);
}

void Level16Test::TakeRedGem() {
    EnterView("NookSpot");
    Tap(path::ObstacleTap);
    Wait(0.3f);
    if (Find(path::NookGem)) Tap(path::NookGem);
    Back();
}

void Level16Test::TakeScroll() {
    EnterView("ShelfSpot");
    if (Find(path::Scroll16)) Tap(path::Scroll16);
    Back();
}

void Level16Test::PlayToTheEnd() {
    TakePaintingGear();
    PlaceAndTurnGear();
    PullLeverAndWatchWings();
    TakeRedGem();
    TakeScroll();
    SearchDesk();
    FreeDoll();
    OpenBook();
    WindDoll();
    TurnKnob();
    OpenMainDoor();
    Tap(path::ExitSpot);
    ASSERT_TRUE(WaitUntil(
        [] { return game::Main::instance && game::Main::instance->sceneToLoad == "Level14"; }, 20.0f))
        << "the next level was never requested";
}

size_t Level16Test::SoundCount(const std::string& group) const {
    return h->engine().audio.Recorder().Count(engine::AudioEvent::Kind::Play, group);
}

std::vector<std::string> Level16Test::AnalyticsNames() const {
    std::vector<std::string> names;
    for (const auto& e : h->engine().platform.analytics.events()) names.push_back(e.name);
    return names;
}

bool Level16Test::AnalyticsSent(const std::string& name) const { return AnalyticsCount(name) > 0; }

int Level16Test::AnalyticsCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : h->engine().platform.analytics.events())
        if (e.name == name) ++n;
    return n;
}

std::optional<game::GameData> Level16Test::SavedRecord() const { return harness::ReadSaveFile(folder); }

bool Level16Test::LogHas(const std::string& text) const { return engine::Log::Contains(text); }

std::vector<std::string> Level16Test::Problems() const {
    std::vector<std::string> out;
    const auto& lines = engine::Log::Lines();
    for (size_t i = std::min(logStart, lines.size()); i < lines.size(); ++i)
        // The scene of the level played next is not there yet; that is not this level's.
        if (lines[i].level != engine::LogLevel::Info && lines[i].text.find("Level14") == std::string::npos)
            out.push_back(lines[i].text);
    return out;
}

}  // namespace level16test
