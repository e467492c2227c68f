#pragma once
// The base of every level script. Each level scene holds one object of a subclass, and that
// object drives the scene: it keeps the registry of the level's close-up views and of the
// room's tap targets, opens, switches and leaves views with camera moves, keeps the room's
// targets on only while the player looks at the room, turns the room's swipes into camera
// orbit and a pinch-in into a step back, removes collectables taken on an earlier play, and
// starts play when the scene-load transition uncovers the screen. It also gives content its
// dramatic beats (a timed lock, cut-scenes, camera shakes, the main door's two steps), runs
// the exit tour and hands the completed level to the game, presents hints and carries out
// puzzle skips, and places the level on a floor in AR mode.
//
// Level content customises a level by overriding the virtual operations and calling the
// public ones. Views, the hint finder and the camera rig reach the live level through
// LevelAccess, the interaction components through LevelServices; content may use `instance`.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Game.h"
#include "core/LevelContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "framework/Hints.h"
#include "framework/IComponentEventReceiver.h"
#include "framework/LevelARPlacement.h"
#include "framework/LevelAccess.h"
#include "framework/LevelHintPresenter.h"
#include "framework/LevelServices.h"

namespace engine {
class Collider;
class Light;
class PostProcessVolume;
struct ArFrame;
struct Bloom;
}  // namespace engine

namespace game {

class AR;
class BaseComponent;
class Exit;
class GameCamera;
class Interactable;
class InventoryItem;
class Stand;
class View;

class Level : public engine::Component,
              public IComponentEventReceiver,
              public LevelServices,
              public LevelAccess,
              public LevelContext {
public:
    enum class LevelState {
        DetectGround = 0,
        Place = 1,
        AdjustHeight = 2,
        Play = 3,
        Complete = 4,
        Appear = 5
    };

    // The live level; cleared when it is destroyed.
    static inline Level* instance = nullptr;

    // ---- scene data
    int id = 0;                                            // the level id (1 to 18, and 20)
    std::vector<engine::Ref<Interactable>> interactables;  // may hold empty entries
    std::vector<engine::Ref<View>> views;                  // ordered by id at Init
    engine::Ref<Exit> exit;
    // Where Init gathers the views and the room's interactables when those lists are left
    // empty (default: the content, or the whole scene without it).
    engine::Ref<engine::GameObject> viewsFolder;
    engine::Ref<engine::GameObject> spotsFolder;
    engine::Ref<engine::Collider> blocker;  // off while a view with disableBlockerOnOpen is open
    engine::Ref<engine::GameObject> postProcessing;
    engine::Ref<engine::GameObject> blueGem;
    engine::Ref<engine::GameObject> redGem;
    engine::Ref<engine::GameObject> scroll;
    engine::Ref<engine::GameObject> objects;  // the hidden-object targets
    bool hiddenObject = false;
    bool canShowBack = true;
    float exitLevelInteractableEnableDelay = 0.5f;
    // AR scene data.
    engine::Ref<engine::GameObject> background;  // hidden in AR
    engine::Ref<engine::GameObject> content;     // the room, moved, scaled and turned as a whole
    bool scaleARGravity = false;
    float baseHeight = 1.0f;
    float topHeight = 10.0f;
    int baseHapticsSections = 8;

    // ---- run-time state
    LevelState state = LevelState::DetectGround;
    engine::Ref<View> currentView;
    engine::Ref<GameCamera> gameCamera;
    Game::GameMode gameMode = Game::GameMode::Normal;
    int delayedView = 0;
    bool complete = false;
    bool isInCutScene = false;
    bool locked = false;
    std::optional<Hint> hint;
    engine::Ref<BaseComponent> componentInFocus;
    // AR run-time state.
    engine::Ref<AR> ar;
    engine::Ref<Stand> stand;
    float floor = 0.0f;
    float yPostion = 0.0f;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    float baseRotation = 0.0f;  // the content's yaw, degrees
    float targetBaseRotation = 0.0f;
    float baseRotationVelocity = 0.0f;
    int currentSection = 0;

    Level() = default;
    ~Level() override;

    // ---- virtual operations, in the order content overrides them
    virtual void Init();
    // Destroys the given scene object, if there is one.
    virtual void RemoveCollectedCollectibles(engine::GameObject* collectible);
    virtual void StartToPlay();
    virtual void InitAR();
    // Every level event reaches the level here; nothing in the base.
    virtual void HandleLevelEvent(EventManager::LevelEventType type, Level* level, const Payload& data);
    // Every view event; the base restarts the help button's timer.
    virtual void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data);
    // An interactable of reaction Action was tapped.
    void OnInteractableAction(int interactableId) override;
    // The main door was unlocked: the exit starts to glow.
    virtual void PopDoorOnUnlock();
    // The main door is open: every room target but the door's and the exit's goes off; the
    // exit is enabled after exitLevelInteractableEnableDelay.
    virtual void OpenDoorFully();
    // Nothing in the base; each level shows and enables its exit.
    virtual void EnableExitInteractable();
    // Shows or hides the exit object (its glow, particles and tour) as a whole.
    void EnableExit(bool enable);
    virtual bool CanOpenView(int viewId);
    // The camera has arrived in a view: back button, components on, OpenViewComplete.
    virtual void OpenViewComplete();
    // One step back: to the open view's parent, or to the room.
    virtual void GoBack();
    // The exit tour and the sphere's travel.
    virtual void EndLevelSqeuence();
    virtual void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    // Closes every view, switches the room's targets off and stops listening to the bus.
    virtual void Disable();
    // The base acts only on the AR stand's drag base.
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    virtual bool CanShowHelpButton();
    virtual bool CanShowHint();

