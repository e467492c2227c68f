#pragma once
// A volume that can glide linearly to a target over game time. Fades are kept
// as absolute start and end times, so where a fade stands never depends on how
// the frames fell.

namespace engine {

// Times closer than this count as the same instant (summing float frame deltas
// drifts by far less).
inline constexpr double kAudioTimeEpsilon = 1e-6;

class FadedVolume {
public:
    explicit FadedVolume(float value = 1) : value_(value), from_(value), target_(value) {}

    float Value() const { return value_; }
    float Target() const { return target_; }
    bool IsFading() const { return fading_; }

    void Set(float value) {
        value_ = from_ = target_ = value;
        fading_ = false;
    }

    // Starts from the value as it stands now; a zero or negative duration jumps.
    void FadeTo(float target, double now, double duration) {
        if (duration <= 0) {
            Set(target);
            return;
        }
        from_ = value_;
        target_ = target;
        start_ = now;
        duration_ = duration;
        fading_ = true;
    }

    // Brings the value to `now`; true when a fade reached its target in this call.
    bool Advance(double now) {
        if (!fading_) return false;
        if (now + kAudioTimeEpsilon >= start_ + duration_) {
            Set(target_);
            return true;
        }
        const double t = (now - start_) / duration_;
        value_ = float(from_ + (target_ - from_) * (t < 0 ? 0.0 : t));
        return false;
    }

private:
    float value_;
    float from_;
    float target_;
    double start_ = 0;
    double duration_ = 0;
    bool fading_ = false;
};

}  // namespace engine
