/*
 * Plays a finger on the screen: gestures find objects by path, turn them into screen points and
 * send pointer events through the harness, running frames so that the game reacts. The slider and
 * rotator drags steer by feedback, reading the progress or target angle again before each move.
 * Their result says whether the gesture could be made, with `why` filled in if not; it does not
 * promise that the goal was reached, which the caller has to check. Dropping an item also listens
 * for the game's own drop event to learn the outcome.
 */
#include "tests/harness/Gestures.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/DragRotator.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/SliderBase.h"
#include "framework/View.h"

namespace harness {

namespace {

constexpr float kDegToRad = 0.017453292f;

std::optional<glm::vec2> ScreenOf(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    // A point at or behind the camera has no usable screen position.
    if (s.z <= 0.0f) return std::nullopt;
    return glm::vec2(s.x, s.y);
}

// Where a press on the object goes, or why there is none.
std::optional<glm::vec2> PressPoint(Harness& h, const std::string& path, std::string& why) {
    engine::GameObject* object = h.Find(path);
    if (!object) {
        why = path + " not found";
        return std::nullopt;
    }
    // A reachable point is taken wherever on the object it lies. The centre is looked at only to
    // explain a failure, and `why` is left alone on success.
    if (auto point = h.TapPointOf(*object)) return point;
    const auto centre = h.ScreenPointOf(*object);
    why = centre ? h.ReachProblem(path, *centre).value_or(path + " cannot be reached")
                 : path + " is not in front of the camera";
    return std::nullopt;
}

// The pointer is moved before it is pressed, so the press does not also arrive as a jump. The
// frame run here, as in Move and Up, lets the game handle each event before the next one.
void Down(Harness& h, glm::vec2 at) {
    h.engine().input.PointerMove(at);
    h.engine().input.PointerDown(at);
    h.Frames(1);
}

void Move(Harness& h, glm::vec2 to) {
    h.engine().input.PointerMove(to);
    h.Frames(1);
}

void Up(Harness& h, glm::vec2 at) {
    h.engine().input.PointerUp(at);
    h.Frames(1);
}

// Watches the end of one item's drop.
class DropWatch {
public:
    explicit DropWatch(game::InventoryItem* watched) : item(watched) {
        // The subscription is made with `this`, so the watch has to stay at one address while it
        // listens.
        subscription = game::EventManager::OnInventoryEvent.Subscribe(this, &DropWatch::OnInventoryEvent);
    }
    void OnInventoryEvent(game::EventManager::InventoryEventType type, game::InventoryItem* dropped) {
        // Only the first drop of the watched item counts. The outcome is copied at once because
        // the item may be gone by the time it is asked for; `item` itself is only compared, not
        // read through.
        if (type != game::EventManager::InventoryEventType::Drop || dropped != item || done) return;
        done = true;
        used = dropped->lastDropUsed;
    }
    game::InventoryItem* item;
    bool done = false;
    bool used = false;

private:
    game::EventSubscription subscription;
};

}  // namespace

bool Gestures::LookFor(Harness& h, const std::string& path, glm::vec2 delta, int limit) {
    // The look comes before the limit test, so a limit of 2 means three looks with two swipes
    // between them, and a limit of 0 still looks once.
    for (int i = 0;; ++i) {
        if (const engine::GameObject* object = h.Find(path); object && h.TapPointOf(*object)) return true;
        if (i >= limit) return false;
        h.Swipe(delta, 0.05f);
        h.Wait(0.3f);
    }
}

bool Gestures::EnterView(Harness& h, const std::string& spotPath, std::string& why) {
    // As a player would, look around until the spot's middle is clear of whatever stands in
    // front of it and of the heads-up display.
    auto centreReaches = [&] {
        const engine::GameObject* spot = h.Find(spotPath);
        const auto point = spot ? h.ScreenPointOf(*spot) : std::nullopt;
        return point && h.Reaches(*spot, *point);
    };
    // After 30 turns without a clear centre the code goes on anyway: PressPoint may still find
    // another part of the spot to tap, or else says what is in the way.
    for (int turn = 0; turn < 30 && !centreReaches(); ++turn) {
        h.Swipe({60.0f, 0.0f}, 0.05f);
        h.Wait(0.3f);
    }
    const auto point = PressPoint(h, spotPath, why);
    if (!point) return false;
    h.TapAt(*point);
    h.Frames(1);
    game::Level* level = game::Level::instance;
    if (!level || !level->currentView) {
        why = "tapping " + spotPath + " opened no view";
        return false;
    }
    // The view's components come on after its zoom time; a player starts once the camera has
    // come to rest.
    h.Wait(0.6f);
    WaitForCamera(h);
    return true;
}

void Gestures::WaitForCamera(Harness& h) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    glm::vec3 last = camera->transform().position();
    // Rest means moving less than 0.0002 units in one frame; turning on the spot is not noticed. A
    // camera that has not set off yet also counts as resting, so EnterView and Back let 0.6
    // seconds pass before calling this. After 240 frames it gives up silently.
    for (int frame = 0; frame < 240; ++frame) {
        h.Frames(1);
        // The main camera is fetched again because it may change or vanish during a frame.
        camera = engine::Camera::main();
        if (!camera) return;
        const glm::vec3 now = camera->transform().position();
        if (glm::distance(now, last) < 2e-4f) return;
        last = now;
    }
}

