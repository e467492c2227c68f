/*
 * Reads the tuning values from JSON through one table that pairs each key with a typed reader,
 * then derives the values that depend on the screen. Load and LoadAsset find the text and hand it
 * to Parse, which starts from a default Settings, overwrites what it can read and logs the rest,
 * so a caller gets a usable object even from a bad file. Init comes after loading, on the object
 * that is to stay alive, because it publishes that object's address.
 */
#include "core/Settings.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "core/RecordFields.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

using engine::Json;
using engine::LoadContext;
using engine::Log;

// One row of the table: the JSON key and a reader with the member's type hidden inside, so that
// floats, strings, vectors and records can share one list. The reader returns whether the value
// was clean.
struct SettingField {
    std::string name;
    std::function<bool(Settings&, const Json&, LoadContext&)> read;
};

// A top-level setting: read into a copy, taken over only when clean (a record keeps its good
// fields, its bad ones kept their defaults).
template <class M>
SettingField Setting(std::string name, M Settings::*member) {
    return SettingField{std::move(name), [member](Settings& s, const Json& value, LoadContext& ctx) {
                            // The copy starts from the member's present value, which during Parse
                            // is the default, so whatever the codec leaves untouched keeps that
                            // default.
                            M copy = s.*member;
                            const bool ok = engine::FieldCodec<M>::Read(value, copy, ctx);
                            // A failed read of a plain type drops the copy with anything half
                            // written to it. Registered() is asked at the time of reading, so a
                            // record type has to be registered before its field is read.
                            if (ok || engine::RecordInfo<M>::Registered()) s.*member = std::move(copy);
                            return ok;
                        }};
}

// Every authored setting, in the order of the file. The derived values (RATE_ME_URL,
// resolutionMultiplier, interactableMovedThreshold) are not authored: Init sets them.
const std::vector<SettingField>& SettingFields() {
    // Built on the first call and shared after that. Parse uses it twice, to read the fields and
    // to recognise the file's keys, so a new member without a row here is not read and its key is
    // logged as unknown.
    static const std::vector<SettingField> fields = {
        Setting("RATE_ME_GOOGLE_PLAY", &Settings::RATE_ME_GOOGLE_PLAY),
        Setting("farClipPlaneOrbit", &Settings::farClipPlaneOrbit),
        Setting("farClipPlaneView", &Settings::farClipPlaneView),
        Setting("nearClipPlaneView", &Settings::nearClipPlaneView),
        Setting("initialViewZoomTime", &Settings::initialViewZoomTime),
        Setting("viewZoomTime", &Settings::viewZoomTime),
        Setting("viewZoomOutTime", &Settings::viewZoomOutTime),
        Setting("adjustWideCameraOrbitDistance", &Settings::adjustWideCameraOrbitDistance),
        Setting("adjustWideCameraViewDistance", &Settings::adjustWideCameraViewDistance),
        Setting("adjustTallCameraFieldOfView", &Settings::adjustTallCameraFieldOfView),
        Setting("cameraOrbitSettings", &Settings::cameraOrbitSettings),
        Setting("pinchSensitivity", &Settings::pinchSensitivity),
        Setting("interactableMovedThresholdScreenRatio", &Settings::interactableMovedThresholdScreenRatio),
        Setting("gravity", &Settings::gravity),
        Setting("standTemplate", &Settings::standTemplate),
        Setting("arContentScale", &Settings::arContentScale),
        Setting("inventoryItemCollectTime", &Settings::inventoryItemCollectTime),
        Setting("inventoryItemReturnTime", &Settings::inventoryItemReturnTime),
        Setting("baseUIScale", &Settings::baseUIScale),
        Setting("TOOLTIP_STAY", &Settings::TOOLTIP_STAY),
        Setting("menuBackgroundAlpha", &Settings::menuBackgroundAlpha),
        Setting("menuContentBackgroundAlpha", &Settings::menuContentBackgroundAlpha),
        Setting("buttonSelectEffectDuration", &Settings::buttonSelectEffectDuration),
        Setting("buttonSelectEffectRepeatCount", &Settings::buttonSelectEffectRepeatCount),
        Setting("startHintPoints", &Settings::startHintPoints),
        Setting("hintPointsForShowHint", &Settings::hintPointsForShowHint),
        Setting("hintPointsForPuzzleSkip", &Settings::hintPointsForPuzzleSkip),
        Setting("helpButtonWaitTime", &Settings::helpButtonWaitTime),
        Setting("fadeInTime", &Settings::fadeInTime),
        Setting("fadeOutTime", &Settings::fadeOutTime),
        Setting("startLevelSoundsDelay", &Settings::startLevelSoundsDelay),
        Setting("MasterVolumeAndroid", &Settings::MasterVolumeAndroid),
        Setting("mainMenuMusicVolume", &Settings::mainMenuMusicVolume),
        Setting("droneVolume", &Settings::droneVolume),
        Setting("sfxVolume", &Settings::sfxVolume),
        Setting("musicVolume", &Settings::musicVolume),
        Setting("finalBloom", &Settings::finalBloom),
        Setting("finalBloomTime", &Settings::finalBloomTime),
        Setting("defaultFonts", &Settings::defaultFonts),
        Setting("fontPresets", &Settings::fontPresets),
        Setting("supportedLanguages", &Settings::supportedLanguages),
        Setting("defaultLanuage", &Settings::defaultLanuage),
        Setting("languageSets", &Settings::languageSets),
        Setting("orderedLevels", &Settings::orderedLevels),
    };
    return fields;
}

