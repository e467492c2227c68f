#pragma once
// A camera pose, as authored in the tuning asset and the scenes or taken from a view's pose
// camera, and the spherical offset of an eye from the point it looks at. The camera rig moves
// between poses through these offsets. Plain values, copied freely.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace game {

// Where an eye sits relative to the point it looks at: heading, downward tilt and distance.
struct YawPitchDist {
    float yaw_rad = 0.0f;
    float pitch_rad = 0.0f;  // 0 (level) to pi/2 (straight down): the rig never looks up
    float distance = 0.0f;

    // From a viewing vector (eye to look-at point). A look-at point above the eye gives a pitch
    // of 0: such a pose is held level.
    static YawPitchDist FromVector(const engine::Vec3& viewing);
    // The viewing vector back: distance * (cos p sin y, -sin p, cos p cos y).
    engine::Vec3 GetVector() const;
};

struct CameraTarget {
    engine::Vec3 eyePosition{0.0f};
    engine::Vec3 lookTarget{0.0f};
    float fieldOfView = 0.0f;    // degrees
    float animationTime = 0.0f;  // smoothing time of a move to or from this pose, seconds

    // Eye and look-at point are apart, so the pose has a direction.
    bool Valid() const;
    YawPitchDist GetYawPitchDist() const;

    // What the rig cannot honour in this pose as authored: coinciding points, a look upward
    // (held level, so the eye moves), a look straight down (no heading). Empty when none.
    std::vector<std::string> Problems() const;
    // Logs each problem as a warning that names `where`; true when there is none.
    bool Validate(const std::string& where) const;
};

}  // namespace game
