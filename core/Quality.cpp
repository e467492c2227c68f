/*
 * Puts one of two graphics levels in force and, unless the player has chosen, picks it by
 * measuring the frame rate. Init restores the level, hooks up the save sources and records the
 * native size. StartCount opens a measuring run, Update turns frames into fps samples, and the
 * scheduled CheckQuality judges the latest sample and acts through SwitchQuality. The level, the
 * manual flag and the scales are static and outlive the component, while the counters belong to
 * the instance.
 */
#include "core/Quality.h"

#include <string>

#include "core/CoreRegistrations.h"
#include "core/SaveLoad.h"
#include "core/WorldService.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {
namespace {

double Now() { return engine::Time::Current().realtimeSinceStartup; }

// The check is due by the game clock and measures by the real one; at the same rate the two
// can differ in the last bits, which must not make a full measuring time look short.
constexpr double kClockSlack = 1e-6;

// Null while no world is current, so callers test it before they schedule or cancel.
engine::Scheduler* Timers() {
    engine::World* world = engine::World::Current();
    return world ? &world->scheduler : nullptr;
}

const char* Name(Quality::QualityType q) {
    switch (q) {
        case Quality::QualityType::Low:
            return "Low";
        case Quality::QualityType::High:
            return "High";
        case Quality::QualityType::Undetermined:
            return "Undetermined";
    }
    return "?";
}

}  // namespace

Quality::~Quality() {
    // Only the registered instance clears the pointer, so destroying an older Quality after a
    // newer one ran Init leaves the newer one in place.
    if (instance == this) instance = nullptr;
}

void Quality::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Quality::Init() {
    instance = this;
    // Without a save record High stands and remains open to measurement. The manual flag is taken
    // only together with a valid level, so a bad level in the file cannot switch the test off.
    QualityType level = QualityType::High;
    manualQuality = false;
    if (SaveLoad::data) {
        const GameData& record = *SaveLoad::data;
        // Only the two real levels may come from a file; anything else means "not decided yet".
        if (record.quality == static_cast<int>(QualityType::Low) ||
            record.quality == static_cast<int>(QualityType::High)) {
            level = static_cast<QualityType>(record.quality);
            manualQuality = record.manualQuality;
        } else {
            engine::Log::Warning("Quality: the save record holds quality " + std::to_string(record.quality) +
                                 ", which is no level; High is used and will be measured");
        }
    }
    // Both lambdas read statics and capture nothing, so a save made after this component is gone
    // still gets the current values.
    SaveLoad::sources.quality = [] { return static_cast<int>(currentQuality); };
    SaveLoad::sources.manualQuality = [] { return manualQuality; };

    if (engine::Device* device = WorldService<engine::Device>()) {
        screenStartWidth = device->screenWidth();
        screenStartHeight = device->screenHeight();
    }
    lowQualityScale = 0.75f;
    SwitchQuality(level);
}

void Quality::SwitchQuality(QualityType newQuality) {
    // Asking for the level already in force does nothing: no device call and no signal.
    if (newQuality == currentQuality) return;
    if (newQuality != QualityType::Low && newQuality != QualityType::High) {
        engine::Log::Warning(std::string("Quality: ") + Name(newQuality) + " cannot be put in force");
        return;
    }
    currentQuality = newQuality;
    const bool low = newQuality == QualityType::Low;
    engine::Device* device = WorldService<engine::Device>();
    if (device) {
        // The size recorded by Init, or the device's present one when there is no instance or the
        // record is 0. It only feeds the log line below.
        const int startWidth =
            instance && instance->screenStartWidth > 0 ? instance->screenStartWidth : device->screenWidth();
        const int startHeight = instance && instance->screenStartHeight > 0 ? instance->screenStartHeight
                                                                            : device->screenHeight();
        const float scale = low ? lowQualityScale : 1.0f;
        device->SetTargetFrameRate(low ? 30 : 60);
        // The scene renders at the lower resolution; the window and the display mode stay.
        device->SetRenderScale(scale);
        engine::Log::Info(std::string("Quality: ") + Name(newQuality) + ", rendering at " +
                          std::to_string(static_cast<int>(scale * static_cast<float>(startWidth))) + "x" +
                          std::to_string(static_cast<int>(scale * static_cast<float>(startHeight))));
    }
    // Swipes arrive in render pixels, so the camera undoes the scale.
    cameraDeltaScale = DeltaScale();
    // Emitted last, so receivers already find the level, the render scale and the camera divisor
    // (0.75 by default for Low) updated.
    qualitySwitched.Emit(newQuality);
}

void Quality::StartCount() {
    if (manualQuality) return;
    counting = true;
    lastInterval = Now();
    countStartTime = lastInterval;
    frames = 0;
    fps = 0.0f;
    samples = 0;
    if (engine::Scheduler* timers = Timers())
        timers->Invoke(*this, "CheckQuality", kCheckDelay, [this] { CheckQuality(); });
}

void Quality::StopCount() {
    counting = false;
    if (engine::Scheduler* timers = Timers()) timers->Cancel(*this, "CheckQuality");
}

void Quality::Update() {
    if (!counting) return;
    ++frames;
    const double now = Now();
    const double elapsed = now - lastInterval;
    // The first frame past the interval closes the sample, and the count is divided by the time
    // that really passed: 46 frames in 1.02 s give about 45.1 fps.
    if (elapsed > updateInterval) {
        fps = static_cast<float>(frames / elapsed);
        frames = 0;
        lastInterval = now;
        ++samples;
    }
}

void Quality::CheckQuality() {
    if (!counting) return;
    if (Now() - countStartTime < conclusiveThreshold - kClockSlack)
        return;  // too short to judge; this run keeps High
    if (samples == 0) {
        // No sample yet (the counting frames never came): an fps of 0 says nothing, so wait for one.
        if (engine::Scheduler* timers = Timers())
            timers->Invoke(*this, "CheckQuality", updateInterval, [this] { CheckQuality(); });
        return;
    }
    // Between the thresholds the level is left alone: by default 55 fps picks High, 25 picks Low,
    // and 40, or exactly 30 or 50, keeps what is in force.
    if (fps > highQualityThreshold)
        SwitchQuality(QualityType::High);
    else if (fps < lowQualityThreshold)
        SwitchQuality(QualityType::Low);
    StopCount();
}

void Quality::ToggleQuality() {
    SwitchQuality(currentQuality == QualityType::Low ? QualityType::High : QualityType::Low);
    // Set before Save, because the record reads the flag through the source installed by Init.
    // StopCount also drops a running test, which could otherwise overrule the player.
    manualQuality = true;
    StopCount();
    SaveLoad::Save();
}

void Quality::Reset() {
    instance = nullptr;
    currentQuality = QualityType::High;
    manualQuality = false;
    lowQualityScale = 0.75f;
    cameraDeltaScale = 1.0f;
}

// ---- registration ------------------------------------------------------------------------

void RegisterQuality() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEnum<Quality::QualityType>({{"Low", Quality::QualityType::Low},
                                                {"High", Quality::QualityType::High},
                                                {"Undetermined", Quality::QualityType::Undetermined}});
    // Only the tuning values are registered; the counters and the native size are filled at run
    // time.
    registry.Register<Quality>("Quality")
        .Field("updateInterval", &Quality::updateInterval)
        .Field("lowQualityThreshold", &Quality::lowQualityThreshold)
        .Field("highQualityThreshold", &Quality::highQualityThreshold)
        .Field("conclusiveThreshold", &Quality::conclusiveThreshold);
}

}  // namespace game
