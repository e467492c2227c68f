/*
 * Runs the display over a level: it registers itself as the current LevelUIServices and LevelHud,
 * sends button presses on to the level and the windows, and records collected gems and scrolls.
 * Init has to come first, because it stores the help button's full scale and the icon places that
 * the later animations use. From then on a LevelInited event clears what the previous level left,
 * and SetControls switches the control groups and starts or stops the two icon loops. Scene
 * references are tested before use, so a display without some part still works for the rest.
 */
#include "frontend/LevelUI.h"

#include "core/AnalyticsManager.h"
#include "core/Game.h"
#include "core/LevelContext.h"
#include "core/Model.h"
#include "core/SaveLoad.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/AttractAttention.h"
#include "framework/HintArrow.h"
#include "framework/Hints.h"
#include "framework/Inventory.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/GemCollectPanel.h"
#include "frontend/InfoBox.h"
#include "frontend/Notes.h"
#include "frontend/ScrollCollectPanel.h"
#include "frontend/TutorialArrow.h"
#include "frontend/Windows.h"

namespace game {
namespace {

// Names the pending pulse in the scheduler. StartHintTimer and ResetHelpButton have to use the
// same key, or a cancel would miss the call.
constexpr const char* kAttractHelp = "AttractHelpButton";

// User-interface objects answer with their rect's position, others with their plain transform. A
// missing object gives (0, 0), so its place in an icon's walk becomes the parent's origin.
glm::vec2 LocalPosition(engine::GameObject* object) {
    if (!object) return glm::vec2(0.0f);
    if (auto* rect = engine::RectTransform::Find(*object)) return glm::vec2(rect->localPosition());
    return glm::vec2(object->transform().localPosition());
}

engine::Button* ButtonOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// The running level's context wins over the number kept by Game. With neither the result is 0,
// which CollectGem and CollectScroll both reject as out of range.
int CurrentLevelId() {
    if (const LevelContext* level = LevelContext::Current()) return level->LevelId();
    return Game::instance ? Game::instance->level : 0;
}

}  // namespace

// May run after OnDestroy has done the same work. The comparison with this leaves a newer
// display's registration alone, and ForgetBar does nothing the second time.
LevelUI::~LevelUI() {
    if (instance == this) instance = nullptr;
    ForgetBar();
}

void LevelUI::OnDestroy() {
    systemEvents.Release();
    if (instance == this) instance = nullptr;
    LevelUIServices::ClearCurrent(this);
    LevelHud::ClearCurrent(this);
    ForgetBar();
}

void LevelUI::ForgetBar() {
    // The bar is part of the display and goes with it, also when it never became active (then
    // it hears of no destruction itself).
    if (ownBar && Inventory::instance == ownBar) Inventory::instance = nullptr;
    // The bar may be gone by now, so ownBar is compared above and not dereferenced. Clearing it
    // makes a second call harmless.
    ownBar = nullptr;
}

void LevelUI::Init(IUIParent* parent) {
    Menu::Init(parent);
    instance = this;
    LevelUIServices::SetCurrent(this, this);
    LevelHud::SetCurrent(this, this);
    if (Inventory* bar = inventory.Get()) {
        bar->Init();
        // Remembered so that ForgetBar withdraws this bar only, and not one that another display
        // has made current since.
        ownBar = bar;
    }
    if (ScrollCollectPanel* panel = scrollCollectPanel.Get()) panel->Init();
    if (GemCollectPanel* panel = gemCollectPanel.Get()) panel->Init();
    if (InfoBox* box = infoBox.Get()) box->Init();
    if (engine::GameObject* help = helpBtn.Get()) {
        auto* pulse = help->GetComponent<AttractAttention>();
        // The help button gets a pulse component when the scene gives it none. The back button
        // does not; without one, AttractBackButton and StopBackButton do nothing.
        if (!pulse) pulse = help->AddComponent<AttractAttention>();
        pulse->Init();
        // Has to be read while the button stands at full size. Read after HideHelpButton it would
        // be zero, and ShowHelpButton would then grow the button to nothing.
        buttonStartScale = help->transform().localScale();
    }
    if (AttractAttention* pulse = BackPulse()) pulse->Init();
    SetupIconPositionsLists();
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &LevelUI::HandleSystemEvent);
}

void LevelUI::HandleSystemEvent(EventManager::SystemEventType type, const Payload&) {
    if (type == EventManager::SystemEventType::LevelInited) OnLevelInited();
}

