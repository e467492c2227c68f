/*
 * Holds the state of the device for one world and passes requests on to SDL, the file system or
 * the world's clock. Screen size, render scale, data folder and links are checked before they are
 * accepted, and a refused value leaves the old state in place. Back presses and pause changes are
 * queued as they arrive and become visible to the game only in Pump, so they change at one point
 * in the frame. Haptic pulses are counted first and reach hardware only when that is enabled.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

// The first haptic device SDL finds, opened at the first pulse and kept for the run.
struct Device::Rumble {
    // Set before the first attempt, so a failed opening is neither repeated nor logged at every
    // pulse.
    bool tried = false;
    // Remembers that SDL_InitSubSystem succeeded, since the destructor must balance it with one
    // quit even when no device was opened.
    bool subsystemStarted = false;
    SDL_Haptic* haptic = nullptr;

    void Open() {
        tried = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            Log::Info(std::string("Haptics: not available (") + SDL_GetError() + ")");
            return;
        }
        subsystemStarted = true;
        if (SDL_NumHaptics() < 1) {
            Log::Info("Haptics: no haptic device");
            return;
        }
        haptic = SDL_HapticOpen(0);
        // A device that cannot rumble is closed and its pointer cleared, so Pulse needs to test
        // only the pointer.
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
        if (!haptic) Log::Info(std::string("Haptics: the device has no rumble (") + SDL_GetError() + ")");
    }

    // The device has to be closed before the subsystem it belongs to is shut down.
    ~Rumble() {
        if (haptic) SDL_HapticClose(haptic);
        if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
};

Device::Device(World& world) : world(world) {}

// Defined here because destroying the unique_ptr needs the complete Rumble type, which the header
// only declares.
Device::~Device() = default;

// ---- screen ----------------------------------------------------------------------------

void Device::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::WarnOnce("Device.ScreenSize", "Device: ignored a screen size of " + std::to_string(width) +
                                               " x " + std::to_string(height) + " (keeping " +
                                               std::to_string(screen.x) + " x " + std::to_string(screen.y) +
                                               ")");
        return;
    }
    screen = {width, height};
}

void Device::SetRenderScale(float renderScale) {
    // The finite test is needed for NaN, which would pass the comparison with zero.
    if (!std::isfinite(renderScale) || renderScale <= 0.0f) {
        Log::Warning("Device: ignored a render scale of " + std::to_string(renderScale));
        return;
    }
    scale = renderScale;
}

// The cap lives in the world's clock and no copy is kept here, so a change made directly on the
// clock shows up too.
int Device::targetFrameRate() const { return world.time.targetFrameRate; }

void Device::SetTargetFrameRate(int framesPerSecond) { world.time.targetFrameRate = framesPerSecond; }

double Device::realtimeSinceStartup() const { return world.time.realtimeSinceStartup; }

// ---- language --------------------------------------------------------------------------

namespace {

struct LanguageCode {
    const char* code;
    const char* name;
};

// ISO 639-1 codes, plus the old codes some systems still report (iw, in).
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 0x7f can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A link as it may be shown in a log line: control characters would break the line apart.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not count as below 0x20 and stay as they
        // are.
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

}  // namespace

// Splits the locale at hyphens and underscores into lower-case parts and looks up the first as the
// language. "pt_BR.UTF-8" is cut to "pt_BR", becomes "pt" and "br", and gives Portuguese; the
// region matters only for Chinese.
std::string Device::LanguageNameForLocale(std::string_view locale) {
    // Drop the encoding and modifier of POSIX names ("pt_BR.UTF-8", "sr_RS@latin").
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= lets an empty locale yield one empty part, which the check below turns into
    // "Unknown". Setting end to the full size moves start past it and ends the loop.
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("-_", start);
        if (end == std::string_view::npos) end = locale.size();
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    if (parts.empty() || parts[0].empty()) return "Unknown";
    const std::string& code = parts[0];

    if (code == "zh") {
        // Traditional characters by script where the system says so, else by region.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "hant") return "ChineseTraditional";
            if (parts[i] == "hans") return "ChineseSimplified";
        }
        // Regions count only when no part named a script: "zh_HK" gives ChineseTraditional, but
        // "zh-Hans-HK" has already returned ChineseSimplified. Plain "zh" falls through to
        // simplified.
        for (size_t i = 1; i < parts.size(); ++i)
            if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return "ChineseTraditional";
        return "ChineseSimplified";
    }
    for (const LanguageCode& entry : kLanguages)
        if (code == entry.code) return entry.name;
    return "Unknown";
}

// The list is in order of preference, and unknown entries are passed over: "xx" followed by
// "de_AT" gives German.
std::string Device::LanguageNameForLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        std::string name = LanguageNameForLocale(locale);
        if (name != "Unknown") return name;
    }
    return "Unknown";
}

void Device::DetectSystemLanguage() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null; the country may be null in a
        // valid entry. The strings are copied because the list is freed right after.
        for (SDL_Locale* l = list; l->language; ++l)
            locales.push_back(l->country ? std::string(l->language) + "_" + l->country
                                         : std::string(l->language));
        SDL_free(list);
    }
    // When no locale is recognised this stores "Unknown", replacing the default "English".
    language = LanguageNameForLocales(locales);
    Log::Info("Device: system language " + language);
}

// ---- data folder -----------------------------------------------------------------------

bool Device::SetDataFolder(const std::filesystem::path& path) {
    if (path.empty()) {
        Log::Error("Device: the data folder cannot be an empty path");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // This test decides the outcome, not the result of create_directories: a folder that already
    // exists is accepted, while a plain file at that path is refused.
    if (!std::filesystem::is_directory(path, ec)) {
        Log::Error("Device: cannot create the data folder " + path.string() +
                   (ec ? ": " + ec.message() : ""));
        return false;
    }
    // Stored before the signal goes out, so a handler that calls dataFolder() gets the new path.
    // Setting the same folder again also emits.
    folder = path;
    dataFolderChanged.Emit(folder);
    return true;
}

bool Device::UsePreferencePath(const std::string& organisation, const std::string& application) {
#ifndef _WIN32
    // An empty XDG_DATA_HOME means unset; SDL would build the folder at the file-system root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !*xdg) unsetenv("XDG_DATA_HOME");
#endif
    // SDL allocates the returned string, so it is copied into a path before being freed;
    // SetDataFolder then applies its usual checks and notice.
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) {
        Log::Error(std::string("Device: no per-user data folder (") + SDL_GetError() + ")");
        return false;
    }
    std::filesystem::path chosen(path);
    SDL_free(path);
    return SetDataFolder(chosen);
}

// ---- web links -------------------------------------------------------------------------

bool Device::IsWebLink(std::string_view url) {
    std::string_view rest;
    std::string head = Lower(url.substr(0, 8));
    if (head.rfind("http://", 0) == 0)
        rest = url.substr(7);
    else if (head.rfind("https://", 0) == 0)
        rest = url.substr(8);
    else
        return false;
    // A link needs a host; spaces and control characters never belong in one and could
    // be read by the opener as a second argument or an option.
    if (rest.empty() || rest[0] == '/') return false;
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

// Returns true when the link was recorded or handed to the system, and false when it was refused
// or the opener failed.
bool Device::OpenURL(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Warning(url.empty() ? std::string("Device: refused to open an empty link")
                                 : "Device: refused to open \"" + Printable(url) +
                                       "\": only http and https links are opened");
        return false;
    }
    // Added before any attempt to open it, so a link the system fails to open stays in the list.
    // The stored string also supplies the terminated text SDL needs, which a string_view does not
    // guarantee.
    links.emplace_back(url);
    if (linkMode == LinkMode::Record) {
        Log::Info("Device: link recorded: " + std::string(url));
        return true;
    }
    // SDL starts the system's opener directly with the link as its one argument.
    if (SDL_OpenURL(links.back().c_str()) != 0) {
        Log::Warning("Device: cannot open " + links.back() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// ---- application -----------------------------------------------------------------------

void Device::NotifyPause(bool nowPaused) {
    // Compares with the newest queued state, because paused changes only in Pump. Starting
    // unpaused, reports of true, true, false queue true and false, so a short pause between two
    // pumps is still delivered.
    bool last = pauseQueue.empty() ? paused : pauseQueue.back();
    if (nowPaused == last) return;
    pauseQueue.push_back(nowPaused);
}

void Device::Pump() {
    // A press is visible from this pump until the next one; several presses between two pumps
    // count as one.
    backThisFrame = backQueued;
    backQueued = false;
    // Handlers may report another change; it goes out with the next pump.
    std::vector<bool> notices = std::exchange(pauseQueue, {});
    for (bool p : notices) {
        // Updated for each notice before it is emitted, so handlers see isPaused() agree with the
        // value they receive.
        paused = p;
        World::Guard("pause notice", [&] { pauseChanged.Emit(p); });
    }
}

// ---- haptics ---------------------------------------------------------------------------

void Device::HapticLight() {
    ++lightPulses;
    Pulse(0.3f, 20);
}

void Device::HapticMedium() {
    ++mediumPulses;
    Pulse(0.6f, 40);
}

void Device::Vibrate() {
    ++vibrations;
    Pulse(1.0f, 400);
}

// Does nothing while device haptics are off, so no haptic subsystem is started then. Otherwise the
// first pulse creates and opens the device, and later ones reuse it or, if opening failed, end
// quietly.
void Device::Pulse(float strength, unsigned milliseconds) {
    if (!deviceHaptics) return;
    if (!rumble) rumble = std::make_unique<Rumble>();
    if (!rumble->tried) rumble->Open();
    if (rumble->haptic) SDL_HapticRumblePlay(rumble->haptic, strength, milliseconds);
}

}  // namespace engine