    // ---- views
    // Opens a view after `delay` seconds (a cut-scene is prepared for at once); hideUI does
    // nothing.
    void OpenView(int viewId, float delay, bool hideUI = true);
    // Opens a view now, with every guard; only a cut-scene's own end opens over a cut-scene.
    void OpenView(int viewId, bool cutSceneEnd = false) override;
    void OpenDelayedView();
    // Closes the open view and returns the camera to the room.
    void OpenMainCamera(bool instant = false);
    void EnableView(int viewId, bool flag, bool disableViewInteractable = true);
    // A view and the room target that opens it, together (nothing for a null view).
    void EnableViewAndSpot(const View* view, bool flag);
    // The first view whose id matches, or null.
    View* GetView(int viewId) const;
    void SetViewCamera(int viewId, int cameraId);
    void ActivateComponents(bool flag);
    void ActivateViewComponents(bool flag);
    // Turns the camera (or, in AR, the room) toward a view.
    void FocusOnView(View* view);
    void FocusOnComponent(BaseComponent* component);
    void UnFocus();

    // ---- room targets
    // By the interactables' id field (first match).
    void EnableInteractable(int interactableId, bool flag);
    // By index in interactables; only those of reaction View.
    void ActivateInteractable(int index, bool flag);
    void ActivateInteractables(bool flag);
    void InteractableClicked(Interactable& interactable) override;
    void UpdateBlocker(bool flag);

    // ---- heads-up display
    void ShowBackButton();
    void HideBackButton();
    void EnableBackShow(bool flag) { canShowBack = flag; }
    // True when the pointer is over a canvas element on the canvas layer.
    bool IsPointerOverUIObject() const override;

    // ---- lock, cut-scenes, shake
    void Lock(bool flag = true, float duration = 8.0f);
    void LockTimeOut();
    void EndCutScene();
    // The help button comes back when the running cut-scene ends (it is put away meanwhile).
    void ShowHelpButtonAfterCutScene() { helpHiddenForCutScene = true; }
    void Shake(float size = 1.0f, float time = 2.0f, bool vibrate = true);

    // ---- completion
    void LevelComplete() override;
    void GoToNextFinalViewPart();
    void BloomOut();
    void UpdateBloomSetting(float value);
    void EndLevel();
    void LevelCompleteEpilogue();
    // The bloom of the level's post-processing volume, or null.
    engine::Bloom* bloomLayer() const;

    // ---- hints and skips
    void ActivateHint(const Hint& h);
    void DeactivateHint(BaseComponent* comp = nullptr);
    // Takes down the shown hint once it can no longer be followed (Hints::CanStillBeFollowed).
    void WithdrawSpentHint() override;
    void HintEvent(BaseComponent* component = nullptr) override;
    void UpdateHint();
    // Where the hint arrow points for a hint: none for an inventory-reaction hint.
    engine::GameObject* GetHintLocation(const std::optional<Hint>& h) const;
    // True only when a puzzle accepted the skip.
    bool SkipPuzzle();