// Stopping the loops leaves the control groups as they are; a later SetControls call starts the
// loop its state needs.
void LevelUI::OnLevelInited() {
    locked = false;
    if (GemCollectPanel* panel = gemCollectPanel.Get()) panel->ResetPanel();
    if (ScrollCollectPanel* panel = scrollCollectPanel.Get()) panel->ResetPanel();
    StopIconLoops();
}

// ---- buttons ------------------------------------------------------------------------------

void LevelUI::ButtonClicked(engine::Button* button) {
    // Comes before the base class call, so a locked press has no effect at all.
    if (locked || !button) return;
    Menu::ButtonClicked(button);
    // Buttons are told apart by the name of their scene object. Renaming one in the scene without
    // its constant leaves it with only the base class handling.
    const std::string& name = button->gameObject().name();
    Level* level = Level::instance;
    if (name == BACK_BUTTON) {
        if (level) level->GoBack();
    } else if (name == HELP_BUTTON) {
        if (level && !level->locked && Windows::instance)
            Windows::instance->OpenWindow(Windows::WindowType::HELP, false);
        // Runs whether or not the window opened, so a press ends the pulse and the waiting timer
        // even while the level itself is locked.
        ResetHelpButton();
    } else if (name == OPTIONS_BUTTON) {
        if (Windows::instance) Windows::instance->OpenWindow(Windows::WindowType::OPTIONS, false);
    } else if (name == GEM_HIDE_BUTTON) {
        HideGemPanel();
    } else if (name == SCROLL_HIDE_BUTTON) {
        HideScroll();
    } else if (name == RESET_BUTTON) {
        if (level) level->ResetAR();
    } else if (name == PLACE_BUTTON) {
        if (level) level->PlaceDoor();
    } else if (name == PLAY_BUTTON) {
        if (level) level->PlayAR();
    }
}

void LevelUI::Show(bool flag) { gameObject().SetActive(flag); }

void LevelUI::HideScroll() {
    if (ScrollCollectPanel* panel = scrollCollectPanel.Get()) panel->RollUpScroll();
}

void LevelUI::HideGemPanel() {
    if (GemCollectPanel* panel = gemCollectPanel.Get()) panel->HideGemPanel();
}

void LevelUI::ShowTestHint() {
    Hints::UpdateHintsList();
    Hints::hintsPoints = TestHintPool;
    if (Hints::canSkipPuzzle)
        Hints::SkipPuzzle();
    else if (!Hints::availableHints.empty())
        Hints::ShowHint();
}

// ---- control groups -----------------------------------------------------------------------

void LevelUI::SetControls(Level::LevelState mode) {
    // The state's number is the index of its group: state 2 turns on controls[2] and turns the
    // others off. A state beyond the end of the list leaves every group off.
    const int index = static_cast<int>(mode);
    for (size_t i = 0; i < controls.size(); ++i)
        if (engine::GameObject* group = controls[i].Get()) group->SetActive(static_cast<int>(i) == index);
    const bool playing = mode == Level::LevelState::Play || mode == Level::LevelState::Complete;
    // Without a level this is false, and the reset button stays hidden.
    const bool arLevel = Level::instance && Level::instance->gameMode == Game::GameMode::AR;
    if (engine::GameObject* reset = resetButton.Get()) reset->SetActive(playing && arLevel);
    if (engine::GameObject* help = helpBtn.Get()) help->SetActive(playing);

    // A loop whose state is left stops; it would otherwise walk an icon nobody sees for ever.
    if (mode != Level::LevelState::AdjustHeight) {
        // The flag keeps a finished leg from starting the next one; the cancel ends the leg under
        // way.
        swipeLoopRunning = false;
        if (engine::GameObject* icon = swipeIcon.Get()) engine::Tween::Cancel(*icon);
    }
    if (mode != Level::LevelState::DetectGround) {
        placeLoopRunning = false;
        if (engine::GameObject* icon = placeIcon.Get()) engine::Tween::Cancel(*icon);
    }
    // Setting the same state again does not disturb its loop: it was not stopped above, and the
    // start method returns when its loop is already running.
    if (mode == Level::LevelState::AdjustHeight) StartSwipeIconLoop();
    if (mode == Level::LevelState::DetectGround) StartPlaceIconLoop();
}

