/*
 * Shows and hides the instruction box by tweening its position and the alpha of its parts. Init
 * must run before the first Show: it records the background's authored alpha, which Show later
 * overwrites with zero and fades back to. Hide both deactivates the object and drops its tweens,
 * and Show goes through it whenever a text is already up, so each showing starts from a clean
 * state.
 */
#include "frontend/InfoBox.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"

namespace game {
namespace {

// Sets whichever of the two components the object has; an object with neither is left alone.
void SetAlpha(engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->SetAlpha(alpha);
    if (auto* text = object->GetComponent<engine::Text>()) text->SetAlpha(alpha);
}

void FadeTo(engine::GameObject* object, float alpha, float time) {
    if (object) engine::Tween::Alpha(object, alpha, time);
}

void CancelTweens(engine::GameObject* object) {
    if (object) engine::Tween::Cancel(*object);
}

}  // namespace

void InfoBox::Init() {
    // Read before anything fades the background. With no background image the target alpha stays
    // at its default of 1.
    if (engine::GameObject* bg = background.Get())
        if (auto* image = bg->GetComponent<engine::Image>()) bgAlpha = image->alpha();
    Hide();
}

void InfoBox::Show(const std::string& text, glm::vec2 position) {
    if (shown) Hide();
    gameObject().SetActive(true);
    // Treats a vector shorter than about 0.00001 as "no position given". Only x and y of the
    // default are used; z is set to 0 in the moves below.
    if (glm::dot(position, position) < 1e-10f) position = glm::vec2(defaultPosition);
    if (engine::Text* label = info.Get()) label->SetText(text);
    shown = true;

    // Starts 50 units above the target: for y = -200 the box begins at -150 and slides down to
    // -200 in 0.3 s, the same time as the fades.
    engine::RectTransform::Of(gameObject()).SetLocalPosition({position.x, position.y + SLIDE_DISTANCE, 0.0f});
    SetAlpha(background.Get(), 0.0f);
    SetAlpha(topBracket.Get(), 0.0f);
    SetAlpha(bottomBracket.Get(), 0.0f);
    if (engine::Text* label = info.Get()) label->SetAlpha(0.0f);

    engine::Tween::MoveLocal(&gameObject(), {position.x, position.y, 0.0f}, SHOW_TIME);
    FadeTo(background.Get(), bgAlpha, SHOW_TIME);
    FadeTo(topBracket.Get(), 1.0f, SHOW_TIME);
    FadeTo(bottomBracket.Get(), 1.0f, SHOW_TIME);
    if (engine::Text* label = info.Get()) engine::Tween::Alpha(*label, 1.0f, SHOW_TIME);
}

void InfoBox::Hide() {
    shown = false;
    gameObject().SetActive(false);
    // The brackets' fades too: a quick Show again would otherwise run two on each.
    CancelTweens(&gameObject());
    if (engine::Text* label = info.Get()) CancelTweens(&label->gameObject());
    CancelTweens(background.Get());
    CancelTweens(topBracket.Get());
    CancelTweens(bottomBracket.Get());
}

// ---- registration ------------------------------------------------------------------------

void RegisterInfoBox() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<InfoBox>("InfoBox")
        .Field("info", &InfoBox::info)
        .Field("background", &InfoBox::background)
        .Field("topBracket", &InfoBox::topBracket)
        .Field("bottomBracket", &InfoBox::bottomBracket)
        .Field("defaultPosition", &InfoBox::defaultPosition)
        .Operation("Hide", &InfoBox::Hide);
}

}  // namespace game