void Gestures::Back(Harness& h) {
    h.Back();
    h.Wait(0.6f);
    WaitForCamera(h);
}

bool Gestures::DragSlider(Harness& h, const std::string& path, float share, float seconds, std::string& why) {
    engine::GameObject* object = h.Find(path);
    auto* slider = object ? object->GetComponent<game::SliderBase>() : nullptr;
    if (!slider) {
        why = path + " has no slider";
        return false;
    }
    const auto from = PressPoint(h, path, why);
    if (!from) return false;
    // The screen direction of the slider's travel; the pointer moves along it until the
    // slider's target has reached the share (a travel toward the camera needs a long drag).
    const engine::Transform* parent = object->transform().parent();
    // The slider's end positions are local to its parent; without a parent they are world
    // positions already.
    auto world = [parent](const glm::vec3& local) { return parent ? parent->TransformPoint(local) : local; };
    const auto a = ScreenOf(world(slider->startPosition));
    const auto b = ScreenOf(world(slider->endPosition));
    glm::vec2 direction = a && b ? *b - *a : glm::vec2(0.0f);
    // If an end is behind the camera, or both fall on nearly the same pixel, there is no direction
    // to normalize, so the drag goes along (0, -1) instead.
    if (glm::length(direction) < 1e-3f) direction = glm::vec2(0.0f, -1.0f);
    direction = glm::normalize(direction);
    const bool forward = share > slider->progress;
    // The pointer goes 12 pixels a frame, backwards along the travel when the share is not above
    // the current progress.
    const glm::vec2 step = direction * (forward ? 1.0f : -1.0f) * 12.0f;
    glm::vec2 at = *from;
    Down(h, at);
    // At least half of `seconds` is spent dragging, counted at 60 frames a second: 1 second gives
    // 30 frames, while 0.1 gives 3 and is raised to 10.
    const int minimumFrames = std::max(10, static_cast<int>(seconds * 60.0f * 0.5f));
    // The game may destroy what is dragged (a latch pulled out and thrown away): the drag ends
    // there, as a finger would find nothing left under it.
    const engine::Ref<game::SliderBase> held(slider);
    for (int frame = 0; frame < 900 && (slider = held.Get()); ++frame) {
        if (frame >= minimumFrames && (forward ? slider->progress >= share : slider->progress <= share))
            break;
        // Once the share is reached the pointer holds still for the remaining frames, and sets off
        // again if the progress slips back.
        if (forward ? slider->progress < share : slider->progress > share) at += step;
        Move(h, at);
    }
    // The release is sent even when the slider is gone, so that no press is left hanging for the
    // next gesture.
    Up(h, at);
    return true;
}

