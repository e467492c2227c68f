#pragma once
// The two graphics levels. Low renders the scene at three quarters of the native resolution
// (a render scale; the display mode is never touched) and caps the frame rate at 30. The
// level comes from the save record, from a frame-rate test run once when the title menu first
// opens, or from the player, after which it is never measured again. A component of the
// start-up objects with a static instance; the level itself is static.
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace game {

class Quality : public engine::Component {
public:
    enum class QualityType { Low = 0, High = 1, Undetermined = 2 };

    static inline Quality* instance = nullptr;
    static inline QualityType currentQuality = QualityType::High;
    static inline bool manualQuality = false;
    static inline float lowQualityScale = 0.75f;
    // Sent after a new level is in force (the settings window relabels its button).
    static inline engine::Signal<QualityType> qualitySwitched;

    // ---- tuning (authored)
    float updateInterval = 1.0f;         // frame-rate sampling period, s
    float lowQualityThreshold = 30.0f;   // below it the test chooses Low
    float highQualityThreshold = 50.0f;  // above it the test chooses High
    float conclusiveThreshold = 2.0f;    // minimum measuring time, s

    // ---- the native resolution and the measuring state
    int screenStartWidth = 0;
    int screenStartHeight = 0;
    bool counting = false;
    int frames = 0;
    float fps = 0.0f;
    int samples = 0;  // one-second samples taken since the test started
    double lastInterval = 0.0;
    double countStartTime = 0.0;

    ~Quality() override;

    // Start-up: restores the level from the save record and puts it in force.
    void Init();
    // The frame-rate test (nothing when the player chose the level).
    void StartCount();
    void StopCount();
    // The settings window's button: the other level, chosen for good, and saved.
    void ToggleQuality();
    // Puts a level in force: resolution, frame rate and the camera's swipe scale.
    static void SwitchQuality(QualityType newQuality);

    // What swipe deltas are divided by (GameCamera::deltaScale follows it): the render scale
    // while Low, else 1.
    static float DeltaScale() { return currentQuality == QualityType::Low ? lowQualityScale : 1.0f; }
    // The divisor in force; the camera rig reads it as GameCamera::deltaScale.
    static inline float cameraDeltaScale = 1.0f;

    // The scheduled end of the test: decides from the samples, or waits for one.
    void CheckQuality();

    void Update() override;
    void OnDestroy() override;

    // Back to the state at process start (tests).
    static void Reset();

private:
    static constexpr float kCheckDelay = 2.0f;
};

}  // namespace game
