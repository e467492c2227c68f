/*
 * Loads one key-to-text table and fits text elements with the fonts its language needs. Init first
 * runs LoadLanguage, which settles currentLanguage and fills textItems through ReadLanguageFile
 * and ParseTextItems, then SetFontPreset, which picks fonts for the settled language. GetText and
 * SetFont work from that shared static state, so before Init they find no texts and replace no
 * fonts. Keys pass through FirstLetterToLower both when stored and when looked up, which is what
 * makes them match.
 */
#include "core/Language.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace game {
namespace fs = std::filesystem;

namespace {

fs::path& Root() {
    // Built on first use, so a call from another file's static initialisation still finds a
    // constructed path.
    static fs::path root = HALVIK_ASSET_DIR;
    return root;
}

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void Language::SetResourceRoot(const fs::path& root) { Root() = root; }
const fs::path& Language::ResourceRoot() { return Root(); }

std::string Language::FirstLetterToLower(std::string_view str) {
    std::string result(str);
    // Keys are plain ASCII; a first byte outside it (part of a longer character) is left alone.
    if (result.size() >= 2 && result[0] >= 'A' && result[0] <= 'Z')
        result[0] = static_cast<char>(result[0] - 'A' + 'a');
    return result;
}

std::string Language::GetText(std::string_view key) {
    auto it = textItems.find(FirstLetterToLower(key));
    return it == textItems.end() ? NULL_TEXT : it->second;
}

Language::TextTable Language::ParseTextItems(std::string_view fileText, std::string_view fileName) {
    TextTable items;
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // A byte order mark left in place would become part of the first key, and lookups of that key
    // would miss.
    if (fileText.substr(0, bom.size()) == bom) fileText.remove_prefix(bom.size());
    size_t lineNumber = 0;
    auto warn = [&](const std::string& what) {
        engine::Log::Warning(std::string(fileName) + " line " + std::to_string(lineNumber) + ": " + what);
    };
    while (!fileText.empty()) {
        ++lineNumber;
        const size_t end = fileText.find('\n');
        std::string_view line = fileText.substr(0, end);
        // Without a line end the rest of the input is consumed, which ends the loop. With
        // "a=1\nb=2" the line end is at 3, so 4 characters go and "b=2" remains.
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        // Every line of a whole file ends with a line end; one that does not was likely cut off.
        if (end == std::string_view::npos && !blank)
            warn("the file ends inside this line; it may have been cut short");
        // Only the first '=' separates, so a text may contain more of them: "hint=a=b" gives key
        // "hint" and text "a=b". Spaces around it are kept on both sides.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            if (!blank) warn("\"" + std::string(line.substr(0, 40)) + "\" has no '=' and no text; skipped");
            continue;
        }
        std::string key = FirstLetterToLower(line.substr(0, eq));
        std::string text(line.substr(eq + 1));
        // The entry is stored all the same, so GetText returns an empty string for it and not
        // NULL_TEXT.
        if (text.empty()) warn("key \"" + key + "\" has no text");
        ReplaceAll(text, "<br>", "\n");
        auto [it, added] = items.insert_or_assign(std::move(key), std::move(text));
        if (!added)
            engine::Log::Warning(std::string(fileName) + " line " + std::to_string(lineNumber) + ": key \"" +
                                 it->first + "\" appears again; the later text is used");
    }
    return items;
}

bool Language::ReadLanguageFile(const std::string& name, TextTable& out) {
    const fs::path path = Root() / "Language" / (name + ".txt");
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing. The table in
    // `out` is replaced only after a complete read.
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    out = ParseTextItems(text, path.string());
    return true;
}

