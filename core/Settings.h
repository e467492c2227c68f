#pragma once
// The game's one tuning asset: camera clip planes and zoom times, swipe and pinch scaling,
// gravity and AR scale, inventory timings, menu fades, hint costs, sound volumes and fades,
// the exit bloom, fonts per language, the languages and the play-order table. Authored in
// assets/Settings.json and read at start-up; Init derives the screen-dependent values and
// makes the asset reachable as Settings::instance. Nothing writes it after Init.
#include <filesystem>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/OrbitSettings.h"

namespace game {

class Settings {
public:
    struct FontPreset {
        std::string name;                      // for the author
        std::vector<std::string> presetFonts;  // entry i replaces the font named defaultFonts[i]
    };
    struct LanguageSet {
        std::string name;  // for the author
        std::vector<std::string> languages;
        int fontPreset = -1;  // index into fontPresets; negative: no font changes
    };

    // The live asset; set by Init.
    static inline Settings* instance = nullptr;
    // The screen width, in pixels, for which swipe scaling is 1.
    static constexpr float referenceWidth = 1125.0f;
    // Play orders 1 to 16 are the regular levels, 17 and 18 the epilogue.
    static constexpr int NUMBER_OF_ORDERED_LEVELS = 18;
    // The asset's file under the resource root.
    static inline const std::string fileName = "Settings.json";

    // ---- store link
    std::string RATE_ME_GOOGLE_PLAY;
    std::string RATE_ME_URL;  // Init copies the store link here; the rate buttons open it

    // ---- camera
    float farClipPlaneOrbit = 100.0f;
    float farClipPlaneView = 100.0f;
    float nearClipPlaneView = 0.3f;
    float initialViewZoomTime = 1.5f;
    float viewZoomTime = 0.5f;
    float viewZoomOutTime = 0.5f;
    float adjustWideCameraOrbitDistance = 0.0f;
    float adjustWideCameraViewDistance = 0.0f;
    float adjustTallCameraFieldOfView = 0.0f;
    OrbitSettings cameraOrbitSettings;

    // ---- input
    float pinchSensitivity = 0.95f;
    float resolutionMultiplier = 1.0f;  // Init: referenceWidth / screen width
    float interactableMovedThresholdScreenRatio = 1.0f;
    float interactableMovedThreshold = 0.0f;  // pixels; Init: the ratio x screen width

    // ---- physics and AR
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::string standTemplate;  // prefab that carries the level content in AR
    glm::vec3 arContentScale{0.0f};

    // ---- inventory
    float inventoryItemCollectTime = 0.6f;
    float inventoryItemReturnTime = 0.8f;
    float baseUIScale = 0.8f;
    float TOOLTIP_STAY = 3.0f;

    // ---- menus
    float menuBackgroundAlpha = 0.7f;
    float menuContentBackgroundAlpha = 0.7f;
    float buttonSelectEffectDuration = 0.3f;
    int buttonSelectEffectRepeatCount = 6;

    // ---- hints
    int startHintPoints = 4;
    int hintPointsForShowHint = 1;
    int hintPointsForPuzzleSkip = 3;
    float helpButtonWaitTime = 30.0f;

    // ---- sound
    float fadeInTime = 1.0f;
    float fadeOutTime = 1.0f;
    float startLevelSoundsDelay = 3.0f;
    float MasterVolumeAndroid = 0.9f;
    float mainMenuMusicVolume = 0.24f;
    float droneVolume = 0.14f;
    float sfxVolume = 0.3f;
    float musicVolume = 0.22f;

    // ---- exit bloom
    float finalBloom = 20.0f;
    float finalBloomTime = 2.0f;

    // ---- fonts and languages
    std::vector<std::string> defaultFonts;
    std::vector<FontPreset> fontPresets;
    std::vector<std::string> supportedLanguages;
    std::string defaultLanuage;
    std::vector<LanguageSet> languageSets;

    // ---- play order: entry k is the level id played at play order k + 1
    std::vector<int> orderedLevels;

    Settings() = default;
    Settings(const Settings&) = default;
    Settings& operator=(const Settings&) = default;
    ~Settings();

    // ---- loading
    // The asset as authored in a JSON file. A field the file lacks or gets wrong is logged with
    // the file and the field's name and keeps its new-asset default; so does every field of a
    // file that cannot be read.
    static Settings Load(const std::filesystem::path& file);
    static Settings Parse(std::string_view json, const std::string& fileName);
    // The shipped asset: Settings.json under the resource root (the world's resources, else
    // the game's assets folder).
    static Settings LoadAsset();
    // Makes the asset's records readable (also done by Load). Safe to call more than once.
    static void RegisterRecords();

    // ---- start-up
    // Becomes Settings::instance and derives the screen-dependent values from the screen
    // width of this moment (later resolution changes do not recompute them).
    void Init();
    void Init(int screenWidth);

    // ---- play order
    // The level id played at a play order (1 to the table's length); 0, with a warning, for a
    // play order the table does not have.
    int LevelIdAt(int playOrder) const;
    // The play order (from 1) of a level id; 0 when the table does not hold it.
    int PlayOrderOf(int levelId) const;
};

}  // namespace game
