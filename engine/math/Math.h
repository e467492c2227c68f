#pragma once
// The maths every formula of the game leans on: GLM aliases, guarded scalar helpers, angle wraps,
// rotations in the world's convention, and critically damped smoothing.
//
// World convention: left-handed, y up. An object's local +x is right, +y up, +z forward; a camera
// looks along its local +z. GLM rotates by the right-hand rule *in coordinates*, which in this frame
// means: +90 deg about +y turns +z (forward) to +x (right), +90 deg about +x turns +z to -y (pitch
// down is positive), +90 deg about +z turns +y to -x. Quaternion product, inverse and
// rotate-vector are GLM's own (q1 * q2, glm::inverse(q), q * v).
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float TwoPi = 2.0f * Pi;
inline constexpr float HalfPi = 0.5f * Pi;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;

// Below this squared length a vector counts as zero (no direction).
inline constexpr float ZeroLengthSq = 1e-12f;

// ---- guarded scalars ---------------------------------------------------------------------------

// v when finite, else 0 (NaN and +-inf alike).
inline float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// 0 when v is not greater than 0 (NaN included), else min(v, 1).
inline float Clamp01(float v) {
    if (!(v > 0.0f)) return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

// v limited to [min(a,b), max(a,b)]; a NaN v gives the lower bound. Unlike std::clamp the bounds
// may come in either order.
inline float Clamp(float v, float a, float b) {
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    if (!(v > lo)) return lo;
    return v < hi ? v : hi;
}
inline Vec3 Clamp(const Vec3& v, const Vec3& a, const Vec3& b) {
    return {Clamp(v.x, a.x, b.x), Clamp(v.y, a.y, b.y), Clamp(v.z, a.z, b.z)};
}

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpClamped(float a, float b, float t) { return Lerp(a, b, Clamp01(t)); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec3 LerpClamped(const Vec3& a, const Vec3& b, float t) { return Lerp(a, b, Clamp01(t)); }

// Where v lies between a and b as a fraction clamped to 0..1; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// ---- angles ------------------------------------------------------------------------------------

// r when -pi < r <= pi, else ((r + pi) mod 2pi + 2pi) mod 2pi - pi. So pi stays pi, 3pi/2 gives -pi/2.
float Mod2PI(float r);

// Degrees into (-180, 180]: exactly 180 stays 180 and -180 becomes 180.
float WrapAngle180(float deg);

// Degrees into [0, 360).
float WrapAngle360(float deg);

// Unsigned angle between two directions in degrees (0..180); 0 when either is (near) zero.
float AngleBetween(const Vec3& a, const Vec3& b);

// ---- vectors -----------------------------------------------------------------------------------

// Unit vector along v; a zero vector stays zero instead of turning into NaN.
Vec2 NormalizeSafe(const Vec2& v);
Vec3 NormalizeSafe(const Vec3& v);

// v projected onto the line of `onto`; zero when `onto` has no length.
Vec3 Project(const Vec3& v, const Vec3& onto);

// v turned by angleRad radians about the unit axis (Rodrigues); a non-finite angle counts as 0.
Vec3 RotateAxisAngle(const Vec3& v, const Vec3& unitAxis, float angleRad);

// ---- rotations ---------------------------------------------------------------------------------

// A turn of deg degrees about axis, which need not be unit; a zero axis gives identity.
Quat AngleAxis(float deg, const Vec3& axis);

// The rotation whose +z is forward and whose +y leans toward up. A zero forward keeps `previous`;
// a forward parallel to up uses world +z (or +y) as the up hint instead.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0),
                  const Quat& previous = Quat(1, 0, 0, 0));

// Euler degrees, applied z first, then x, then y (q = qY * qX * qZ).
Quat EulerToQuat(const Vec3& deg);
inline Quat EulerToQuat(float x, float y, float z) { return EulerToQuat(Vec3(x, y, z)); }

// Euler degrees of q in the same order, each in [0, 360). At x = +-90 the roll folds into yaw (z = 0).
Vec3 QuatToEuler(const Quat& q);

// The Euler y angle of q, and q with that angle replaced and x and z kept.
inline float GetYaw(const Quat& q) { return QuatToEuler(q).y; }
Quat SetYaw(const Quat& q, float yawDeg);

// ---- matrices ----------------------------------------------------------------------------------

// Left-handed perspective (the camera looks along +z), GL clip depth -1..1.
Mat4 PerspectiveLH(float fovYDeg, float aspect, float nearPlane, float farPlane);

// Translation * rotation * scale: the local-to-parent matrix of a transform.
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

// ---- critically damped smoothing ---------------------------------------------------------------
// Moves current toward target over about smoothTime seconds without overshoot; the caller keeps
// one velocity per smoothed value between frames. From rest the gap left after t is
// (1 + wt)e^(-wt) with w = 2/smoothTime: 41% at smoothTime, 9% at twice, 1.7% at three times and
// 0.05% at five times, so "has it arrived" checks should wait five smoothing times or more.
// dt <= 0 takes no step; smoothTime <= 0 lands on the target at once and zeroes the velocity.
// There is no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt);

}  // namespace engine
