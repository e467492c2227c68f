#include "frontend/LevelUI.h"

#include "core/AnalyticsManager.h"
#include "core/Game.h"
#include "core/LevelContext.h"
#include "core/Model.h"
#include "core/SaveLoad.h"
#include "core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/Inventory.h"

namespace game {

void LevelUI::Init(IUIParent* parent) {
    Menu::Init(parent);
    instance = this;
    LevelUIServices::SetCurrent(this, this);
    if (engine::GameObject* help = helpBtn.Get()) buttonStartScale = help->transform().localScale();
    if (Inventory* bar = inventory.Get()) bar->Init();
}

void LevelUI::SetControls(Level::LevelState mode) {
    const int index = static_cast<int>(mode);
    for (size_t i = 0; i < controls.size(); ++i)
        if (engine::GameObject* group = controls[i].Get()) group->SetActive(static_cast<int>(i) == index);
    const bool playing = mode == Level::LevelState::Play || mode == Level::LevelState::Complete;
    const bool arLevel = Level::instance && Level::instance->gameMode == Game::GameMode::AR;
    if (engine::GameObject* reset = resetButton.Get()) reset->SetActive(playing && arLevel);
    if (engine::GameObject* help = helpBtn.Get()) help->SetActive(playing);
}

void LevelUI::SetBackButton(bool flag) {
    if (engine::GameObject* back = backBtn.Get()) back->SetActive(flag);
}

void LevelUI::StartHintTimer() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    const float wait = Settings::instance ? Settings::instance->helpButtonWaitTime : 30.0f;
    engine::Ref<LevelUI> self(this);
    world->scheduler.Invoke(*this, "AttractHelpButton", wait, [self] {
        if (self) self->AttractHelpButton();
    });
}

void LevelUI::AttractHelpButton() {
    if (helpButtonEnabled) helpPulsing = true;
}

void LevelUI::ResetHelpButton() {
    if (engine::World* world = engine::World::Current()) world->scheduler.Cancel(*this, "AttractHelpButton");
    helpPulsing = false;
}

void LevelUI::HideHelpButton(bool instant) {
    helpButtonEnabled = false;
    helpPulsing = false;
    engine::GameObject* help = helpBtn.Get();
    if (!help) return;
    engine::Tween::Cancel(*help);
    if (instant)
        help->transform().SetLocalScale(glm::vec3(0.0f));
    else
        engine::Tween::ScaleLocal(help, glm::vec3(0.0f), HelpButtonTime).SetEase(engine::Ease::OutBack);
}

void LevelUI::ShowHelpButton() {
    helpButtonEnabled = true;
    engine::GameObject* help = helpBtn.Get();
    if (!help) return;
    engine::Tween::Cancel(*help);
    engine::Tween::ScaleLocal(help, buttonStartScale, HelpButtonTime).SetEase(engine::Ease::OutBack);
}

void LevelUI::ShowHintArrow(engine::GameObject* location, bool) {
    if (!location) {
        HideHintArrow();
        return;
    }
    hintTarget = engine::Ref<engine::GameObject>(location);
    if (engine::GameObject* arrow = hintArrow.Get()) arrow->SetActive(true);
}

void LevelUI::HideHintArrow() {
    hintTarget.Reset();
    if (engine::GameObject* arrow = hintArrow.Get()) arrow->SetActive(false);
}

void LevelUI::CollectGem(glm::vec3, const std::string& gemId) {
    const LevelContext* level = LevelContext::Current();
    const int levelId = level ? level->LevelId() : 0;
    Model::CollectGem(gemId == "gemBlue", levelId - 1);
    AnalyticsManager::TrackCollectGem(gemId, levelId);
    SaveLoad::Save();
}

void LevelUI::CollectScroll(glm::vec3) {
    const LevelContext* level = LevelContext::Current();
    const int levelId = level ? level->LevelId() : 0;
    int order = 0;
    if (Game::instance)
        order = Game::instance->levelOrderIndex;
    else if (Settings::instance)
        order = Settings::instance->PlayOrderOf(levelId);
    Model::CollectScroll(order, levelId);
    SaveLoad::Save();
}

void LevelUI::OnDestroy() {
    if (instance == this) instance = nullptr;
    LevelUIServices::ClearCurrent(this);
}

}  // namespace game
