/*
 * Queues injected events and, once per frame, folds them into one state: the finger list, the
 * primary pointer with its press and release edges, and the wheel sum. Injection only appends to
 * the queue, so nothing read from the state changes until ApplyQueued runs through BeginFrame. The
 * gesture helpers then work on pointers into the finger list, which hold only until the next frame
 * adds or removes fingers.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::PointerDown(glm::vec2 screen) { queued.push_back({Event::Down, kMouseFinger, screen, 0}); }
void Input::PointerMove(glm::vec2 screen) { queued.push_back({Event::Move, kMouseFinger, screen, 0}); }
void Input::PointerUp(glm::vec2 screen) { queued.push_back({Event::Up, kMouseFinger, screen, 0}); }
void Input::FingerDown(int id, glm::vec2 screen) { queued.push_back({Event::Down, id, screen, 0}); }
void Input::FingerMove(int id, glm::vec2 screen) { queued.push_back({Event::Move, id, screen, 0}); }
void Input::FingerUp(int id) { queued.push_back({Event::Up, id, {}, 0}); }
void Input::Wheel(float delta) { queued.push_back({Event::Wheel, 0, {}, delta}); }

Finger* Input::FindFinger(int id) {
    for (Finger& f : fingerList)
        if (f.id == id) return &f;
    return nullptr;
}

// Previous positions are saved before any event is applied, so a delta covers the whole frame: a
// pointer at x 10 that moves to 12 and then 15 reports 5.
void Input::ApplyQueued(float dt) {
    pressedThisFrame = releasedThisFrame = false;
    wheel = 0.0f;
    lastPointer = pointer;
    for (Finger& f : fingerList) {
        f.lastScreenPosition = f.screenPosition;
        // Ageing comes before the events, so a finger added below still has age 0 when BeginFrame
        // looks for new fingers to set startedOverGui.
        f.age += dt;
    }
    // A release and a press in the same frame are both reported; a press after a release
    // waits for the next frame so components see each edge.
    std::vector<Event> later;
    bool releasedNow = false;
    for (const Event& e : queued) {
        switch (e.kind) {
            case Event::Down: {
                if (releasedNow) {
                    later.push_back(e);
                    break;
                }
                if (!FindFinger(e.id)) {
                    Finger f;
                    f.id = e.id;
                    f.screenPosition = f.lastScreenPosition = f.startScreenPosition = e.position;
                    f.isMouse = e.id == kMouseFinger;
                    fingerList.push_back(f);
                }
                // Only a press made while no finger is primary takes the pointer; further fingers
                // just join the list. Setting lastPointer as well keeps the jump to the new touch
                // out of the delta.
                if (!primaryFinger) {
                    primaryFinger = e.id;
                    pointer = lastPointer = e.position;
                    held = true;
                    pressedThisFrame = true;
                }
                break;
            }
            case Event::Move: {
                if (Finger* f = FindFinger(e.id)) f->screenPosition = e.position;
                if ((primaryFinger && *primaryFinger == e.id) || (!primaryFinger && e.id == kMouseFinger)) {
                    pointer = e.position;
                    if (!primaryFinger) lastPointer = pointer;  // hovering: no delta
                }
                break;
            }
            case Event::Up: {
                Finger* f = FindFinger(e.id);
                if (f && e.id == kMouseFinger) f->screenPosition = e.position;
                if (primaryFinger && *primaryFinger == e.id) {
                    // FingerUp queues no position, so after a touch ends the pointer stays where
                    // it last was; only the mouse brings a release position.
                    if (e.id == kMouseFinger) pointer = e.position;
                    // Fingers still down do not inherit the pointer; it waits for a later Down.
                    primaryFinger.reset();
                    held = false;
                    releasedThisFrame = true;
                    releasedNow = true;
                }
                std::erase_if(fingerList, [&](const Finger& x) { return x.id == e.id; });
                break;
            }
            case Event::Wheel:
                wheel += e.value;
                break;
        }
    }
    queued = std::move(later);
}

std::vector<const Finger*> Input::GetFingers(bool ignoreStartedOverGui, bool ignoreIsOverGui,
                                             int requiredCount) const {
    std::vector<const Finger*> result;
    for (const Finger& f : fingerList) {
        if (ignoreStartedOverGui && f.startedOverGui) continue;
        if (ignoreIsOverGui && f.isOverGui) continue;
        result.push_back(&f);
    }
    // The count is checked after the GUI filters and must match exactly: three remaining fingers
    // with a requiredCount of 2 give an empty list. Zero or less accepts any number.
    if (requiredCount > 0 && static_cast<int>(result.size()) != requiredCount) result.clear();
    return result;
}

glm::vec2 Input::ScreenDelta(const std::vector<const Finger*>& fingers) {
    if (fingers.empty()) return glm::vec2(0.0f);
    glm::vec2 sum(0.0f);
    for (const Finger* f : fingers) sum += f->ScreenDelta();
    return sum / static_cast<float>(fingers.size());
}

namespace {
// Average distance of the fingers from their centre, now or the previous frame.
float Spread(const std::vector<const Finger*>& fingers, bool previous) {
    // Needs a non-empty list, since it divides by the size. Fingers at x 0 and 10 have their
    // centre at 5 and a spread of 5.
    glm::vec2 centre(0.0f);
    for (const Finger* f : fingers) centre += previous ? f->lastScreenPosition : f->screenPosition;
    centre /= static_cast<float>(fingers.size());
    float total = 0.0f;
    for (const Finger* f : fingers)
        total += glm::distance(previous ? f->lastScreenPosition : f->screenPosition, centre);
    return total / static_cast<float>(fingers.size());
}

float WheelScale(float wheel, float sensitivity) {
    if (wheel == 0.0f || sensitivity == 0.0f) return 1.0f;
    // One wheel notch up spreads the fingers by the sensitivity.
    return wheel > 0 ? 1.0f + wheel * sensitivity : 1.0f / (1.0f - wheel * sensitivity);
}
}  // namespace

float Input::PinchScale(const std::vector<const Finger*>& fingers, float wheelSensitivity) const {
    float scale = WheelScale(wheel, wheelSensitivity);
    if (fingers.size() >= 2) {
        const float before = Spread(fingers, true), now = Spread(fingers, false);
        // Fingers on the same spot have no spread to compare, so only the wheel counts then. A
        // spread going from 5 to 10 doubles the scale.
        if (before > 0.0f && now > 0.0f) scale *= now / before;
    }
    return scale;
}

float Input::PinchRatio(const std::vector<const Finger*>& fingers, float wheelSensitivity) const {
    const float scale = PinchScale(fingers, wheelSensitivity);
    // A negative sensitivity can push the scale to zero or below; the ratio then falls back to 1.
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

}  // namespace engine
