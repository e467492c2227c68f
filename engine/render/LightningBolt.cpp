/*
 * Draws a jagged line between two ends in two stages: Roll picks random sideways offsets, and
 * Refresh lays them along the ends as they are now. Since the offsets hold no positions, a static
 * bolt follows moving ends without a new roll. Play runs both stages at once, and LateUpdate
 * repeats the second each frame while the bolt plays, rolling first when a dynamic bolt is due.
 */
#include "engine/render/LightningBolt.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Far more joints than any arc shows; a larger count in the data is a typing slip.
constexpr int kMaxSegments = 256;

}  // namespace

glm::vec3 LightningBolt::StartPoint() const {
    if (const GameObject* o = startObject.Get()) return o->transform().position();
    return transform().TransformPoint(start);
}

glm::vec3 LightningBolt::EndPoint() const {
    if (const GameObject* o = endObject.Get()) return o->transform().position();
    return transform().TransformPoint(end);
}

void LightningBolt::Play() {
    playing = true;
    Roll();
    Refresh();
}

void LightningBolt::Stop() {
    playing = false;
    joints.clear();
}

void LightningBolt::SetDynamic(bool dynamic) {
    SetAnimationType(dynamic ? LightningAnimationType::Dynamic : LightningAnimationType::Static);
}

void LightningBolt::Roll() {
    // Seeded on the first roll only, so a later Play carries on the random sequence instead of
    // repeating the first shape. A seed changed after that has no effect.
    if (!seeded) {
        random.Seed(seed);
        seeded = true;
    }
    const int count = std::clamp(segments, 1, kMaxSegments);
    // One more joint than segments: a count of 1 leaves just the two ends, a straight line.
    offsets.assign(static_cast<size_t>(count) + 1, glm::vec2(0.0f));
    // The ends stay on their objects; only the joints between them wander.
    for (int i = 1; i < count; ++i)
        offsets[static_cast<size_t>(i)] = {random.Range(-jitter, jitter), random.Range(-jitter, jitter)};
    sinceRoll = 0.0f;
    ++shapes;
}

void LightningBolt::Refresh() {
    joints.clear();
    if (!playing || offsets.size() < 2) return;
    const glm::vec3 a = StartPoint();
    const glm::vec3 b = EndPoint();
    const glm::vec3 along = b - a;
    glm::vec3 side = glm::cross(along, glm::vec3(0.0f, 1.0f, 0.0f));
    // An arc parallel to the y axis gives a zero cross product, so the x axis stands in to find a
    // sideways direction.
    if (glm::dot(side, side) < 1e-10f) side = glm::cross(along, glm::vec3(1.0f, 0.0f, 0.0f));
    // Ends that meet make no arc to draw, but the bolt keeps playing until they part.
    const bool sideways = glm::dot(side, side) >= 1e-10f;
    const glm::vec3 s = sideways ? glm::normalize(side) : glm::vec3(0.0f);
    const glm::vec3 o = sideways ? glm::normalize(glm::cross(along, s)) : glm::vec3(0.0f);
    const size_t n = offsets.size() - 1;
    joints.reserve(n + 1);
    for (size_t i = 0; i <= n; ++i)
        joints.push_back(a + along * (static_cast<float>(i) / static_cast<float>(n)) + s * offsets[i].x +
                         o * offsets[i].y);
}

void LightningBolt::Start() {
    // A bolt already played by a script before Start keeps its shape, as a second Play would roll
    // another.
    if (playOnAwake && !playing) Play();
}

void LightningBolt::LateUpdate() {
    if (!playing) return;
    sinceRoll += Time::Current().deltaTime;
    // Roll sets the timer back to zero, so a long frame gives one new shape, not several. An
    // interval of zero or below rolls every frame.
    if (animationType == LightningAnimationType::Dynamic && sinceRoll >= std::max(refreshInterval, 0.0f))
        Roll();
    Refresh();
}

}  // namespace engine
