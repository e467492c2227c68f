/*
 * Maps the orbit's tuning through fractions: a value is normalised to 0..1, bent by a curve if one
 * has keys, then spread over a range of degrees or distance. Height drives pitch and the pitch
 * fraction drives eye distance, so the two Evaluate methods of OrbitSettings form a chain.
 */
#include "core/OrbitSettings.h"

#include "core/RecordFields.h"

namespace game {
namespace {

// A curve without keys stands for "no curve": the fraction passes unchanged.
float Through(const engine::Curve& curve, float t) { return curve.Empty() ? t : curve.Evaluate(t); }

}  // namespace

// The ends must differ, or this divides by zero. Reversed ends work: in 25 to 20, 22.5 gives 0.5.
float Range::Normalize(float v) const { return engine::Clamp01((v - min) / (max - min)); }

float Range::Evaluate(float t) const { return engine::LerpClamped(min, max, t); }

Range OrbitSettings::LookAtYRange() const {
    // With both ends at the default 2.5 the range becomes 2.5 to 2.6, so Normalize(2.5) gives 0
    // rather than 0 / 0.
    if (LookAtYMin == LookAtYMax) return Range{LookAtYMin, LookAtYMin + 0.1f};
    return Range{LookAtYMin, LookAtYMax};
}

Range OrbitSettings::PitchRange() const { return Range{PitchMin, PitchMax}; }

float OrbitSettings::EvaluatePitch(float t) const {
    // Clamping comes after the curve, so an overshooting curve can't leave the pitch range. With
    // the defaults, 0.5 gives 10 + 0.5 * 45 = 32.5 degrees.
    return engine::LerpClamped(PitchMin, PitchMax, Through(PitchByLookY, t));
}

float OrbitSettings::EvaluateLookDistance(float s) const {
    // The default ends run downwards: 0 gives 25 and 1 gives 20, so a higher pitch brings the eye
    // closer.
    return engine::LerpClamped(LookDistanceMin, LookDistanceMax, Through(LookDistanceByPitch, s));
}

bool OrbitSettings::Validate(const std::string& where) const {
    return InitialCameraTarget.Validate(where + ": InitialCameraTarget");
}

void RegisterCameraRecords() {
    RecordFields<CameraTarget>()
        .Field("eyePosition", &CameraTarget::eyePosition)
        .Field("lookTarget", &CameraTarget::lookTarget)
        .Field("fieldOfView", &CameraTarget::fieldOfView)
        .Field("animationTime", &CameraTarget::animationTime);
    // Files are matched by these strings, so a new member needs its own entry to be read.
    RecordFields<OrbitSettings>()
        .Field("InitialCameraTarget", &OrbitSettings::InitialCameraTarget)
        .Field("InitialYaw", &OrbitSettings::InitialYaw)
        .Field("InitialNormalizedY", &OrbitSettings::InitialNormalizedY)
        .Field("ExitViewSnapYaw", &OrbitSettings::ExitViewSnapYaw)
        .Field("ExitViewNormalizedY", &OrbitSettings::ExitViewNormalizedY)
        .Field("LookAtYMin", &OrbitSettings::LookAtYMin)
        .Field("LookAtYMax", &OrbitSettings::LookAtYMax)
        .Field("PitchMin", &OrbitSettings::PitchMin)
        .Field("PitchMax", &OrbitSettings::PitchMax)
        .Field("PitchByLookY", &OrbitSettings::PitchByLookY)
        .Field("LookDistanceMin", &OrbitSettings::LookDistanceMin)
        .Field("LookDistanceMax", &OrbitSettings::LookDistanceMax)
        .Field("LookDistanceByPitch", &OrbitSettings::LookDistanceByPitch)
        .Field("FieldOfView", &OrbitSettings::FieldOfView)
        .Field("SensitivityPitch", &OrbitSettings::SensitivityPitch)
        .Field("SensitivityYaw", &OrbitSettings::SensitivityYaw)
        .Field("AnimationTime", &OrbitSettings::AnimationTime);
}

}  // namespace game