// Asks for the whole hierarchy, so a back button that is switched on under a hidden parent counts
// as not shown.
bool LevelUI::IsBackButtonShown() const { return backBtn && backBtn->activeInHierarchy(); }

void LevelUI::SetBackButton(bool flag) {
    if (engine::GameObject* back = backBtn.Get()) back->SetActive(flag);
}

AttractAttention* LevelUI::HelpPulse() const {
    engine::GameObject* help = helpBtn.Get();
    return help ? help->GetComponent<AttractAttention>() : nullptr;
}

AttractAttention* LevelUI::BackPulse() const {
    engine::GameObject* back = backBtn.Get();
    return back ? back->GetComponent<AttractAttention>() : nullptr;
}

void LevelUI::AttractBackButton(bool stopOnDisable) {
    if (AttractAttention* pulse = BackPulse()) {
        // Stays in force until StopBackButton sets it to true again.
        pulse->stopOnDisable = stopOnDisable;
        pulse->Attract();
    }
}

void LevelUI::StopBackButton() {
    if (AttractAttention* pulse = BackPulse()) {
        pulse->Stop();
        pulse->stopOnDisable = true;
    }
}

// ---- help button --------------------------------------------------------------------------

void LevelUI::StartHintTimer() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // One pending call at a time, so the pulse comes once after the wait from the latest start.
    world->scheduler.Cancel(*this, kAttractHelp);
    // With no Settings instance, the default of a freshly made Settings serves as the wait.
    const float wait =
        Settings::instance ? Settings::instance->helpButtonWaitTime : Settings().helpButtonWaitTime;
    // The call can come due after the display is gone; the reference then tests false and nothing
    // is called.
    engine::Ref<LevelUI> self(this);
    world->scheduler.Invoke(*this, kAttractHelp, wait, [self] {
        if (self) self->AttractHelpButton();
    });
}

void LevelUI::AttractHelpButton() {
    // HideHelpButton does not cancel the timer, so this call can arrive while the button is
    // hidden. The flag and the component's own state are both checked to keep it from pulsing
    // then.
    if (!helpButtonEnabled) return;
    if (engine::Button* button = ButtonOn(helpBtn.Get()); button && !button->enabled()) return;
    if (AttractAttention* pulse = HelpPulse()) pulse->Attract();
}

// Ends both the wait and the pulse but begins no new wait; that takes another StartHintTimer.
void LevelUI::ResetHelpButton() {
    if (engine::World* world = engine::World::Current()) world->scheduler.Cancel(*this, kAttractHelp);
    if (AttractAttention* pulse = HelpPulse()) pulse->Stop();
}

bool LevelUI::HelpButtonAttracting() const {
    const AttractAttention* pulse = HelpPulse();
    return pulse && pulse->active;
}

void LevelUI::HideHelpButton(bool instant) {
    // Set before the null check, so IsHelpButtonShown gives the right answer even for a display
    // without a help button.
    helpButtonEnabled = false;
    engine::GameObject* help = helpBtn.Get();
    if (!help) return;
    // Presses are refused from the start of the shrink, not from its end.
    if (engine::Button* button = ButtonOn(help)) button->SetEnabled(false);
    if (AttractAttention* pulse = HelpPulse()) pulse->Stop();
    // In both cases: a show still growing the button, or a pulse, must not bring it back.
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
    if (engine::Button* button = ButtonOn(help)) button->SetEnabled(true);
    // Drops a shrink still running, which would otherwise pull the scale towards zero against the
    // new tween. The button grows from whatever size it had reached.
    engine::Tween::Cancel(*help);
    engine::Tween::ScaleLocal(help, buttonStartScale, HelpButtonTime).SetEase(engine::Ease::OutBack);
}

// ---- hint arrow and tutorial pointer ------------------------------------------------------

void LevelUI::ShowHintArrow(engine::GameObject* location, bool targetIsUI) {
    if (!location) {
        HideHintArrow();
        return;
    }
    // Stored before the arrow is looked up, so hintTarget names the current target even when the
    // scene has no arrow.
    hintTarget = engine::Ref<engine::GameObject>(location);
    engine::GameObject* arrow = hintArrow.Get();
    if (!arrow) return;
    arrow->SetActive(true);
    if (auto* marker = arrow->GetComponent<HintArrow>()) marker->Show(location, targetIsUI);
}

