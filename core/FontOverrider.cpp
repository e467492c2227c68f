/*
 * Decides by exact, case-sensitive comparison whether a font entry fits a language, and registers
 * the entry's fields by name.
 */
#include "core/FontOverrider.h"

#include "core/CoreRegistrations.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

bool FontOverrider::Applies(const std::string& language) const {
    // The empty test keeps an unset entry from matching when the language is empty too.
    return !languageToOverride.empty() && languageToOverride == language;
}

// ---- registration ------------------------------------------------------------------------

void RegisterFontOverrider() {
    // ---- labels filled from the language file
    engine::RegisterRecord<FontOverrider>()
        .Field("languageToOverride", &FontOverrider::languageToOverride)
        .Field("fontAsset", &FontOverrider::fontAsset);
}

}  // namespace game
