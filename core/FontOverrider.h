#pragma once
// One text element's own font in one language: a Localizator carries a list of these for the
// labels that need a special face (a decorative title, a narrow button) where the language's
// preset would not do.
#include <string>

namespace game {

struct FontOverrider {
    std::string languageToOverride;  // the language name, as Language::currentLanguage spells it
    std::string fontAsset;           // the font's registered name

    // Whether this entry applies to the language in use.
    bool Applies(const std::string& language) const;
};

}  // namespace game
