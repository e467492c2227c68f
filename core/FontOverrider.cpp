#include "core/FontOverrider.h"

namespace game {

bool FontOverrider::Applies(const std::string& language) const {
    return !languageToOverride.empty() && languageToOverride == language;
}

}  // namespace game