// What the rest of the game relies on beyond each field's own type: logged, never refused.
void CheckConsistency(const Settings& s, const std::string& fileName) {
    const int count = static_cast<int>(s.orderedLevels.size());
    if (count != Settings::NUMBER_OF_ORDERED_LEVELS)
        Log::Warning(fileName + ": orderedLevels: has " + std::to_string(count) + " entries where " +
                     std::to_string(Settings::NUMBER_OF_ORDERED_LEVELS) + " are expected");
    // An id out of range is logged and stays out of the set, so it is not also reported as a
    // duplicate. For entries 3, 3, 40 the second 3 is logged as appearing twice and 40 as not a
    // level id.
    std::set<int> seen;
    for (int k = 0; k < count; ++k) {
        const int id = s.orderedLevels[k];
        if (id < 1 || id > Settings::NUMBER_OF_ORDERED_LEVELS)
            Log::Warning(fileName + ": orderedLevels: entry " + std::to_string(k) + " is " +
                         std::to_string(id) + ", not a level id from 1 to " +
                         std::to_string(Settings::NUMBER_OF_ORDERED_LEVELS));
        else if (!seen.insert(id).second)
            Log::Warning(fileName + ": orderedLevels: level id " + std::to_string(id) + " appears twice");
    }
    // Kept as a signed int so that the comparison below lets a negative fontPreset, meaning no
    // font change, pass. Against the unsigned size, -1 would turn into a huge number and be
    // logged. With two presets, 0 and 1 pass and 2 is logged.
    const int presets = static_cast<int>(s.fontPresets.size());
    for (const Settings::LanguageSet& set : s.languageSets)
        if (set.fontPreset >= presets)
            Log::Warning(fileName + ": languageSets: \"" + set.name + "\" names font preset " +
                         std::to_string(set.fontPreset) + " of " + std::to_string(presets));
    s.cameraOrbitSettings.Validate(fileName + ": cameraOrbitSettings");
}

}  // namespace

Settings::~Settings() {
    // Settings are returned and copied by value, so many short-lived objects pass through here.
    // The pointer is cleared just when the published object itself goes.
    if (instance == this) instance = nullptr;
}

void Settings::RegisterRecords() {
    RegisterCameraRecords();
    RecordFields<FontPreset>()
        .Field("name", &FontPreset::name)
        .Field("presetFonts", &FontPreset::presetFonts);
    RecordFields<LanguageSet>()
        .Field("name", &LanguageSet::name)
        .Field("languages", &LanguageSet::languages)
        .Field("fontPreset", &LanguageSet::fontPreset);
}

