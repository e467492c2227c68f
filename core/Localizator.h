#pragma once
// Fills a static label of the scenes from the language file when its object starts, and gives
// it the language's fonts (the preset's, then any font this label overrides for the language).
// Labels that code writes at run time carry no key: the authored text stays and only the fonts
// are applied.
#include <string>
#include <vector>

#include "core/FontOverrider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Localizator : public engine::Component {
public:
    // ---- scene data
    engine::Ref<engine::Text> text;  // empty: the text element on the same object
    std::string textId;              // empty: the authored text stays
    std::vector<FontOverrider> overridedFonts;

    void SetText();
    // Applies the language again (after a language or preset change in a tool or test).
    void Init();

    void Start() override;
};

}  // namespace game