bool Language::LoadLanguage(const std::string& systemLanguage,
                            const std::vector<std::string>& supportedLanguages,
                            const std::string& defaultLanuage) {
    currentLanguage = systemLanguage;
    if (std::find(supportedLanguages.begin(), supportedLanguages.end(), currentLanguage) ==
        supportedLanguages.end())
        currentLanguage = defaultLanuage;
    textItems.clear();
    if (ReadLanguageFile(currentLanguage, textItems)) return true;
    if (currentLanguage != defaultLanuage) {
        engine::Log::Warning("Language: no readable file for " + currentLanguage + " under " +
                             (Root() / "Language").string() + "; using " + defaultLanuage);
        // Updated before the second read because the font preset and the label overrides go by
        // currentLanguage and must follow the language actually shown.
        currentLanguage = defaultLanuage;
        if (ReadLanguageFile(currentLanguage, textItems)) return true;
    }
    engine::Log::Error("Language: the default language file " +
                       (Root() / "Language" / (defaultLanuage + ".txt")).string() +
                       " cannot be read; every text shows \"" + NULL_TEXT + "\"");
    return false;
}

bool Language::Init(const std::string& systemLanguage, const Settings& settings) {
    const bool loaded = LoadLanguage(systemLanguage, settings.supportedLanguages, settings.defaultLanuage);
    SetFontPreset(settings);
    return loaded;
}

void Language::SetFontPreset(const Settings& settings) {
    defaultFonts = settings.defaultFonts;
    // Cleared first, so a language that no set matches does not keep the preset of an earlier
    // call.
    currentFontPreset.reset();
    for (const Settings::LanguageSet& set : settings.languageSets) {
        // A set without a preset does not end the search; a later set listing the same language
        // can still supply one.
        if (set.fontPreset < 0) continue;
        if (std::find(set.languages.begin(), set.languages.end(), currentLanguage) == set.languages.end())
            continue;
        if (set.fontPreset >= static_cast<int>(settings.fontPresets.size())) {
            engine::Log::Warning("Language: the language set \"" + set.name + "\" names font preset " +
                                 std::to_string(set.fontPreset) + ", but the settings hold " +
                                 std::to_string(settings.fontPresets.size()) + "; no fonts are replaced");
            return;
        }
        currentFontPreset = settings.fontPresets[static_cast<size_t>(set.fontPreset)];
        return;
    }
}

void Language::SetFont(engine::Text* element) {
    if (!currentFontPreset || !element || element->font().empty()) return;
    const auto found = std::find(defaultFonts.begin(), defaultFonts.end(), element->font());
    if (found == defaultFonts.end()) return;
    // The two font lists are paired by position: the font at index 1 of defaultFonts becomes entry
    // 1 of presetFonts. A missing or empty entry keeps the font, but the size and style changes
    // below still apply.
    const size_t index = static_cast<size_t>(found - defaultFonts.begin());
    const std::vector<std::string>& fonts = currentFontPreset->presetFonts;
    if (index < fonts.size() && !fonts[index].empty()) element->SetFont(fonts[index]);

    if (std::find(nonBoldedLanguages.begin(), nonBoldedLanguages.end(), currentLanguage) ==
        nonBoldedLanguages.end())
        return;
    // A preset may map a font to itself, and Localizator asks again on Init: shrink only once.
    std::erase_if(shrunkElements, [](const engine::Ref<engine::Text>& ref) { return !ref; });
    const bool shrunk =
        std::any_of(shrunkElements.begin(), shrunkElements.end(),
                    [element](const engine::Ref<engine::Text>& ref) { return ref.Get() == element; });
    if (!shrunk) {
        auto scaled = [](int size) {
            // The cast drops the fraction: size 36 gives 28.8 and becomes 28.
            return static_cast<int>(static_cast<float>(size) * NON_BOLD_SIZE_FACTOR);
        };
        element->SetFontSizeMax(scaled(element->fontSizeMax()));
        element->SetFontSizeMin(scaled(element->fontSizeMin()));
        element->SetFontSize(scaled(element->fontSize()));
        shrunkElements.emplace_back(element);
    }
    element->SetFontStyle(engine::FontStyle::Normal);
}

void Language::Reset() {
    currentLanguage.clear();
    textItems.clear();
    currentFontPreset.reset();
    defaultFonts.clear();
    shrunkElements.clear();
    // Must repeat the initial value in the header, or a reset would differ from a fresh start.
    nonBoldedLanguages = {"ChineseSimplified", "ChineseTraditional"};
    Root() = HALVIK_ASSET_DIR;
}

}  // namespace game