void LevelUI::HideHintArrow() {
    hintTarget.Reset();
    engine::GameObject* arrow = hintArrow.Get();
    if (!arrow) return;
    arrow->SetActive(false);
    if (auto* marker = arrow->GetComponent<HintArrow>()) marker->Hide();
}

void LevelUI::ShowTutorialArrow(const glm::vec3& startPos, const glm::vec3& endPos,
                                TutorialArrow::ArrowType anim) {
    if (TutorialArrow* pointer = tutorialArrow.Get()) pointer->ActivateArrow(startPos, endPos, anim);
}

void LevelUI::HideTutorialArrow() {
    if (TutorialArrow* pointer = tutorialArrow.Get()) pointer->HideArrow();
}

// ---- gems and scrolls ---------------------------------------------------------------------

void LevelUI::CollectGem(glm::vec3 startPos, const std::string& gemId) {
    if (GemCollectPanel* panel = gemCollectPanel.Get())
        panel->StartGemCollectAnimation(glm::vec2(startPos), gemId);
    const int levelId = CurrentLevelId();
    // Only the regular levels hold gems; a gem anywhere else is shown but counts for nothing.
    if (levelId < 1 || levelId > Model::NUMBER_OF_GEM_LEVELS) {
        engine::Log::Warning("LevelUI: the gem \"" + gemId + "\" of level " + std::to_string(levelId) +
                             " is not recorded (only levels 1 to 16 hold gems)");
        return;
    }
    // Levels count from 1 and the record from 0, so level 1 goes to index 0 and level 16 to index
    // 15. Any id other than "gemBlue" is passed as not blue.
    Model::CollectGem(gemId == "gemBlue", levelId - 1);
    AnalyticsManager::TrackCollectGem(gemId, levelId);
    SaveLoad::Save();
}

void LevelUI::CollectScroll(glm::vec3 startPos) {
    const int levelId = CurrentLevelId();
    // Stays 0 when neither Game nor Settings can supply a play order, and the range check below
    // then turns the scroll away after its animation has started.
    int order = 0;
    if (Game::instance)
        order = Game::instance->levelOrderIndex;
    else if (Settings::instance)
        order = Settings::instance->PlayOrderOf(levelId);
    if (ScrollCollectPanel* panel = scrollCollectPanel.Get())
        panel->StartCollectAnim(glm::vec2(startPos), order);
    // A page of the journal exists for each play order and level of the table, and for no other.
    if (order < 1 || order > Model::NUMBER_OF_LEVELS || levelId < 1 || levelId > Model::NUMBER_OF_LEVELS) {
        engine::Log::Warning("LevelUI: the scroll of level " + std::to_string(levelId) + " (play order " +
                             std::to_string(order) + ") is not recorded; it has no journal page");
        return;
    }
    // The cast gives null when there is no notes window or it is of another type; the scroll is
    // still recorded and saved.
    if (Windows* stack = Windows::instance)
        if (auto* journal = dynamic_cast<Notes*>(stack->notes.Get())) journal->OnScrollCollect(order);
    // Takes both numbers because the play order and the level id can differ for the same level.
    Model::CollectScroll(order, levelId);
    SaveLoad::Save();
}

// ---- AR placement hints -------------------------------------------------------------------

void LevelUI::SetupIconPositionsLists() {
    placeIconBottomPos = LocalPosition(placeIcon.Get());
    placeIconMidPos = LocalPosition(placeIconMid.Get());
    placeIconTopPos = LocalPosition(placeIconTop.Get());
    swipeIconMidPos = LocalPosition(swipeIcon.Get());
    swipeIconTopPos = LocalPosition(swipeIconTop.Get());
    swipeIconBottomPos = LocalPosition(swipeIconBottom.Get());
    // The middle comes twice so that the walk returns the way it went. With heights 0, 50 and 100
    // the icon goes to 50, 100, 50 and 0, one round in 4 x 0.6 = 2.4 seconds.
    placeIconPositions = {placeIconMidPos, placeIconTopPos, placeIconMidPos, placeIconBottomPos};
    swipeIconPositions = {swipeIconTopPos, swipeIconMidPos, swipeIconBottomPos, swipeIconMidPos};
}

void LevelUI::StartPlaceIconLoop() {
    // Without this check a repeated start would cancel the current leg and begin its 0.6 seconds
    // again.
    if (placeLoopRunning) return;
    placeLoopRunning = true;
    MovePlaceIcon();
}

