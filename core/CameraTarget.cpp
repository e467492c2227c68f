/*
 * Turns a pose's eye-to-target vector into heading, downward tilt and distance and back again, and
 * reports poses this form cannot hold. Upward tilt is dropped on the way in, so the round trip
 * keeps only level and downward views.
 */
#include "core/CameraTarget.h"

#include <cmath>

#include "engine/log/Log.h"

namespace game {
namespace {

constexpr float kMinDistance = 0.0001f;
// Below this share of its length left in the horizontal plane a view has no usable heading.
constexpr float kStraightDownShare = 0.001f;

}  // namespace

// For (0, -3, 4) the distance is 5, the yaw 0 and the pitch asin(0.6), about 0.64. For (0, 3, 4)
// the sine is clamped to 0, so GetVector gives back (0, 0, 5).
YawPitchDist YawPitchDist::FromVector(const engine::Vec3& viewing) {
    YawPitchDist result;
    result.distance = glm::length(viewing);
    result.yaw_rad = std::atan2(viewing.x, viewing.z);
    // Clamp01 also turns the 0 / 0 of a zero vector into 0.
    result.pitch_rad = std::asin(engine::Clamp01(-viewing.y / result.distance));
    return result;
}

engine::Vec3 YawPitchDist::GetVector() const {
    const engine::Vec3 pitched =
        engine::RotateAxisAngle(engine::Vec3(0, 0, 1), engine::Vec3(1, 0, 0), pitch_rad);
    return engine::RotateAxisAngle(pitched, engine::Vec3(0, 1, 0), yaw_rad) * distance;
}

bool CameraTarget::Valid() const { return glm::distance(eyePosition, lookTarget) > kMinDistance; }

YawPitchDist CameraTarget::GetYawPitchDist() const {
    return YawPitchDist::FromVector(lookTarget - eyePosition);
}

std::vector<std::string> CameraTarget::Problems() const {
    std::vector<std::string> problems;
    // Coinciding points end the check here, since the direction tests below mean nothing without a
    // length.
    if (!Valid()) {
        problems.push_back("eye and look-at point coincide, so the pose has no direction");
        return problems;
    }
    const engine::Vec3 f = lookTarget - eyePosition;
    const float length = glm::length(f);
    if (f.y > kMinDistance)
        problems.push_back(
            "looks upward; the camera holds it level, so the eye will not be where it was placed");
    // Measured against the length: for a view 10 units long, a horizontal part under 0.01 counts
    // as none.
    if (std::hypot(f.x, f.z) < kStraightDownShare * length)
        problems.push_back("looks straight down, so its heading is undefined");
    return problems;
}

bool CameraTarget::Validate(const std::string& where) const {
    const std::vector<std::string> problems = Problems();
    for (const std::string& problem : problems) engine::Log::Warning(where + ": camera pose " + problem);
    return problems.empty();
}

}  // namespace game
