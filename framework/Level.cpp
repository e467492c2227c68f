/*
 * Runs one room of the game from load to completion: it collects the room's views and touch
 * targets, moves between views, and handles locks, cut-scenes and the AR stand. OnLoaded gathers
 * the content, Start leads to Init, and the scene-load transition event then starts play, or
 * placement in AR. Steps that must wait go through InvokeNamed, keyed by name. currentView,
 * locked, isInCutScene, complete and state are shared by these paths and decide whether a request
 * is accepted. Hint logic and AR placement are handed to hintPresenter and arPlacement.
 */
#include "framework/Level.h"

#include <algorithm>
#include <cmath>

#include "core/AR.h"
#include "core/Haptics.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Quality.h"
#include "core/Settings.h"
#include "core/TransitionOverlay.h"
#include "core/WorldService.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ArSession.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/BaseComponent.h"
#include "framework/Exit.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/LevelHud.h"
#include "framework/Stand.h"
#include "framework/Touchable.h"
#include "framework/View.h"

namespace game {

namespace {

// The tuning asset, or a new asset's values when the game has not loaded one (a bare scene).
const Settings& Tuning() {
    // Built on the first call and kept, so the returned reference stays valid. Settings::instance
    // is looked at on each call, which lets an asset loaded later take over from the defaults.
    static const Settings defaults;
    return Settings::instance ? *Settings::instance : defaults;
}

LevelHud* Hud() { return LevelHud::Current(); }

// Null when there is no current world, so callers test the result; InvokeNamed then drops the
// delayed call.
engine::Scheduler* Scheduler() {
    engine::World* world = engine::World::Current();
    return world ? &world->scheduler : nullptr;
}

// The horizontal (x, z) part of a vector.
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// FocusOnView works in radians while the stand's yaw is kept in degrees; this converts between
// them.
constexpr float RadToDeg = 57.29578f;
// Screen pixels of a vertical swipe per unit of stand height in AR.
constexpr float SwipePerHeight = 600.0f;
// Pixels of drag on the stand's base per degree of turn.
constexpr float DragPerDegree = -6.0f;
constexpr float EndLevelDelay = 0.4f;
// How long the lock taken for a requested cut-scene holds before LockTimeOut releases it, unless
// EndCutScene does so first. Calls that unlock pass it too, but Lock ignores the duration then.
constexpr float CutSceneLock = 8.0f;
constexpr float CompletionLock = 20.0f;

// Wraps degrees into [0, 360).
float Wrap360(float degrees) {
    // fmod keeps the sign of its first argument, hence the correction: 725 gives 5, while -30
    // stays -30 and becomes 330.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

}  // namespace

Level::~Level() {
    // The comparison leaves the pointer alone when another level has already taken it over.
    if (instance == this) instance = nullptr;
    LevelAccess::ClearCurrent(this);
}

// ---- life cycle ---------------------------------------------------------------------------

void Level::OnLoaded() { DiscoverContent(); }

void Level::Start() {
    // A level scene opened without the start-up object stays inert.
    if (!Main::instance) return;
    Init();
}

// Runs from OnLoaded and again from Init. Each list is filled only while it is empty, so lists
// authored in the scene or found by the first call are kept as they are.
void Level::DiscoverContent() {
    // Every object of the scene when the level names no folder and no content.
    auto gather = [this](const engine::Ref<engine::GameObject>& folder, auto visit) {
        if (engine::GameObject* root = folder ? folder.Get() : content.Get()) {
            root->VisitDepthFirst(visit);
        } else if (engine::Scene* scene = gameObject().scene()) {
            for (const auto& object : scene->roots()) object->VisitDepthFirst(visit);
        }
    };
    // Stays null for a level without an exit; the comparison in the walk below then matches no
    // object and nothing is left out.
    const engine::GameObject* exitObject = exit ? &exit->gameObject() : nullptr;
    if (views.empty()) {
        std::vector<View*> found;
        gather(viewsFolder, [&](engine::GameObject& object) {
            // The exit's tour poses are views of the exit, not of the level.
            if (&object == exitObject) return false;
            for (const auto& component : object.components())
                if (auto* view = dynamic_cast<View*>(component.get())) found.push_back(view);
            return true;
        });
        // Stable, so views that share an id keep the order in which the walk met them, and GetView
        // returns the first of them.
        std::stable_sort(found.begin(), found.end(), [](View* a, View* b) { return a->id < b->id; });
        for (View* view : found) views.emplace_back(view);
    }
    if (interactables.empty()) {
        std::vector<Interactable*> found;
        gather(spotsFolder, [&](engine::GameObject& object) {
            for (const auto& component : object.components())
                if (auto* spot = dynamic_cast<Interactable*>(component.get())) found.push_back(spot);
            return true;
        });
        // The order matters to callers: ActivateInteractable takes a position in this list,
        // whereas EnableInteractable searches by id.
        std::stable_sort(found.begin(), found.end(),
                         [](Interactable* a, Interactable* b) { return a->id < b->id; });
        for (Interactable* spot : found) interactables.emplace_back(spot);
    }
}

void Level::Init() {
    // The level is published through all its access points before any target or view is
    // initialised, so that code reached from their Init calls can already find it.
    instance = this;
    LevelServices::SetCurrent(this, this);
    LevelAccess::SetCurrent(this, this);
    LevelContext::SetCurrent(this);
    state = LevelState::DetectGround;
    // Without a game session the level plays in normal mode. The test flag is applied afterwards,
    // so it wins over whatever mode the session has.
    gameMode = Game::instance ? Game::instance->mode : Game::GameMode::Normal;
    if (ARTestMode()) gameMode = Game::GameMode::AR;
    gameCamera = engine::Ref<GameCamera>(GameCamera::instance);
    DiscoverContent();

    for (const auto& entry : interactables)
        if (Interactable* interactable = entry.Get()) interactable->Init();
    // Targets that lead to a view start switched off. Further down they are switched on again for
    // normal mode; AR play uses ActivateViewsARMode from StartToPlay instead.
    ActivateInteractables(false);

    // Views are addressed by index afterwards, so the registry is put in id order.
    std::vector<engine::Ref<View>> ordered;
    for (const auto& entry : views) {
        if (entry)
            ordered.push_back(entry);
        else
            engine::Log::Error("Level " + gameObject().Path() + ": an empty entry in views is dropped");
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const engine::Ref<View>& a, const engine::Ref<View>& b) { return a->id < b->id; });
    views = std::move(ordered);
    // Ids are expected to run 0, 1, 2 without gaps. A mismatch is only logged, but it has effects:
    // with ids 0, 1 and 3, SetViewCamera(2) addresses the view whose id is 3, and OpenView(3) is
    // refused because 3 exceeds the last index, 2.
    for (size_t i = 0; i < views.size(); ++i) {
        View* view = views[i].Get();
        if (!view) continue;
        if (view->id != static_cast<int>(i))
            engine::Log::Warning("Level " + gameObject().Path() + ": view " + view->gameObject().name() +
                                 " has id " + std::to_string(view->id) + " at index " + std::to_string(i));
        view->Init();
        view->InitCameras();
    }