bool Gestures::TurnRotator(Harness& h, const std::string& path, float angle, std::string& why) {
    engine::GameObject* object = h.Find(path);
    auto* rotator = object ? object->GetComponent<game::Rotator>() : nullptr;
    if (!rotator) {
        why = path + " has no rotator";
        return false;
    }
    const auto press = PressPoint(h, path, why);
    if (!press) return false;
    // If the pivot cannot be projected, the press point serves as the centre, and the circle then
    // starts at angle 0.
    const glm::vec2 centre = ScreenOf(rotator->transform().position()).value_or(*press);
    Down(h, *press);
    // Circle from where the press was, so the first step carries no jump.
    const glm::vec2 offset = *press - centre;
    // Within a pixel of the centre the bearing would be mostly rounding noise, so 0 is used.
    float a = glm::length(offset) > 1.0f ? std::atan2(offset.y, offset.x) : 0.0f;
    const float radius = 160.0f;
    // Counter-clockwise motion raises the target, clockwise lowers it.
    const float step = (angle > rotator->targetAngle ? 6.0f : -6.0f) * kDegToRad;
    const engine::Ref<game::Rotator> held(rotator);
    for (int frame = 0; frame < 600 && (rotator = held.Get()); ++frame) {
        // Tested before each move, so a rotator already at the angle is not circled at all. The
        // goal may be passed by up to one step's turn.
        if (step > 0 ? rotator->targetAngle >= angle : rotator->targetAngle <= angle) break;
        a += step;
        Move(h, centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    Up(h, centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    return true;
}

bool Gestures::DragRotator(Harness& h, const std::string& path, float angle, std::string& why) {
    engine::GameObject* object = h.Find(path);
    auto* rotator = object ? object->GetComponent<game::DragRotator>() : nullptr;
    if (!rotator) {
        why = path + " has no drag rotator";
        return false;
    }
    const auto press = PressPoint(h, path, why);
    if (!press) return false;
    glm::vec2 at = *press;
    Down(h, at);
    const float sign = angle > rotator->targetAngle ? 1.0f : -1.0f;
    const glm::vec2 step =
        rotator->xToY >= 0.5f ? glm::vec2(0.0f, 6.0f * sign) : glm::vec2(6.0f * sign, 0.0f);
    const engine::Ref<game::DragRotator> held(rotator);
    for (int frame = 0; frame < 600 && (rotator = held.Get()); ++frame) {
        if (sign > 0 ? rotator->targetAngle >= angle : rotator->targetAngle <= angle) break;
        at += step;
        Move(h, at);
    }
    Up(h, at);
    return true;
}

std::optional<glm::vec2> Gestures::DropPoint(Harness& h, const std::string& path) {
    const engine::GameObject* object = h.Find(path);
    if (!object) return std::nullopt;
    if (auto point = h.TapPointOf(*object)) return point;
    // A target that is covered and could not be tapped can still be aimed at, by its centre.
    // Nothing is returned if it is missing or not in front of the camera.
    return h.ScreenPointOf(*object);
}

std::optional<bool> Gestures::DropItem(Harness& h, const std::string& itemType, const Aim& aim,
                                       std::string& why) {
    game::Inventory* bar = game::Inventory::instance;
    game::InventoryItem* item = bar ? bar->GetItemOfType(itemType) : nullptr;
    if (!item) {
        why = bar ? "the inventory holds no " + itemType : "no inventory";
        return std::nullopt;
    }
    engine::Ref<game::InventoryItem> held(item);
    // An item still flying in (or gliding back) cannot be picked up yet.
    if (!h.RunUntil([&] { return !held || held->canDrag; }, 3.0f) || !held) {
        why = itemType + " cannot be picked up";
        return std::nullopt;
    }
    glm::vec2 from(0.0f);
    if (const engine::Image* picture = held->image.Get())
        from = engine::RectTransform::Of(picture->gameObject()).screenRect().center();
    else
        from = glm::vec2(held->transform().position());
    // Listening starts before the press, so that even a drop that ends at once is caught.
    DropWatch watch(held.Get());
    Down(h, from);
    // Half a second from the bar to the target, the target looked at afresh on every frame.
    const int steps = std::max(1, static_cast<int>(std::lround(0.5f / engine::Engine::kHeadlessStep)));
    glm::vec2 at = from;
    std::optional<glm::vec2> target;
    for (int i = 1; i <= steps; ++i) {
        // If the target drops out of sight the last point seen is kept; until it is first seen the
        // pointer stays at the bar.
        if (auto seen = aim()) target = seen;
        // The path is always measured from the start to the newest target, so it bends with a
        // moving one: move 15 of 30 is halfway, and move 30 lands on it.
        if (target) at = from + (*target - from) * (static_cast<float>(i) / static_cast<float>(steps));
        Move(h, at);
    }
    // The last move ran a frame in which the target may have shifted, so the aim is taken once
    // more for the release.
    const std::optional<glm::vec2> last = aim();
    if (last) at = *last;
    h.engine().input.PointerMove(at);
    Up(h, at);
    if (!h.RunUntil([&] { return watch.done; }, 5.0f)) {
        why = "the drop of " + itemType + " never ended";
        return std::nullopt;
    }
    // Reported only after the drop has ended, so the item is no longer being dragged when the
    // caller gets the failure. An empty result means the drop could not be made as asked; false
    // means it was made but the item was not used.
    if (!last) {
        why = "the target of " + itemType + " was not on the screen when the pointer let go";
        return std::nullopt;
    }
    return watch.used;
}

std::optional<bool> Gestures::DropItem(Harness& h, const std::string& itemType, glm::vec2 to,
                                       std::string& why) {
    return DropItem(
        h, itemType, [to]() -> std::optional<glm::vec2> { return to; }, why);
}

std::optional<bool> Gestures::DropItemOn(Harness& h, const std::string& itemType, const std::string& path,
                                         std::string& why) {
    // Checked before anything is pressed, so a wrong path is named as such and the item stays in
    // the bar.
    if (!h.Find(path)) {
        why = path + " not found";
        return std::nullopt;
    }
    return DropItem(
        h, itemType, [&h, &path] { return DropPoint(h, path); }, why);
}

bool Gestures::SwipeUntil(Harness& h, float dx, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        h.Swipe({dx, 0.0f}, 0.05f);
    }
    // One more look after the last swipe, which may be the one that did it.
    return done();
}

size_t Gestures::SoundCount(Harness& h, const std::string& group) {
    // This counts all plays recorded so far; to test a single action, compare the count before and
    // after it.
    return h.engine().audio.Recorder().Count(engine::AudioEvent::Kind::Play, group);
}

std::vector<std::string> Gestures::AnalyticsNames(Harness& h) {
    std::vector<std::string> names;
    for (const auto& e : h.engine().platform.analytics.events()) names.push_back(e.name);
    return names;
}

int Gestures::AnalyticsCount(Harness& h, const std::string& name) {
    int n = 0;
    for (const auto& e : h.engine().platform.analytics.events())
        if (e.name == name) ++n;
    return n;
}

std::vector<std::string> Gestures::Problems(size_t from) {
    std::vector<std::string> out;
    const auto& lines = engine::Log::Lines();
    // `from` is a line count noted earlier, so only later lines are looked at. The clamp covers a
    // log cleared since: from 12 with 5 lines left gives an empty list.
    for (size_t i = std::min(from, lines.size()); i < lines.size(); ++i)
        if (lines[i].level != engine::LogLevel::Info) out.push_back(lines[i].text);
    return out;
}

}  // namespace harness
