/*
 * Puts a label's text and fonts in place from the language state, at Start or again through Init.
 * Both go through SetText, so Language::Init must have run before, or keyed labels show NULL_TEXT.
 */
#include "core/Localizator.h"

#include "core/CoreRegistrations.h"
#include "core/FontOverrider.h"
#include "core/Language.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

void Localizator::Start() { SetText(); }

void Localizator::Init() {
    engine::Log::Info("Initting");
    SetText();
}

void Localizator::SetText() {
    // Looked up when the reference is unset or its element is gone.
    if (!text) text = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    engine::Text* element = text.Get();
    if (!element) return;
    if (!textId.empty()) element->SetText(Language::GetText(textId));
    // Goes before the overrides, because SetFont recognises only the default fonts and would skip
    // an element that already carries an override.
    Language::SetFont(element);
    // A later entry for the same language wins.
    for (const FontOverrider& entry : overridedFonts)
        if (entry.Applies(Language::currentLanguage)) element->SetFont(entry.fontAsset);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLocalizator() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Localizator>("Localizator")
        .Field("text", &Localizator::text)
        .Field("textId", &Localizator::textId)
        .Field("overridedFonts", &Localizator::overridedFonts)
        .Operation("Init", &Localizator::Init)
        .Operation("SetText", &Localizator::SetText);
}

}  // namespace game