    HideBackButton();
    // Done after the targets and views have been initialised, so the handlers do not run against a
    // half-built registry.
    Subscribe();
    // Back on the heads-up display leaves the open view first.
    engine::Ref<Level> self(this);
    // The result tells whether a view was open, not whether it was left: it is true even when
    // GoBack declines because the level is locked. False means that no view was open or the level
    // has gone.
    LevelServices::leaveLevelView = [self] {
        Level* level = self.Get();
        if (!level || !level->currentView) return false;
        level->GoBack();
        return true;
    };

    if (Exit* levelExit = exit.Get()) levelExit->Init();

    volume.Reset();
    // The object may be inactive at this point, since SetUpPostProcessing decides later whether it
    // is on; the search therefore includes inactive objects.
    if (engine::GameObject* post = postProcessing.Get())
        volume = engine::Ref<engine::PostProcessVolume>(
            post->GetComponentInChildren<engine::PostProcessVolume>(/*includeInactive*/ true));

    if (InNormalMode()) ActivateInteractables(true);

    // Fired after the views, targets and exit have been set up, so a listener may address them.
    EventManager::FireSystemEvent(EventManager::SystemEventType::LevelInited, Payload(this));

    RemoveCollectables();
    if (LevelHud* hud = Hud()) {
        hud->HideHintArrow();
        hud->ShowHelpButton();
    }
    if (Inventory::instance) Inventory::instance->gameObject().SetActive(true);
    SetUpPostProcessing();
    if (hiddenObject) InitHiddenObjectMode();
}

void Level::RemoveCollectedCollectibles(engine::GameObject* collectible) {
    if (collectible) collectible->Destroy();
}

void Level::RemoveCollectables() {
    // Level ids count from 1 and the arrays from 0, so level 3 reads entry 2. The range test keeps
    // ids outside the collectable levels from indexing past the arrays. Gems and scrolls have
    // separate limits, hence the second test below.
    if (id >= 1 && id <= Model::NUMBER_OF_GEM_LEVELS) {
        const size_t i = static_cast<size_t>(id - 1);
        if (Model::blueGemsCollected[i]) RemoveCollectedCollectibles(blueGem.Get());
        if (Model::redGemsCollected[i]) RemoveCollectedCollectibles(redGem.Get());
    }
    if (id >= 1 && id <= Model::NUMBER_OF_LEVELS && Model::scrollsCollected[static_cast<size_t>(id - 1)])
        RemoveCollectedCollectibles(scroll.Get());
}

void Level::SetUpPostProcessing() {
    engine::GameObject* post = postProcessing.Get();
    if (!post) return;
    // Levels 6 and 15 keep their post-processing at every quality setting. The mode still applies
    // to them: in AR the object is switched off whatever the id.
    const bool qualityAllows = Quality::currentQuality == Quality::QualityType::High || id == 6 || id == 15;
    post->SetActive(gameMode == Game::GameMode::Normal && qualityAllows);
}

void Level::InitHiddenObjectMode() {
    if (engine::GameObject* parent = objects.Get()) {
        // The pointers are copied first, so that the loop does not walk the live list of children
        // while components are being added to them and initialised.
        std::vector<engine::GameObject*> targets;
        for (const auto& child : parent->children()) targets.push_back(child.get());
        for (engine::GameObject* target : targets) {
            // The type and the destroy flag are set before Init, so Init sees the final values.
            auto* touchable = target->AddComponent<Touchable>();
            touchable->touchableType = Touchable::TouchableType::Hidden;
            touchable->destroyAfterAction = true;
            touchable->Init();
        }
    }
    engine::Log::Info("InitHiddenObjectMode");
}

void Level::Subscribe() {
    levelEvents = EventManager::OnLevelEvent.Subscribe(this, &Level::HandleLevelEvent);
    viewEvents = EventManager::OnViewEvent.Subscribe(this, &Level::HandleViewEvent);
    inventoryEvents = EventManager::OnInventoryEvent.Subscribe(this, &Level::HandleInventoryEvent);
    touchEvents = EventManager::OnTouchEvent.Subscribe(this, &Level::HandleTouchEvent);
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &Level::HandleSystemEvent);
}

// Also releases arFrames, which Subscribe does not take. Both Disable and OnDestroy call this, so
// releasing a subscription twice has to be harmless.
void Level::Unsubscribe() {
    levelEvents.Release();
    viewEvents.Release();
    inventoryEvents.Release();
    touchEvents.Release();
    systemEvents.Release();
    arFrames.Release();
}

// Closes every view, not just the current one, and stops the event handlers. The level stays
// registered as the current one until OnDestroy.
void Level::Disable() {
    for (const auto& entry : views)
        if (View* view = entry.Get()) view->Close();
    ActivateInteractables(false);
    Unsubscribe();
}