    // ---- AR placement
    void StartPlacement();
    void PlaceContent(const glm::vec3& position, const glm::quat& rotation);
    void PlaceDoor();
    void Appear();
    void Appeared();
    void PlayAR();
    // Back to looking for the floor; nothing while locked or complete. Levels with an AR
    // tutorial stop it here first.
    virtual void ResetAR();
    void SetStandHeight(float position, bool instant = false);
    void ActivateViewsARMode();
    void OnSectorChange(int valueChange);

    // ---- small queries
    bool IsLocked() const override { return locked; }
    bool IsComplete() const override { return complete; }
    // Normal play: normal mode and the AR test switch off.
    bool InNormalMode() const;
    // LevelContext.
    int LevelId() const override { return id; }
    engine::Camera* OpenViewCamera() const override;

    // ---- engine hooks
    // The views and room targets left unlisted are gathered as soon as the scene is read.
    void OnLoaded() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Where the developer test path stands the content.
    static constexpr glm::vec3 ARTestPosition{0.0f, 2.3f, 0.0f};
    // Where in the view the floor is looked for (viewport), and the heading the room takes on it.
    static constexpr glm::vec2 PlacementPoint{0.5f, 0.4f};
    static constexpr float PlacementYaw = 90.0f;
    // Lumen of the room's light that give the light following the AR camera an intensity of 1.
    static constexpr float LightIntensityNorm = 800.0f;

protected:
    // Changes the state, mirrors it into the AR session and shows it on the heads-up display.
    void SetState(LevelState next);
    // Schedules one of the level's named operations ("EndCutScene", "LockTimeOut", ...); the
    // name is what cancels it.
    void InvokeNamed(const char* name, float delay, void (Level::*operation)());
    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);
    void HandleTouchEvent(EventManager::TouchEventType type, const Payload& data);
    // One frame of the AR session: the AR camera follows the device, the light follows the
    // room's light, and while the floor is looked for the middle of the view is hit-tested.
    void OnARFrame(const engine::ArFrame& frame);

private:
    // LevelAccess.
    Level* LevelComponent() override { return this; }
    const std::vector<engine::Ref<View>>& LevelViews() const override { return views; }
    const std::vector<engine::Ref<Interactable>>& RoomTargets() const override { return interactables; }
    View* OpenedView() const override { return currentView.Get(); }
    View* ViewById(int viewId) const override { return GetView(viewId); }
    bool ViewMayOpen(int viewId) override { return CanOpenView(viewId); }
    engine::GameObject* RoomContent() const override { return content.Get(); }
    const engine::Scene* RoomScene() const override { return gameObject().scene(); }
    bool HintAllowed() override { return CanShowHint(); }
    const std::optional<Hint>& PresentedHint() const override { return hint; }
    void PresentHint(const Hint& h) override { ActivateHint(h); }
    bool SkipOpenPuzzle() override { return SkipPuzzle(); }

    friend class LevelARPlacement;  // it drives the placement state and the AR frames

    // Fills the empty `views` and `interactables` lists from the scene, in id order.
    void DiscoverContent();
    void Subscribe();
    void Unsubscribe();
    void RemoveCollectables();
    void SetUpPostProcessing();
    void InitHiddenObjectMode();
    bool ARTestMode() const;
    bool CutSceneOpen() const;

    EventSubscription levelEvents;
    EventSubscription viewEvents;
    EventSubscription inventoryEvents;
    EventSubscription touchEvents;
    EventSubscription systemEvents;
    engine::Ref<engine::PostProcessVolume> volume;
    engine::Subscription arFrames;
    LevelHintPresenter hintPresenter{*this};
    LevelARPlacement arPlacement{*this};
    bool helpHiddenForCutScene = false;  // a cut-scene took the help button away
};

// Registers the level base ("Level"), the AR session ("AR") and stand ("Stand"), the inventory
// bar and the heads-up display with the component registry.
void RegisterLevelComponents();

}  // namespace game