Settings Settings::Parse(std::string_view json, const std::string& fileName) {
    // Has to come before the field loop, since the readers ask whether a type is registered when
    // deciding to keep a partly good record.
    RegisterRecords();
    Settings settings;
    std::string readError;
    std::optional<Json> document = engine::JsonReader::Parse(json, fileName, readError);
    if (!document) {
        Log::Error(readError + "; every setting keeps its default");
        return settings;
    }
    const Json& root = *document;
    // Well-formed JSON can still be an array or a number, which has no keys to look up.
    if (!root.is_object()) {
        Log::Error(fileName + ": expected a JSON object of settings; every setting keeps its default");
        return settings;
    }

    LoadContext ctx;
    ctx.file = fileName;
    // Walks the table and not the file, so a setting the file lacks is noticed and the reading
    // order does not depend on how the file is arranged.
    for (const SettingField& field : SettingFields()) {
        auto it = root.find(field.name);
        if (it == root.end()) {
            Log::Warning(fileName + ": " + field.name + ": missing; the default stays");
            continue;
        }
        // Set before each read so that errors collected in the context can be traced to this
        // setting. The reader's result is not needed here: the errors are logged together after
        // the loop.
        ctx.field = field.name;
        field.read(settings, *it, ctx);
    }
    for (const std::string& error : ctx.Errors()) Log::Warning(error + "; the default stays");
    const auto& fields = SettingFields();
    // The same comparison from the other side finds misspelt keys. A file with "gravty" for
    // "gravity" gets two lines, one for the missing setting and one for the unknown key. A derived
    // value such as RATE_ME_URL also counts as unknown.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        const bool known =
            std::any_of(fields.begin(), fields.end(), [&](const SettingField& f) { return f.name == key; });
        if (!known) Log::Warning(fileName + ": " + key + ": not a setting; ignored");
    }
    // Needs all fields in place, because it checks some against others, such as languageSets
    // against fontPresets.
    CheckConsistency(settings, fileName);
    return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser as they are, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file.string() + ": cannot be read; every setting keeps its default");
        return Settings();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

Settings Settings::LoadAsset() {
    const engine::Resources* resources = engine::Resources::Current();
    const std::filesystem::path root = resources ? resources->root() : std::string(HALVIK_ASSET_DIR);
    return Load(root / fileName);
}

void Settings::Init() { Init(engine::Screen::Current().width()); }

void Settings::Init(int screenWidth) {
    // A plain pointer without ownership: this object must stay at its address while the game uses
    // it. A copy made later does not take over the role, and calling Init on another object
    // replaces this one.
    instance = this;
    float width = static_cast<float>(screenWidth);
    if (screenWidth <= 0) {
        Log::Warning("Settings: screen width " + std::to_string(screenWidth) +
                     " cannot scale swipes; the reference width is used");
        // Avoids a division by zero below and makes resolutionMultiplier exactly 1.
        width = referenceWidth;
    }
    // A 750-pixel screen gets a multiplier of 1125 / 750 = 1.5, so swipes on it count for more.
    // With a ratio of 0.02 the threshold would be 15 pixels.
    interactableMovedThreshold = interactableMovedThresholdScreenRatio * width;
    resolutionMultiplier = referenceWidth / width;
    RATE_ME_URL = RATE_ME_GOOGLE_PLAY;
}

int Settings::LevelIdAt(int playOrder) const {
    const int count = static_cast<int>(orderedLevels.size());
    // Play orders count from 1 and the vector from 0. With a table of 5, 2, 9, play order 1 gives
    // level 5, 3 gives level 9, and 0 or 4 gives 0 with a warning.
    if (playOrder < 1 || playOrder > count) {
        Log::Warning("Settings: no level at play order " + std::to_string(playOrder) +
                     "; the play-order table has " + std::to_string(count) + " entries");
        return 0;
    }
    return orderedLevels[static_cast<size_t>(playOrder - 1)];
}

int Settings::PlayOrderOf(int levelId) const {
    // The inverse of LevelIdAt: in a table of 5, 2, 9, level 9 gives 3. An id listed twice gives
    // its first place, and an absent one gives 0 without a warning.
    auto it = std::find(orderedLevels.begin(), orderedLevels.end(), levelId);
    return it == orderedLevels.end() ? 0 : static_cast<int>(it - orderedLevels.begin()) + 1;
}

}  // namespace game