void Level::OnDestroy() {
    Unsubscribe();
    // The handler carries no owner, so instance serves as the sign that it belongs to this level.
    // This must precede the next line: once instance is null the test would fail and the handler
    // would stay installed.
    if (instance == this) LevelServices::leaveLevelView = nullptr;
    if (instance == this) instance = nullptr;
    LevelServices::ClearCurrent(this);
    LevelAccess::ClearCurrent(this);
    if (LevelContext::Current() == this) LevelContext::SetCurrent(nullptr);
}

void Level::HandleSystemEvent(EventManager::SystemEventType type, const Payload& data) {
    // Play starts when the scene-load transition begins to uncover the level.
    if (type != EventManager::SystemEventType::TransitionOut) return;
    // Other transitions fire the same event, so the payload must be an int that matches the
    // scene-load type. Its type is tested before the value is read.
    if (!data.Is<int>() || data.As<int>() != static_cast<int>(TransitionOverlay::TransitionType::LoadScene))
        return;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (InNormalMode()) {
        if (physics) physics->SetGravity(Tuning().gravity);
        StartToPlay();
        return;
    }
    InitAR();
    // Scaling gravity with the content keeps falls in a miniature room at their usual pace: a pull
    // of -9.81 at a scale of 0.1 becomes -0.981, so a tenth of the height still takes the same
    // time.
    if (physics)
        physics->SetGravity(scaleARGravity ? Tuning().gravity * Tuning().arContentScale.x : Tuning().gravity);
    StartPlacement();
    if (ARTestMode()) {
        // The developer path: no floor to find; the content stands in front of the camera and
        // rises at once.
        PlaceContent(ARTestPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Continues only if the placement has reached Place. The steps inside must keep their
        // order: Appeared moves the state to AdjustHeight, and PlayAR returns at once in any other
        // state.
        if (state == LevelState::Place) {
            SetState(LevelState::Appear);
            if (engine::GameObject* room = content.Get()) room->SetActive(true);
            if (Stand* s = stand.Get()) s->HideGhostDoor();
            Appeared();
            PlayAR();
            if (Stand* s = stand.Get())
                if (engine::GameObject* t = s->tunnel.Get()) t->SetActive(false);
        }
    }
}

// The common entry to play: normal mode arrives from the transition event and AR from PlayAR.
// Opening the main camera also closes a view that is still open.
void Level::StartToPlay() {
    SetState(LevelState::Play);
    if (LevelHud* hud = Hud()) {
        hud->ResetHelpButton();
        hud->StartHintTimer();
    }
    OpenMainCamera(false);
    if (gameMode == Game::GameMode::AR || ARTestMode()) ActivateViewsARMode();
}

void Level::SetState(LevelState next) {
    state = next;
    // The AR object mirrors the state as a plain int. A negative value there is left untouched, so
    // this call does not bring it into step.
    if (AR::instance && AR::instance->state >= 0) AR::instance->state = static_cast<int>(next);
    if (LevelHud* hud = Hud()) hud->SetControls(next);
}

void Level::InvokeNamed(const char* name, float delay, void (Level::*operation)()) {
    engine::Scheduler* scheduler = Scheduler();
    if (!scheduler) return;
    // Captured as a reference rather than a raw pointer, so a call that comes due after the level
    // has gone does nothing.
    engine::Ref<Level> self(this);
    // The name is the cancel key; the call goes through the operation's virtual slot, so the
    // level script's override runs.
    scheduler->Invoke(*this, name, delay, [self, operation] {
        if (Level* level = self.Get()) (level->*operation)();
    });
}

bool Level::ARTestMode() const { return Main::instance && Main::instance->ARTestMode; }

// gameMode is fixed during Init while the test flag is read each time, so both are asked.
bool Level::InNormalMode() const { return gameMode == Game::GameMode::Normal && !ARTestMode(); }

bool Level::CutSceneOpen() const {
    const View* open = currentView.Get();
    return open && open->isCutScene;
}

engine::Camera* Level::OpenViewCamera() const {
    const View* open = currentView.Get();
    return open ? open->camera.Get() : nullptr;
}

// ---- default hooks ------------------------------------------------------------------------

void Level::HandleLevelEvent(EventManager::LevelEventType, Level*, const Payload&) {}

// Any view event, whichever view sent it, counts as activity and starts the wait for a hint again.
void Level::HandleViewEvent(EventManager::ViewEventType, View*, const Payload&) {
    if (LevelHud* hud = Hud()) {
        hud->ResetHelpButton();
        hud->StartHintTimer();
    }
}

void Level::OnInteractableAction(int) {}

void Level::EnableExitInteractable() {}

bool Level::CanOpenView(int) { return true; }

bool Level::CanShowHelpButton() { return true; }

// No hint while a cut-scene is on screen or the level is locked, since the player could not act on
// it.
bool Level::CanShowHint() {
    if (CutSceneOpen()) return false;
    return !locked;
}

// ---- views --------------------------------------------------------------------------------

void Level::EnableViewAndSpot(const View* view, bool flag) {
    if (!view) return;
    EnableView(view->id, flag);
    // Views and targets are numbered separately, so the paired target is addressed by its own id,
    // not by the view's.
    if (const Interactable* spot = view->interactable.Get()) EnableInteractable(spot->id, flag);
}

void Level::EnableExit(bool enable) {
    if (Exit* levelExit = exit.Get()) levelExit->gameObject().SetActive(enable);
}

// Searches by id instead of indexing, and skips entries whose view has gone. The result is null
// for an unknown id, so callers have to test it.
View* Level::GetView(int viewId) const {
    for (const auto& entry : views)
        if (View* view = entry.Get(); view && view->id == viewId) return view;
    return nullptr;
}

void Level::OpenView(int viewId, bool cutSceneEnd) {
    View* view = GetView(viewId);
    // A request is dropped without a message when the id is unknown or beyond the last index, when
    // the view is disabled, or when the CanOpenView hook refuses it.
    if (viewId > static_cast<int>(views.size()) - 1 || !view || !view->isEnabled || !CanOpenView(viewId))
        return;
    // A cut-scene is left only through its own end.
    if (CutSceneOpen() && !cutSceneEnd) return;

    // -1 means that no view was open, so the player comes from the main camera; the camera rig is
    // given this value and the zoom-in sound depends on it.
    int oldViewId = -1;
    if (View* open = currentView.Get()) {
        oldViewId = open->id;
        // The old view is closed before the new one opens, and currentView still refers to it when
        // CloseView is fired.
        open->Close();
        EventManager::FireLevelEvent(EventManager::LevelEventType::CloseView, this, oldViewId);
    }

    currentView = engine::Ref<View>(view);
    view->Open();
    // Either all targets that lead to views go off, or just the one that leads here, so that the
    // open view cannot be entered a second time. OpenMainCamera turns them on again in normal
    // mode.
    if (view->disableInteractables)
        ActivateInteractables(false);
    else if (Interactable* own = view->interactable.Get())
        own->Activate(false);
    // GoBack and EndCutScene switch the blocker on again when this view is left through them.
    if (view->disableBlockerOnOpen) UpdateBlocker(false);

    // The camera rig moves in normal mode only. The sound marks the step in from the main camera,
    // so going from one view to another does not play it here.
    if (InNormalMode()) {
        if (GameCamera* rig = gameCamera.Get()) rig->GoToView(view->CameraPose(), oldViewId);
        if (oldViewId == -1) FrameworkServices::PlaySound("ui_cameramoveIN", 1.0f);
    }

    if (view->isCutScene) {
        if (LevelHud* hud = Hud()) {
            hud->LockUI(true);
            // A cut-scene has no way back and takes no hints: neither button shows while it runs.
            hud->SetBackButton(false);
            // The flag remembers that the button was showing and was hidden here; EndCutScene
            // relies on it so as not to show a button that was hidden for another reason.
            if (hud->IsHelpButtonShown()) {
                hud->HideHelpButton(false);
                helpHiddenForCutScene = true;
            }
        }
        // A cut-scene lasts for its view's duration and then ends itself. An ordinary view is
        // instead reported complete after the zoom time, which is when its back button appears.
        InvokeNamed("EndCutScene", view->duration, &Level::EndCutScene);
        if (!InNormalMode()) FocusOnView(view);
    } else {
        InvokeNamed("OpenViewComplete", Tuning().viewZoomTime, &Level::OpenViewComplete);
    }

    if (Main::instance && Main::instance->oneTapLevelFinish) LevelComplete();
    HintEvent(nullptr);
    EventManager::FireLevelEvent(EventManager::LevelEventType::OpenView, this, viewId);
}

void Level::OpenView(int viewId, float delay, bool) {
    // There is a single slot for a pending view, so the latest request wins: ask for view 3 and
    // then for view 5 before the delay is over, and 5 opens.
    delayedView = viewId;
    // A cut-scene takes effect from the moment it is requested: the level is locked during the
    // delay too, so the player cannot wander off before it opens.
    if (View* view = GetView(viewId); view && view->isCutScene) {
        if (View* open = currentView.Get(); open && InNormalMode()) open->ActivateComponents(false);
        isInCutScene = true;
        Lock(true, CutSceneLock);
    }
    // Removes the earlier request's call; otherwise that call would fire at its own time and open
    // the new view too early.
    if (engine::Scheduler* scheduler = Scheduler()) scheduler->Cancel(*this, "OpenDelayedView");
    InvokeNamed("OpenDelayedView", delay, &Level::OpenDelayedView);
}

void Level::OpenDelayedView() {
    // A cut-scene request that a later request for another view replaced never ends through a
    // cut-scene's end, so its guard against the pinch-back is dropped here.
    if (View* view = GetView(delayedView); view && !view->isCutScene && !CutSceneOpen()) isInCutScene = false;
    // Passing false keeps the cut-scene guard in force, so a delayed request that comes due during
    // a cut-scene is dropped.
    OpenView(delayedView, false);
}

void Level::OpenViewComplete() {
    View* open = currentView.Get();
    // The player may have gone back to the main camera during the zoom; there is then nothing to
    // complete.
    if (!open) return;
    ShowBackButton();
    open->OpenComplete();
    EventManager::FireLevelEvent(EventManager::LevelEventType::OpenViewComplete, this, open->id);
    // Memory is collected once the zoom time has passed, so that a pause does not fall into the
    // camera move, and not during a cut-scene, where it would show.
    if (!open->isCutScene)
        if (engine::Device* device = WorldService<engine::Device>()) device->CollectMemory();
}

void Level::OpenMainCamera(bool instant) {
    if (View* open = currentView.Get()) {
        open->Close();
        EventManager::FireLevelEvent(EventManager::LevelEventType::CloseView, this, open->id);
        // Cleared after the event, so the closing view is still the current one when CloseView is
        // fired.
        currentView.Reset();
    }
    if (GameCamera* rig = gameCamera.Get()) rig->GotoMainCamera(instant);
    // Undoes what OpenView switched off, whether that was the whole set of targets or the view's
    // own one.
    if (InNormalMode()) ActivateInteractables(true);
    HideBackButton();
}

void Level::GoBack() {
    View* open = currentView.Get();
    // Both the level's lock and the display's own lock block the way back, so callers that want to
    // leave must release them first, as EndCutScene does.
    if (!open || locked) return;
    if (LevelHud* hud = Hud(); hud && hud->IsUILocked()) return;
    if (open->disableBlockerOnOpen) UpdateBlocker(true);
    // A nested view returns to its parent rather than to the main camera. OpenView does the
    // closing in that case, and the zoom-out sound is not played.
    if (View* parent = open->parent.Get()) {
        OpenView(parent->id, false);
        return;
    }
    OpenMainCamera(false);
    FrameworkServices::PlaySound("ui_cameramoveOUT", 1.0f);
}

void Level::EnableView(int viewId, bool flag, bool disableViewInteractable) {
    if (View* view = GetView(viewId)) view->Enable(flag, disableViewInteractable);
}

void Level::SetViewCamera(int viewId, int cameraId) {
    // The id is used as a position in the list here, which is right as long as ids match indices;
    // Init logs a warning for those that do not.
    if (viewId < 0 || viewId >= static_cast<int>(views.size())) return;
    // A missing pose is reported by the view, which keeps the pose it had.
    if (View* view = views[static_cast<size_t>(viewId)].Get()) view->SetCamera(cameraId);
}

void Level::ActivateComponents(bool flag) {
    for (const auto& entry : views)
        if (View* view = entry.Get()) view->ActivateComponents(flag);
}

void Level::ActivateViewComponents(bool) {
    if (View* open = currentView.Get()) open->ActivateComponents(true);
}

void Level::ActivateViewsARMode() {
    for (const auto& entry : views)
        if (View* view = entry.Get()) view->ActivateARMode();
}

void Level::FocusOnView(View* view) {
    if (!view) return;
    const engine::Camera* pose = view->camera.Get();
    if (!pose) return;
    // Decides which thing turns below: in AR the room turns under the player's own camera,
    // otherwise the camera rig turns round the room.
    const bool arMode = Game::instance && Game::instance->mode == Game::GameMode::AR;

    const glm::vec3 p = pose->transform().position();
    glm::vec3 c(0.0f);
    const engine::Camera* viewer = nullptr;
    if (arMode && AR::instance)
        if (engine::GameObject* arCamera = AR::instance->cameraObject.Get())
            viewer = arCamera->GetComponent<engine::Camera>();
    // Falls back to the main camera outside AR, or when the AR camera object or its camera
    // component is absent.
    if (!viewer) viewer = engine::Camera::main();
    if (viewer) c = viewer->transform().position();

    // Both headings are taken in the horizontal plane about a common centre: the world origin by
    // default, the content's position in AR. Height plays no part.
    glm::vec2 a = Flat(p);
    glm::vec2 b = Flat(c);
    if (arMode) {
        const glm::vec3 k = content ? content->transform().position() : glm::vec3(0.0f);
        a = Flat(k - p);
        b = Flat(k - c);
    }
    // A pose or camera straight above the centre has no heading: no turn rather than NaN.
    constexpr float tiny = 1e-6f;
    if (glm::length(a) < tiny || glm::length(b) < tiny) return;
    a = glm::normalize(a);
    b = glm::normalize(b);
    // Rounding can push the dot product of two unit vectors slightly past 1, for which acos
    // returns NaN; the clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // acos gives the size of the angle but not its side; the sign of this cross product supplies
    // it. For a = (1, 0) and b = (0, 1) the angle is 90 degrees and s is 1, so the turn is +90;
    // with the two exchanged s is -1 and the turn is -90.
    const float s = a.x * b.y - a.y * b.x;
    const float turn = s < 0.0f ? -angle : angle;

    if (arMode) {
        // Only the target yaw changes here; Update eases the room towards it over the following
        // frames.
        targetBaseRotation -= turn * RadToDeg;
    } else if (GameCamera* rig = gameCamera.Get()) {
        rig->SetRotation(rig->GetNewRotation(turn));
    }
}

void Level::FocusOnComponent(BaseComponent* component) {
    // Remembered by the level as well as passed to the view, because UpdateHint leaves the arrow
    // alone while a component is in focus.
    componentInFocus = engine::Ref<BaseComponent>(component);
    if (View* open = currentView.Get()) open->FocusOn(component);
}

void Level::UnFocus() {
    componentInFocus.Reset();
    if (View* open = currentView.Get()) open->FocusOn(nullptr);
}

// ---- room targets -------------------------------------------------------------------------

void Level::EnableInteractable(int interactableId, bool flag) {
    for (const auto& entry : interactables)
        if (Interactable* interactable = entry.Get(); interactable && interactable->id == interactableId) {
            interactable->Enable(flag, false);
            return;
        }
}

void Level::ActivateInteractable(int index, bool flag) {
    // An index outside the list is ignored. Targets with another reaction than View keep their
    // state, so switching everything off through ActivateInteractables does not silence those.
    if (index < 0 || index >= static_cast<int>(interactables.size())) return;
    Interactable* interactable = interactables[static_cast<size_t>(index)].Get();
    if (interactable && interactable->reactionType == Interactable::ReactionType::View)
        interactable->Activate(flag);
}

void Level::ActivateInteractables(bool flag) {
    for (int i = 0; i < static_cast<int>(interactables.size()); ++i) ActivateInteractable(i, flag);
}

void Level::InteractableClicked(Interactable& interactable) {
    // The pointer test keeps a tap on a heads-up button from also reaching the target behind it.
    // Taps are dropped, not queued, while the level is locked or complete.
    if (complete || locked || IsPointerOverUIObject()) return;
    // Tapping the hinted room target is following the hint.
    if (hint && hint->interactable.Get() == &interactable) DeactivateHint();
    interactable.Interact();
}

void Level::UpdateBlocker(bool flag) {
    if (engine::Collider* collider = blocker.Get()) collider->SetEnabled(flag);
}

// ---- heads-up display ---------------------------------------------------------------------

void Level::ShowBackButton() {
    // CutSceneOpen is asked here too, because callers may run at a time when a cut-scene has
    // already taken over and the button has to stay hidden.
    if (!InNormalMode() || !canShowBack || CutSceneOpen()) return;
    if (LevelHud* hud = Hud()) hud->SetBackButton(true);
}

void Level::HideBackButton() {
    if (LevelHud* hud = Hud()) hud->SetBackButton(false);
}

bool Level::IsPointerOverUIObject() const {
    return FrameworkServices::IsPointerOverCanvasLayer(FrameworkServices::PointerPosition());
}

// ---- touch gestures -----------------------------------------------------------------------

void Level::HandleTouchEvent(EventManager::TouchEventType type, const Payload& data) {
    if (type == EventManager::TouchEventType::Swipe) {
        const glm::vec2 delta = data.As<glm::vec2>();
        if (InNormalMode()) {
            const float scale = Tuning().resolutionMultiplier;
            if (GameCamera* rig = gameCamera.Get()) rig->OnDelta(delta.x * scale, delta.y * scale);
        } else if (state == LevelState::AdjustHeight) {
            // A vertical swipe of 150 pixels asks for 150 / 600 = 0.25 units of extra height.
            // Outside normal mode, swipes in any other state do nothing.
            SetStandHeight(yPostion + delta.y / SwipePerHeight);
        }
        return;
    }
    if (type == EventManager::TouchEventType::Pinch) {
        // A payload that holds no float reads as 1, that is, as an unchanged scale.
        const float scale = data.As<float>(1.0f);
        const LevelHud* hud = Hud();
        const bool backShown = hud && hud->IsBackButtonShown();
        // A pinch counts as back only while the back button is showing. isInCutScene covers the
        // delay before a requested cut-scene opens, when the button of the previous view can still
        // be visible.
        if (scale < Tuning().pinchSensitivity && backShown && !isInCutScene) GoBack();
    }
}

// ---- lock, cut-scenes, shake --------------------------------------------------------------

void Level::Lock(bool flag, float duration) {
    // A plain flag, not a counter: a single unlock ends the lock however many calls asked for it.
    locked = flag;
    if (LevelHud* hud = Hud()) hud->LockUI(flag);
    // The previous timeout is cancelled so that it cannot cut a newer lock short. If a lock of 8
    // is followed 5 later by one of 20, the old timeout would otherwise release it after 3.
    if (engine::Scheduler* scheduler = Scheduler()) scheduler->Cancel(*this, "LockTimeOut");
    if (flag) InvokeNamed("LockTimeOut", duration, &Level::LockTimeOut);
}

void Level::LockTimeOut() { Lock(false, CutSceneLock); }

void Level::EndCutScene() {
    View* open = currentView.Get();
    if (!open) return;
    if (LevelHud* hud = Hud()) {
        hud->LockUI(false);
        // The button returns only if this cut-scene hid it, nothing has shown it since and the
        // level's hook allows it.
        if (helpHiddenForCutScene && !hud->IsHelpButtonShown() && CanShowHelpButton()) hud->ShowHelpButton();
    }
    helpHiddenForCutScene = false;
    // The guard and the lock are dropped before choosing where to go, because GoBack at the end
    // returns early while either lock is on.
    isInCutScene = false;
    Lock(false, CutSceneLock);
    // The target view comes first, then the parent. Passing true lets OpenView through its
    // cut-scene guard, as the cut-scene is still the current view at this point.
    if (View* target = open->targetView.Get()) {
        OpenView(target->id, true);
        return;
    }
    // A cut-scene inside a view returns to that view; GoBack would meet the cut-scene guard.
    if (View* parent = open->parent.Get(); parent && open->isCutScene) {
        if (open->disableBlockerOnOpen) UpdateBlocker(true);
        OpenView(parent->id, true);
        return;
    }
    // Reached by a cut-scene with neither a target nor a parent, which therefore ends at the main
    // camera.
    GoBack();
}

void Level::Shake(float size, float time, bool vibrate) {
    if (GameCamera* rig = gameCamera.Get()) rig->AddShake(size, time);
    // The haptics setting governs the vibration alone; the camera shakes either way.
    if (vibrate && Haptics::enabled)
        if (engine::Device* device = WorldService<engine::Device>()) device->Vibrate();
}

// ---- main door and completion -------------------------------------------------------------

void Level::PopDoorOnUnlock() {
    if (Exit* levelExit = exit.Get()) levelExit->OnLevelDoorOpen();
}

// With 5 targets the loop covers ids 0 to 2 and leaves 3 and 4 alone. The size is cast to a signed
// int so that a level with fewer than three targets gives a negative limit and the loop is
// skipped.
void Level::OpenDoorFully() {
    // The two highest ids are the main door's and the exit's; every other target goes off.
    for (int i = 0; i <= static_cast<int>(interactables.size()) - 3; ++i) EnableInteractable(i, false);
    // The exit target is left to a hook that runs after the delay. The default hook does nothing,
    // so a level that needs the step has to supply its own.
    InvokeNamed("EnableExitInteractable", exitLevelInteractableEnableDelay, &Level::EnableExitInteractable);
}

void Level::LevelComplete() {
    if (complete) return;
    // Set before anything else, so that a second call, for example from another view opened during
    // the ending, returns at once and the sequence is not started twice.
    complete = true;
    if (LevelHud* hud = Hud()) hud->LockUI(true);
    Lock(true, CompletionLock);
    EndLevelSqeuence();
    FrameworkServices::PlaySound("ui_leveltransition", 0.75f);
}

void Level::EndLevelSqeuence() {
    GoToNextFinalViewPart();
    if (Exit* levelExit = exit.Get()) levelExit->AnimateSphere();
}

// Walks the exit's tour one pose per call and schedules itself again after each pose's delay,
// until IsViewFinal holds. The call after that moves the camera to the final view and schedules
// nothing more.
void Level::GoToNextFinalViewPart() {
    Exit* levelExit = exit.Get();
    GameCamera* rig = gameCamera.Get();
    // Tells a tour that is final from the outset from one that has been walked. In the walked case
    // the step that reached the end has already scheduled EndLevel and the bloom, and doing it
    // again here would start both twice.
    const bool firstStep = !levelExit || levelExit->index == 0;
    if (!levelExit || levelExit->IsViewFinal()) {
        if (levelExit && rig)
            if (View* last = levelExit->finalView.Get()) rig->GoToView(last->CameraPose(), -1);
        // A tour without pre-final poses still has to end the level.
        if (firstStep) {
            InvokeNamed("EndLevel", EndLevelDelay, &Level::EndLevel);
            BloomOut();
        }
        return;
    }
    View* next = levelExit->GetNextView();
    if (next && rig) rig->GoToView(next->CameraPose(), -1);
    InvokeNamed("GoToNextFinalViewPart", levelExit->GetViewDelay(), &Level::GoToNextFinalViewPart);
    // Asked again because GetNextView may have just taken the last pose. The ending is timed from
    // here, while the call scheduled above still brings the camera to the final view.
    if (levelExit->IsViewFinal()) {
        InvokeNamed("EndLevel", EndLevelDelay, &Level::EndLevel);
        BloomOut();
    }
}

engine::Bloom* Level::bloomLayer() const {
    engine::PostProcessVolume* v = volume.Get();
    return v ? &v->bloom : nullptr;
}

void Level::BloomOut() {
    engine::Bloom* bloom = bloomLayer();
    if (!bloom) return;
    bloom->anamorphicRatio = 0.0f;
    bloom->enabled = true;
    engine::Ref<Level> self(this);
    // Starts from the intensity the volume has now, so the glow grows without a jump. The
    // reference lets updates lapse if the level goes away during the tween.
    engine::Tween::Value(this, bloom->intensity, Tuning().finalBloom, Tuning().finalBloomTime,
                         [self](float value) {
                             if (Level* level = self.Get()) level->UpdateBloomSetting(value);
                         })
        .SetEase(engine::Ease::InOutExpo);
    FrameworkServices::PlaySound("exitSound", 1.0f);
}

void Level::UpdateBloomSetting(float value) {
    if (engine::Bloom* bloom = bloomLayer()) bloom->intensity = value;
}

void Level::EndLevel() {
    if (Game::instance)
        Game::instance->LevelComplete();
    else
        engine::Log::Warning("Level: no game session to hand the completed level to");
    // Fired with or without a game session, so listeners learn of the completion in a bare scene
    // too.
    EventManager::FireSystemEvent(EventManager::SystemEventType::LevelCompleted);
}

void Level::LevelCompleteEpilogue() { EndLevel(); }

// ---- hints --------------------------------------------------------------------------------

void Level::ActivateHint(const Hint& h) { hintPresenter.ActivateHint(h); }

// A null component, as OpenView passes, reports progress that is not tied to a particular
// component.
void Level::HintEvent(BaseComponent* component) { hintPresenter.HintEvent(component); }

engine::GameObject* Level::GetHintLocation(const std::optional<Hint>& h) const {
    return hintPresenter.GetHintLocation(h);
}

bool Level::SkipPuzzle() { return hintPresenter.SkipPuzzle(); }

void Level::WithdrawSpentHint() { hintPresenter.WithdrawSpentHint(); }

void Level::DeactivateHint(BaseComponent* comp) {
    if (!hint) return;
    // A caller that names a component can end only the hint that points at it; a null component
    // ends whichever hint is active.
    if (comp && hint->component.Get() != comp) return;
    // The item is released before the reset below, because its name is stored in the hint and is
    // lost with it.
    if (!hint->item.empty())
        if (Inventory* bar = Inventory::instance) bar->ActivateItem(hint->item, false);
    hint.reset();
    LevelHud* hud = Hud();
    if (hud) hud->HideHintArrow();
    if (CanShowHelpButton() && hud) hud->ShowHelpButton();
}

void Level::UpdateHint() {
    // While a component is in focus the arrow is left as it is; UnFocus lets later calls move it
    // again.
    if (componentInFocus) return;
    if (LevelHud* hud = Hud()) hud->ShowHintArrow(GetHintLocation(hint), false);
}

void Level::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    if (type != EventManager::InventoryEventType::Drop || !item || !hint) return;
    // A drop that did not use the hinted item: it pulses again.
    if (hint->hintType == Hint::HintType::UseItem && hint->item == item->type)
        if (Inventory* bar = Inventory::instance) bar->ActivateItem(hint->item, true);
}

