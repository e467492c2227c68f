#pragma once
// Every text the player reads, in the language chosen at start-up from the device's system
// language. A language file is "Language/<Name>.txt" under the resource root: one entry per
// line, the key, "=" and the text ("<br>" marks a line break inside a text). Keys match with
// their first letter in lower case.
//
// Line ends: a file saved with CR LF line ends would leave a CR at the end of every text, which
// a text element shows as a stray glyph; one trailing CR is therefore dropped from every line.
//
// Fonts: a language may need other fonts than the ones the scenes are authored with. The
// tuning asset's language sets pick a font preset for the language; SetFont then swaps an
// element's default font for the preset's font at the same index, and shrinks the texts of the
// languages whose glyphs run large (once per element, however often it is asked).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Settings.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Language {
public:
    using TextTable = std::unordered_map<std::string, std::string>;

    static inline const std::string NULL_TEXT = "null";
    static inline std::string currentLanguage;
    static inline TextTable textItems;
    static inline std::vector<std::string> nonBoldedLanguages = {"ChineseSimplified", "ChineseTraditional"};
    // The replacement fonts of the current language; none: no font is ever replaced.
    static inline std::optional<Settings::FontPreset> currentFontPreset;
    static inline std::vector<std::string> defaultFonts;
    // What the non-bold languages do to an element's sizes.
    static constexpr float NON_BOLD_SIZE_FACTOR = 0.8f;

    // Start-up: LoadLanguage from the device's language and the asset's language lists, then
    // SetFontPreset. Answers what LoadLanguage answers.
    static bool Init(const std::string& systemLanguage, const Settings& settings);

    // The folder holding "Language/" (the shipped assets unless a test gives its own).
    static void SetResourceRoot(const std::filesystem::path& root);
    static const std::filesystem::path& ResourceRoot();

    // Chooses the language and reads its file: the system language when it is supported and
    // has a file, otherwise the default language. False when not even that file could be read
    // (every text then reads "null").
    static bool LoadLanguage(const std::string& systemLanguage,
                             const std::vector<std::string>& supportedLanguages,
                             const std::string& defaultLanuage);

    // The first language set that lists the current language and names a font preset gives the
    // preset; an index past the asset's presets is logged and gives none.
    static void SetFontPreset(const Settings& settings);
    // Applies the current preset to one element: its font, when it is one of defaultFonts,
    // becomes the preset's font at that index; in a non-bold language its sizes shrink (once
    // per element) and its style becomes normal. Nothing without a preset or an element.
    static void SetFont(engine::Text* element);

    // The text for a key, or NULL_TEXT.
    static std::string GetText(std::string_view key);
    // The first character in lower case, when the string is at least 2 characters long.
    static std::string FirstLetterToLower(std::string_view str);

    // The entries of one language file's text; fileName only names the file in log lines.
    static TextTable ParseTextItems(std::string_view fileText, std::string_view fileName);

    // Back to the state at process start (tests).
    static void Reset();

private:
    // Elements already shrunk for a non-bold language.
    static inline std::vector<engine::Ref<engine::Text>> shrunkElements;
    static bool ReadLanguageFile(const std::string& name, TextTable& out);
};

}  // namespace game
