/*
 * Fills the hints window from the shared state in Hints and passes its two actions back there.
 * Opening refreshes the hint lists first and then derives labels and button states from them, so
 * the controls reflect the moment of opening. Each action changes Hints and then goes back, and
 * closing restarts the help button's timer on the heads-up display if there is one.
 */
#include "frontend/Help.h"

#include "core/Game.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Hints.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/LevelUI.h"
#include "frontend/MenuButton.h"

namespace game {
namespace {

// Costs come from the live Settings when they exist, else from one default-built set kept for the
// whole run. The instance is looked up on each call, so settings that appear later are picked up.
const Settings& Tuning() {
    static const Settings defaults;
    return Settings::instance ? *Settings::instance : defaults;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

bool InArMode() { return Game::instance && Game::instance->mode == Game::GameMode::AR; }

}  // namespace

// Works on its own copy, so the caller's text is untouched. The empty check must come first, as
// back() on an empty string is undefined.
std::string Help::WithoutLineEnd(std::string text) {
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

void Help::Init(IUIParent* parent) {
    Window::Init(parent);
    UpdateControls();
    UpdateAvailableHintsText();
}

void Help::Open() {
    Window::Open();
    SetTexts();
    // Has to run before UpdateControls, which decides from these lists whether "show hint" can be
    // pressed.
    Hints::UpdateHintsList();
    UpdateControls();
    UpdateAvailableHintsText();
}

void Help::Close() {
    Window::Close();
    // Every way out (an action, back, the close button, the dim background) counts.
    if (LevelUI* hud = LevelUI::instance) hud->StartHintTimer();
}

void Help::SetTexts() {
    SetText(showHintText.Get(), WithoutLineEnd(Language::GetText("showHint")) + " -" +
                                    std::to_string(Tuning().hintPointsForShowHint));
    SetText(skipPuzzleText.Get(), WithoutLineEnd(Language::GetText("skipPuzzle")) + " -" +
                                      std::to_string(Tuning().hintPointsForPuzzleSkip));
}

// A skippable puzzle counts as well as a ready hint, but not in AR mode: with no hints and one
// skippable puzzle the result is true in the normal mode and false in AR.
bool Help::CanShowHint() const {
    return !Hints::availableHints.empty() || (!Hints::skippablePuzzles.empty() && !InArMode());
}

void Help::UpdateControls() {
    SetText(hintCountText.Get(),
            Hints::hintsPoints >= ENDLESS_POINTS ? ENDLESS_SIGN : std::to_string(Hints::hintsPoints));
    engine::Button* show = hintButton.Get();
    // Set before the label is coloured below, because that colour is read back from the button's
    // interactable state. Without a button the label gets the disabled colour.
    if (show) show->SetInteractable(CanShowHint());
    if (MenuButton* script = skipButtonScript.Get()) script->UpdateTextColor(Hints::canSkipPuzzle);
    if (MenuButton* script = showHintButtonScript.Get())
        script->UpdateTextColor(show && show->interactable());
    if (engine::Button* skip = skipButton.Get()) skip->SetInteractable(Hints::canSkipPuzzle);
    UpdateAvailableHintsText();
}

void Help::UpdateAvailableHintsText() {
    // Same threshold as the counter in UpdateControls: 4999 points show as a number, while 5000
    // switch to the endless header with no number.
    if (Hints::hintsPoints >= ENDLESS_POINTS)
        SetText(availableHintsText.Get(), WithoutLineEnd(Language::GetText("endlessHintsHeader")));
    else
        SetText(availableHintsText.Get(), WithoutLineEnd(Language::GetText("availableHints")) + " " +
                                              std::to_string(Hints::hintsPoints));
}

void Help::ButtonClicked(engine::Button* button) {
    Window::ButtonClicked(button);
    if (!button) return;
    const std::string& name = button->gameObject().name();
    if (name == SHOW_HINT_BUTTON)
        OnShowHintPressed();
    else if (name == SKIP_PUZZLE_BUTTON)
        OnSkipPuzzlePressed();
}

void Help::OnShowHintPressed() {
    Hints::ShowHint();
    GoBack();
}

void Help::OnSkipPuzzlePressed() {
    Hints::SkipPuzzle();
    GoBack();
}

// ---- registration ------------------------------------------------------------------------

void RegisterHelp() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Help>("Help")
        .Inherit("Window")
        .Field("hintCountText", &Help::hintCountText)
        .Field("availableHintsText", &Help::availableHintsText)
        .Field("hintButton", &Help::hintButton)
        .Field("skipButton", &Help::skipButton)
        .Field("showHintText", &Help::showHintText)
        .Field("skipPuzzleText", &Help::skipPuzzleText)
        .Field("showHintButtonScript", &Help::showHintButtonScript)
        .Field("skipButtonScript", &Help::skipButtonScript);
}

}  // namespace game