// ---- component events (the AR stand) -------------------------------------------------------

void Level::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload& value) {
    Stand* s = stand.Get();
    // Only drags on the stand's base during play turn the room; events from other components and
    // in other states are ignored.
    if (!s || !component || component != s->dragBase.Get() || state != LevelState::Play) return;
    const glm::vec3 delta =
        value.Is<glm::vec3>() ? value.As<glm::vec3>() : glm::vec3(value.As<glm::vec2>(), 0.0f);
    const int sections = baseHapticsSections;
    if (sections > 0) {
        // The sector the yaw stands in, counted round the circle, so that crossing north is
        // one step like any other rather than a run of them.
        const float sector = 360.0f / static_cast<float>(sections);
        // Wrap360 can round a tiny negative yaw up to exactly 360, which would give an index one
        // past the last sector; the clamp brings it back into range.
        const int now = std::clamp(static_cast<int>(Wrap360(baseRotation) / sector), 0, sections - 1);
        // Takes the shorter way round the circle. With 36 sections, going from 35 to 0 gives -35,
        // which is below -18, so 36 is added and the step becomes +1.
        int step = now - currentSection;
        if (step > sections / 2) step -= sections;
        if (step < -(sections / 2)) step += sections;
        if (step != 0) OnSectorChange(step > 0 ? +1 : -1);
        // OnSectorChange moves the counter by one at most. Storing the real sector afterwards
        // keeps it right when a fast drag skips several: that gives one tick and no backlog.
        currentSection = now;
    }
    // Dragging 60 pixels to the right changes the target by 60 / -6 = -10 degrees. The sectors
    // above follow baseRotation, the yaw actually reached, so the ticks match the visible turn.
    targetBaseRotation += delta.x / DragPerDegree;
}