void LevelUI::StartSwipeIconLoop() {
    if (swipeLoopRunning) return;
    swipeLoopRunning = true;
    MoveSwipeIcon();
}

// The position counters are kept, so a later start heads for the waypoint the icon had not yet
// reached.
void LevelUI::StopIconLoops() {
    placeLoopRunning = swipeLoopRunning = false;
    if (engine::GameObject* icon = placeIcon.Get()) engine::Tween::Cancel(*icon);
    if (engine::GameObject* icon = swipeIcon.Get()) engine::Tween::Cancel(*icon);
}

void LevelUI::MovePlaceIcon() {
    engine::GameObject* icon = placeIcon.Get();
    // The flag is tested on every leg, since the method calls itself again from the end of each
    // move. The list must already hold its four places, which Init sees to.
    if (!icon || !placeLoopRunning) return;
    engine::Tween::Cancel(*icon);
    const size_t leg = static_cast<size_t>(placeIconPosition);
    engine::Tween::MoveLocal(icon, glm::vec3(placeIconPositions[leg], 0.0f), IconLegTime)
        .SetOwner(*this)
        .OnComplete([this] {
            // Advances only when a leg completes, and 3 wraps to (3 + 1) % 4 = 0. A cancelled leg
            // does not count.
            placeIconPosition = (placeIconPosition + 1) % 4;
            MovePlaceIcon();
        });
    // Legs 0 and 2 end in the middle, where the icon grows to 1.1; legs 1 and 3 end at the top and
    // bottom at scale 1. This depends on the order of placeIconPositions.
    engine::Tween::ScaleLocal(icon, leg == 0 || leg == 2 ? iconMidScale : iconStartScale, IconLegTime)
        .SetOwner(*this);
}

// Walks like MovePlaceIcon but without the change of size. The icon starts in the middle, so leg 0
// takes it to the top.
void LevelUI::MoveSwipeIcon() {
    engine::GameObject* icon = swipeIcon.Get();
    if (!icon || !swipeLoopRunning) return;
    engine::Tween::Cancel(*icon);
    engine::Tween::MoveLocal(
        icon, glm::vec3(swipeIconPositions[static_cast<size_t>(swipeIconPosition)], 0.0f), IconLegTime)
        .SetOwner(*this)
        .OnComplete([this] {
            // The same wrap over four places; a list of another length would need this number
            // changed too.
            swipeIconPosition = (swipeIconPosition + 1) % 4;
            MoveSwipeIcon();
        });
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevelUI() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    // The strings are the names under which fields and operations are registered, so a renamed
    // member can keep its string. The operations listed all take no arguments.
    registry.Register<LevelUI>("LevelUI")
        .Inherit("Menu")
        .Field("uiCanvas", &LevelUI::uiCanvas)
        .Field("backBtn", &LevelUI::backBtn)
        .Field("helpBtn", &LevelUI::helpBtn)
        .Field("inventory", &LevelUI::inventory)
        .Field("scrollCollectPanel", &LevelUI::scrollCollectPanel)
        .Field("gemCollectPanel", &LevelUI::gemCollectPanel)
        .Field("hintArrow", &LevelUI::hintArrow)
        .Field("tutorialArrow", &LevelUI::tutorialArrow)
        .Field("infoBox", &LevelUI::infoBox)
        .Field("resetButton", &LevelUI::resetButton)
        .Field("controls", &LevelUI::controls)
        .Field("placeIcon", &LevelUI::placeIcon)
        .Field("placeIconMid", &LevelUI::placeIconMid)
        .Field("placeIconTop", &LevelUI::placeIconTop)
        .Field("swipeIcon", &LevelUI::swipeIcon)
        .Field("swipeIconTop", &LevelUI::swipeIconTop)
        .Field("swipeIconBottom", &LevelUI::swipeIconBottom)
        .Field("locked", &LevelUI::locked)
        .Operation("ResetHelpButton", &LevelUI::ResetHelpButton)
        .Operation("StartHintTimer", &LevelUI::StartHintTimer)
        .Operation("AttractHelpButton", &LevelUI::AttractHelpButton)
        .Operation("HideScroll", &LevelUI::HideScroll)
        .Operation("HideGemPanel", &LevelUI::HideGemPanel)
        .Operation("HideTutorialArrow", &LevelUI::HideTutorialArrow);
}

}  // namespace game
