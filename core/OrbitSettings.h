#pragma once
// The tuning of a room's orbit: where the fly-in starts, the first orbit position, the snap
// when leaving a view, the ranges of look-at height, pitch and eye distance and how they map
// onto each other, the field of view, the swipe sensitivities and the smoothing time. The
// tuning asset holds one (Settings::cameraOrbitSettings); each level's camera rig copies it.
// Angles here are degrees.
#include <string>

#include "core/CameraTarget.h"
#include "engine/math/Curve.h"

namespace game {

// A float interval used both ways: a value to its fraction and a fraction to its value.
struct Range {
    float min = 0.0f;
    float max = 0.0f;

    // Where v lies between min and max, clamped to 0..1.
    float Normalize(float v) const;
    // min to max by t, with t clamped to 0..1.
    float Evaluate(float t) const;
};

struct OrbitSettings {
    CameraTarget InitialCameraTarget{{20.0f, 20.0f, 0.0f}, {0.0f, 0.0f, 1.5f}, 0.0f, 1.5f};
    float InitialYaw = -45.0f;
    float InitialNormalizedY = 0.0f;
    float ExitViewSnapYaw = 20.0f;  // 0 turns the snap off
    float ExitViewNormalizedY = 0.0f;
    float LookAtYMin = 2.5f;
    float LookAtYMax = 2.5f;
    float PitchMin = 10.0f;
    float PitchMax = 55.0f;
    engine::Curve PitchByLookY;  // height parameter -> pitch fraction; no keys: identity
    float LookDistanceMin = 25.0f;
    float LookDistanceMax = 20.0f;
    engine::Curve LookDistanceByPitch;  // pitch fraction -> distance fraction; no keys: identity
    float FieldOfView = 30.0f;
    float SensitivityPitch = 1.0f;  // height parameter change per unit of vertical swipe x 100
    float SensitivityYaw = 0.4f;    // degrees per unit of horizontal swipe
    float AnimationTime = 0.25f;

    // The tuning a new asset holds.
    static OrbitSettings Defaults() { return OrbitSettings(); }

    // The look-at height range; equal ends would leave no room, so they become min .. min + 0.1.
    Range LookAtYRange() const;
    Range PitchRange() const;
    // Pitch in degrees for a height parameter t.
    float EvaluatePitch(float t) const;
    // Eye distance for a pitch fraction s.
    float EvaluateLookDistance(float s) const;

    // Checks the poses it holds, logging each problem with `where`; true when all are usable.
    bool Validate(const std::string& where) const;
};

// Makes CameraTarget and OrbitSettings readable from scene files and the tuning asset, field
// by field with the names above. Safe to call more than once.
void RegisterCameraRecords();

}  // namespace game