void Level::OnSectorChange(int valueChange) {
    // At least 1, so the remainder below never divides by zero.
    const int sections = std::max(1, baseHapticsSections);
    // The remainder of a negative number is negative in C++, so the count is added and reduced
    // again: from 0, a step of -1 with 36 sections gives -1, then 35.
    currentSection = ((currentSection + valueChange) % sections + sections) % sections;
    if (Haptics::enabled) Haptics::TriggerImpactMedium();
}

void Level::Update() {
    // An exact comparison works here because the snap below makes the two values equal once the
    // turn is nearly done.
    if (baseRotation == targetBaseRotation || !content) return;
    const float dt = engine::World::Current() ? engine::World::Current()->time.deltaTime : 0.0f;
    // Without a world, or in a frame where no time passes, there is nothing to ease and the
    // smoothing would be given a zero time.
    if (dt <= 0.0f) return;
    const float before = baseRotation;
    // The smoothing time is three frames long, so the yaw trails the finger closely at any frame
    // rate; at 60 frames per second it is 0.05 seconds.
    baseRotation = engine::SmoothDamp(baseRotation, targetBaseRotation, baseRotationVelocity, dt * 3.0f, dt);
    // Within a tenth of a degree the turn is finished outright, and the velocity is cleared so
    // that the next turn starts from rest.
    if (std::abs(baseRotation - targetBaseRotation) < 0.1f) {
        baseRotation = targetBaseRotation;
        baseRotationVelocity = 0.0f;
    }
    engine::Transform& room = content->transform();
    glm::vec3 euler = room.eulerAngles();
    euler.y = baseRotation;
    room.SetEulerAngles(euler);
    // The room is given its absolute yaw, but the stand gets just the change made in this frame;
    // handing it the full yaw would turn it again and again.
    if (Stand* s = stand.Get()) s->SetRotation(baseRotation - before);
}

