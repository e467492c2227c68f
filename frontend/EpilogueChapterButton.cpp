/*
 * Builds on the chapter card's setup and changes only the header; the gem count is filled by a
 * separate call to UpdateGemCountText, not by Init.
 */
#include "frontend/EpilogueChapterButton.h"

#include "core/Language.h"
#include "core/Model.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/MenuFields.h"

namespace game {

void EpilogueChapterButton::Init() {
    // The base has to run first: it also writes a header, which the epilogue's text then replaces.
    ChapterButton::Init();
    // Button id 4 gives the key chapterEpilogue1 and id 5 gives chapterEpilogue2.
    if (engine::Text* header = buttonHeader.Get())
        header->SetText(Language::GetText("chapterEpilogue" + std::to_string(buttonId - 3)));
}

void EpilogueChapterButton::UpdateGemCountText() {
    // Any id other than 4 reads the red count.
    const int count = buttonId == 4 ? Model::GetBlueGemCount() : Model::GetRedGemCount();
    if (engine::Text* text = gemText.Get()) text->SetText(std::to_string(count));
}

// ---- registration ------------------------------------------------------------------------

void RegisterEpilogueChapterButton() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    auto epilogueChapterCard = registry.Register<EpilogueChapterButton>("EpilogueChapterButton");
    ChapterCardFields(epilogueChapterCard).Field("gemText", &EpilogueChapterButton::gemText);
}

}  // namespace game
