/*
 * Adds a gem counter and its refusal flash to the level card. The methods only change what is
 * shown: the caller supplies the counter's text and decides when the buttons are visible and when
 * the gems are too few.
 */
#include "frontend/EpilogueLevelSelectButton.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/MenuFields.h"

namespace game {

void EpilogueLevelSelectButton::SetGemCount(const std::string& text) {
    if (engine::Text* label = gemCount.Get()) label->SetText(text);
}

void EpilogueLevelSelectButton::SetButtonsState(bool flag) {
    if (engine::Button* small = smallButton.Get()) small->gameObject().SetActive(flag);
    if (engine::Button* big = bigButton.Get()) big->gameObject().SetActive(flag);
}

void EpilogueLevelSelectButton::ShowNotEnoughGems() {
    if (engine::Image* background = gemsBackground.Get()) {
        // A second press during the flash starts it over from white, instead of leaving two tweens
        // to write the same colour. The cancel works because the flash is started on this same
        // object.
        engine::Tween::Cancel(background->gameObject());
        engine::Ref<engine::Image> target(background);
        // Six passes of 0.11 s run white to inactiveColor and back; the even number ends the flash
        // on white, so no colour has to be restored afterwards.
        engine::Tween::Value(&background->gameObject(), glm::vec4(1.0f), inactiveColor, NOT_ENOUGH_GEMS_TIME,
                             [target](const glm::vec4& c) {
                                 if (engine::Image* image = target.Get()) image->SetColor(c);
                             })
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(NOT_ENOUGH_GEMS_PASSES, engine::LoopType::PingPong);
    }
    // The sound stands outside the test, so a card without a background still answers the press.
    SoundEngine::PlaySound(NOT_ENOUGH_GEMS_SOUND, 1.0f);
}

// ---- registration ------------------------------------------------------------------------

void RegisterEpilogueLevelSelectButton() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    auto epilogueLevelCard = registry.Register<EpilogueLevelSelectButton>("EpilogueLevelSelectButton");
    LevelCardFields(epilogueLevelCard)
        .Field("gemCount", &EpilogueLevelSelectButton::gemCount)
        .Field("gemsBackground", &EpilogueLevelSelectButton::gemsBackground)
        .Field("inactiveColor", &EpilogueLevelSelectButton::inactiveColor);
}

}  // namespace game