// ---- AR placement -------------------------------------------------------------------------

void Level::InitAR() { arPlacement.InitAR(); }

void Level::OnARFrame(const engine::ArFrame& frame) { arPlacement.OnARFrame(frame); }

void Level::StartPlacement() { arPlacement.StartPlacement(); }

void Level::PlaceContent(const glm::vec3& position, const glm::quat& rotation) {
    arPlacement.PlaceContent(position, rotation);
}

void Level::PlaceDoor() {
    // The AR steps run Place, Appear, AdjustHeight, Play, and each checks the state it starts
    // from. A second press finds Appear here and is ignored.
    if (state != LevelState::Place) return;
    SetState(LevelState::Appear);
    Appear();
}

void Level::Appear() { arPlacement.Appear(); }

void Level::Appeared() {
    SetState(LevelState::AdjustHeight);
    if (Inventory::instance) Inventory::instance->gameObject().SetActive(true);
    // The limits are measured from the floor: with floor -1.2, baseHeight 0.5 and topHeight 0.8
    // the stand moves between -0.7 and 0.1. It starts at the lower limit, and swipes adjust it
    // from there.
    minHeight = floor + baseHeight;
    maxHeight = minHeight + topHeight;
    SetStandHeight(minHeight);
}

void Level::PlayAR() {
    // Play can start only from the height adjustment, so a repeated call does not start it again.
    if (state != LevelState::AdjustHeight) return;
    if (Stand* s = stand.Get()) s->ScaleTunnel();
    StartToPlay();
}

