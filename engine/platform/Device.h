#pragma once
// The device the game runs on: its screen, clock settings, language, data folder, web links,
// quitting, the back key, going to the background and haptic pulses. The window feeds it on
// the desktop; headless runs and tests set it by hand. One per world (a world service).
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Signal.h"

namespace engine {

class World;

class Device {
public:
    // How OpenURL treats a link it accepts: kept in the list only, or also handed to the system.
    enum class LinkMode { Record, Open };

    explicit Device(World& world);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // ---- screen ----------------------------------------------------------------------------
    // Drawable pixels. The window sets it; headless keeps the portrait phone default.
    glm::ivec2 screenSize() const { return screen; }
    int screenWidth() const { return screen.x; }
    int screenHeight() const { return screen.y; }
    // Zero or negative sizes (a minimised window) are ignored, so no one divides by zero.
    void SetScreenSize(int width, int height);

    // Fraction of the screen resolution the scene is rendered at. Lower quality shrinks the
    // render target instead of changing the desktop's display mode.
    float renderScale() const { return scale; }
    void SetRenderScale(float renderScale);

    // The world clock's frame rate cap.
    int targetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);

    // Seconds of no input before the screen may sleep; the desktop only records it.
    int sleepTimeout() const { return sleepSeconds; }
    void SetSleepTimeout(int seconds) { sleepSeconds = seconds; }

    // ---- language --------------------------------------------------------------------------
    // The system language by the names the language files use ("English", "ChineseTraditional").
    const std::string& systemLanguage() const { return language; }
    void SetSystemLanguage(std::string name) { language = std::move(name); }
    // Reads the user's preferred locales from the system; the first one with a known language wins.
    void DetectSystemLanguage();
    // "de", "pt_BR.UTF-8", "zh-Hant-TW", "zh_HK" -> language name; "Unknown" when not known.
    static std::string LanguageNameForLocale(std::string_view locale);
    static std::string LanguageNameForLocales(const std::vector<std::string>& locales);

    // ---- data folder -----------------------------------------------------------------------
    // Where the save file and the services' files live; empty until set.
    const std::filesystem::path& dataFolder() const { return folder; }
    // Uses the folder, creating it when missing; false (and the folder unchanged) when it cannot be made.
    bool SetDataFolder(const std::filesystem::path& path);
    // The per-user folder the system offers for this game.
    bool UsePreferencePath(const std::string& organisation, const std::string& application);
    // Notified when the data folder changes, so file-backed services follow it.
    Signal<const std::filesystem::path&> dataFolderChanged;

    // ---- web links -------------------------------------------------------------------------
    // Opens an http or https link with the system's opener (never through a shell); any other
    // link is refused and logged. Every accepted link is kept in openedLinks().
    bool OpenURL(std::string_view url);
    static bool IsWebLink(std::string_view url);
    void SetLinkMode(LinkMode mode) { linkMode = mode; }
    const std::vector<std::string>& openedLinks() const { return links; }

    // ---- application -----------------------------------------------------------------------
    // Asks the frame loop to end after this frame.
    void Quit() { quit = true; }
    bool quitRequested() const { return quit; }

    // The back key (Escape on the desktop): pressed now, seen by the game during the next frame.
    void PressBack() { backQueued = true; }
    bool backPressed() const { return backThisFrame; }

    // The application went to the background (true) or came back (false). Repeats of the same
    // state are dropped: minimising a window also takes its focus, which is one pause, not two.
    void NotifyPause(bool paused);
    bool isPaused() const { return paused; }
    Signal<bool> pauseChanged;

    // Real seconds since start-up, from the world clock (headless: advanced with the frames).
    double realtimeSinceStartup() const;

    // The runtime manages memory itself; counted so tests can see the request.
    void CollectMemory() { ++memoryCollections; }
    int memoryCollectionCount() const { return memoryCollections; }

    // Once a frame, before the updates: latches the back key and sends queued pause notices.
    void Pump();

    // ---- haptics ---------------------------------------------------------------------------
    // Pulses of the device's haptic motor where there is one; always counted.
    void HapticLight();
    void HapticMedium();
    void Vibrate();
    int hapticLightCount() const { return lightPulses; }
    int hapticMediumCount() const { return mediumPulses; }
    int vibrationCount() const { return vibrations; }
    // Lets pulses reach a haptic device through SDL (off headless). The device opens at the first pulse.
    void EnableDeviceHaptics(bool enable) { deviceHaptics = enable; }

private:
    struct Rumble;
    void Pulse(float strength, unsigned milliseconds);

    World& world;
    glm::ivec2 screen{1125, 2436};
    float scale = 1.0f;
    int sleepSeconds = 0;
    std::string language = "English";
    std::filesystem::path folder;
    LinkMode linkMode = LinkMode::Record;
    std::vector<std::string> links;
    bool quit = false;
    bool backQueued = false;
    bool backThisFrame = false;
    bool paused = false;
    std::vector<bool> pauseQueue;
    int memoryCollections = 0;
    int lightPulses = 0;
    int mediumPulses = 0;
    int vibrations = 0;
    bool deviceHaptics = false;
    std::unique_ptr<Rumble> rumble;
};

}  // namespace engine
