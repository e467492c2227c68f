#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

float Mod2PI(float r) {
    if (-Pi < r && r <= Pi) return r;
    return std::fmod(std::fmod(r + Pi, TwoPi) + TwoPi, TwoPi) - Pi;
}

float WrapAngle180(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r <= -180.0f) r += 360.0f;
    if (r > 180.0f) r -= 360.0f;
    return r;
}

float WrapAngle360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative remainder rounds up to exactly 360 when shifted.
    if (r >= 360.0f) r = 0.0f;
    return r;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (!(denom > ZeroLengthSq)) return 0.0f;
    return std::acos(Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

Vec2 NormalizeSafe(const Vec2& v) {
    const float lenSq = glm::dot(v, v);
    if (!(lenSq > ZeroLengthSq)) return Vec2(0.0f);
    return v / std::sqrt(lenSq);
}

Vec3 NormalizeSafe(const Vec3& v) {
    const float lenSq = glm::dot(v, v);
    if (!(lenSq > ZeroLengthSq)) return Vec3(0.0f);
    return v / std::sqrt(lenSq);
}

Vec3 Project(const Vec3& v, const Vec3& onto) {
    const float lenSq = glm::dot(onto, onto);
    if (!(lenSq > ZeroLengthSq)) return Vec3(0.0f);
    return onto * (glm::dot(v, onto) / lenSq);
}

Vec3 RotateAxisAngle(const Vec3& v, const Vec3& unitAxis, float angleRad) {
    if (!std::isfinite(angleRad)) angleRad = 0.0f;
    const float c = std::cos(angleRad);
    const float s = std::sin(angleRad);
    return v * c + glm::cross(unitAxis, v) * s + unitAxis * (glm::dot(unitAxis, v) * (1.0f - c));
}

Quat AngleAxis(float deg, const Vec3& axis) {
    const float lenSq = glm::dot(axis, axis);
    // Authored axes default to (0,0,0); glm::angleAxis would return a non-unit quaternion for it.
    if (!(lenSq > ZeroLengthSq)) return Quat(1, 0, 0, 0);
    return glm::angleAxis(deg * Deg2Rad, axis / std::sqrt(lenSq));
}

Quat LookRotation(const Vec3& forward, const Vec3& up, const Quat& previous) {
    const float lenSq = glm::dot(forward, forward);
    if (!(lenSq > ZeroLengthSq) || !std::isfinite(lenSq)) return previous;
    const Vec3 z = forward / std::sqrt(lenSq);

    // Below this the cross product is too short to give a trustworthy right axis.
    constexpr float kParallelSq = 1e-6f;
    Vec3 x = glm::cross(up, z);
    if (!(glm::dot(x, x) > kParallelSq)) x = glm::cross(Vec3(0, 0, 1), z);
    if (!(glm::dot(x, x) > kParallelSq)) x = glm::cross(Vec3(0, 1, 0), z);
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat EulerToQuat(const Vec3& deg) {
    const Quat qx = glm::angleAxis(deg.x * Deg2Rad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(deg.y * Deg2Rad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(deg.z * Deg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& q) {
    // R = Ry * Rx * Rz; GLM matrices are column-major, so R(row, col) = m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);  // R(1,2) = -sin x
    float x, y, z;
    if (std::abs(sinX) < 0.999999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);  // R(0,2) = sin y cos x, R(2,2) = cos y cos x
        z = std::atan2(m[0][1], m[1][1]);  // R(1,0) = sin z cos x, R(1,1) = cos z cos x
    } else {
        // Looking straight up or down: only y -+ z is defined, so put it all in y.
        x = sinX > 0.0f ? HalfPi : -HalfPi;
        y = std::atan2(-m[0][2], m[0][0]);  // R(2,0), R(0,0) with z = 0
        z = 0.0f;
    }
    return {WrapAngle360(x * Rad2Deg), WrapAngle360(y * Rad2Deg), WrapAngle360(z * Rad2Deg)};
}

Quat SetYaw(const Quat& q, float yawDeg) {
    Vec3 e = QuatToEuler(q);
    e.y = yawDeg;
    return EulerToQuat(e);
}

Mat4 PerspectiveLH(float fovYDeg, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(fovYDeg * Deg2Rad, aspect, nearPlane, farPlane);
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1.0f), scale);
}

namespace {
// Shared coefficients of one damped step: w = 2/T and the rational fit of e^(-w dt).
struct DampStep {
    float omega;
    float decay;
};
DampStep MakeDampStep(float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (!(dt > 0.0f)) return current;  // also avoids 0/0 below
    if (!(smoothTime > 0.0f)) {
        velocity = 0.0f;
        return target;
    }
    const DampStep k = MakeDampStep(smoothTime, dt);
    const float change = current - target;
    const float tmp = (velocity + k.omega * change) * dt;
    velocity = (velocity - k.omega * tmp) * k.decay;
    float out = target + (change + tmp) * k.decay;
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt) {
    if (!(dt > 0.0f)) return current;
    if (!(smoothTime > 0.0f)) {
        velocity = Vec3(0.0f);
        return target;
    }
    const DampStep k = MakeDampStep(smoothTime, dt);
    const Vec3 change = current - target;
    const Vec3 tmp = (velocity + k.omega * change) * dt;
    velocity = (velocity - k.omega * tmp) * k.decay;
    Vec3 out = target + (change + tmp) * k.decay;
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = Vec3(0.0f);
    }
    return out;
}

}  // namespace engine