void Level::ResetAR() {
    // Refused during a lock and after completion, so a placement cannot restart under a cut-scene
    // or the ending.
    if (locked || complete) return;
    // The hint goes first, so that its arrow does not linger while the room is being placed anew.
    DeactivateHint();
    StartPlacement();
}

void Level::SetStandHeight(float position, bool instant) { arPlacement.SetStandHeight(position, instant); }

// ---- registration ------------------------------------------------------------------------

void RegisterLevel() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEnum<Level::LevelState>({
        {"DetectGround", Level::LevelState::DetectGround},
        {"Place", Level::LevelState::Place},
        {"AdjustHeight", Level::LevelState::AdjustHeight},
        {"Play", Level::LevelState::Play},
        {"Complete", Level::LevelState::Complete},
        {"Appear", Level::LevelState::Appear},
    });

    // Scene data finds fields and operations by these strings, so renaming one here cuts it off
    // from the data that uses the old name, and the compiler does not notice. Run-time state such
    // as locked or currentView is left out.
    registry.Register<Level>("Level")
        .Field("id", &Level::id)
        .Field("interactables", &Level::interactables)
        .Field("views", &Level::views)
        .Field("exit", &Level::exit)
        .Field("viewsFolder", &Level::viewsFolder)
        .Field("spotsFolder", &Level::spotsFolder)
        .Field("blocker", &Level::blocker)
        .Field("postProcessing", &Level::postProcessing)
        .Field("blueGem", &Level::blueGem)
        .Field("redGem", &Level::redGem)
        .Field("scroll", &Level::scroll)
        .Field("objects", &Level::objects)
        .Field("hiddenObject", &Level::hiddenObject)
        .Field("canShowBack", &Level::canShowBack)
        .Field("exitLevelInteractableEnableDelay", &Level::exitLevelInteractableEnableDelay)
        .Field("background", &Level::background)
        .Field("content", &Level::content)
        .Field("scaleARGravity", &Level::scaleARGravity)
        .Field("baseHeight", &Level::baseHeight)
        .Field("topHeight", &Level::topHeight)
        .Field("baseHapticsSections", &Level::baseHapticsSections)
        // Named operations: delayed actions, animation events and the heads-up buttons.
        .Operation("OpenDelayedView", &Level::OpenDelayedView)
        .Operation("OpenViewComplete", &Level::OpenViewComplete)
        .Operation("EndCutScene", &Level::EndCutScene)
        .Operation("LockTimeOut", &Level::LockTimeOut)
        .Operation("EnableExitInteractable", &Level::EnableExitInteractable)
        .Operation("GoToNextFinalViewPart", &Level::GoToNextFinalViewPart)
        .Operation("EndLevel", &Level::EndLevel)
        .Operation("PopDoorOnUnlock", &Level::PopDoorOnUnlock)
        .Operation("OpenDoorFully", &Level::OpenDoorFully)
        .Operation("GoBack", &Level::GoBack)
        .Operation("LevelComplete", &Level::LevelComplete)
        .Operation("LevelCompleteEpilogue", &Level::LevelCompleteEpilogue)
        .Operation("PlaceDoor", &Level::PlaceDoor)
        .Operation("PlayAR", &Level::PlayAR)
        .Operation("ResetAR", &Level::ResetAR);
}

}  // namespace game
