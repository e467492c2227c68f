/*
 * Plays the banner for a collected gem as a chain of tweens in which each completion starts the
 * next step. StartGemCollectAnimation fades the panel in and flies the small gem; on its arrival
 * the big gem grows and pops, the text slides in and a streak begins to sweep in a loop.
 * HideGemPanel, called by a timer or from the scene, fades the panel out, while ResetPanel closes
 * it at once. Init must run first, as it records the resting places, and StopAll clears timers and
 * tweens before each new phase.
 */
#include "frontend/GemCollectPanel.h"

#include "core/Language.h"
#include "core/SoundEngine.h"
#include "core/WorldService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"

namespace game {
namespace {

// These names are the keys under which the timers are scheduled; StopAll must cancel with the same
// ones or a stale timer would still fire.
constexpr const char* kHide = "HideGemPanel";
constexpr const char* kShine = "StartShining";

void Show(engine::GameObject* object, bool flag) {
    if (object) object->SetActive(flag);
}

glm::vec2 LocalOf(engine::RectTransform* rect) {
    return rect ? glm::vec2(rect->localPosition()) : glm::vec2(0.0f);
}

void Cancel(engine::GameObject* object) {
    if (object) engine::Tween::Cancel(*object);
}

// Without a random service the result is the middle of the range: 0.3 to 0.5 gives 0.4.
float RandomIn(float a, float b) {
    engine::Random* random = WorldService<engine::Random>();
    return random ? random->Range(a, b) : (a + b) * 0.5f;
}

}  // namespace

// Run this once, while the scene's layout is untouched. It reads the text container's place as the
// end of the slide and then moves the container to the start, so a second run would record the
// start as the end and the text would no longer move.
void GemCollectPanel::Init() {
    if (!canvasGroup)
        canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject().GetComponent<engine::CanvasGroup>());
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    if (engine::Text* caption = gemText.Get()) caption->SetText(Language::GetText("gemCollected"));
    gameObject().SetActive(false);
    SetHideButton(false);
    // The first big gem's place serves as the flight's target for either gem.
    if (!gemImages.empty())
        if (engine::GameObject* first = gemImages.front().Get())
            gemEndPos = glm::vec2(engine::RectTransform::Of(*first).localPosition());
    gemTextStartPos = LocalOf(gemTextContainersStartLocation.Get());
    gemTextEndPos = LocalOf(gemTextContainer.Get());
    if (engine::RectTransform* container = gemTextContainer.Get())
        container->SetLocalPosition(glm::vec3(gemTextStartPos, 0.0f));
}

// Stays true during the closing fade, since the object is switched off only when that fade has
// ended.
bool GemCollectPanel::IsShowing() const { return gameObject().activeSelf(); }

// The result is a position in gemIds that is also used for gemImages and gemSmallImages, so the
// three lists must keep the same order.
int GemCollectPanel::GemIndex(const std::string& gemId) const {
    for (size_t i = 0; i < gemIds.size(); ++i)
        if (gemIds[i] == gemId) return static_cast<int>(i);
    // The levels should only name the two gems; anything else counts as red, as the progress
    // model counts it.
    engine::Log::Warning("GemCollectPanel: unknown gem id \"" + gemId + "\"; showing the red gem");
    // An empty gemIds also ends here, so 0 is not proof that an image exists; the caller checks it
    // against the list sizes.
    return 0;
}

void GemCollectPanel::SetHideButton(bool interactable) {
    if (engine::Button* button = panelHideButton.Get()) button->SetInteractable(interactable);
}

// Stops all motion but leaves the alpha, the visible gems and the text where they are; each caller
// then sets the state it needs.
void GemCollectPanel::StopAll() {
    if (engine::World* world = engine::World::Current()) {
        world->scheduler.Cancel(*this, kHide);
        world->scheduler.Cancel(*this, kShine);
    }
    // With the flag down, StartShining and StartMaskCooldown return early, so the sweep loop
    // cannot pick up again.
    canShine = false;
    // This reaches the plain waits that run on the panel itself; the tweens on other objects are
    // cancelled below through those objects.
    engine::Tween::Cancel(*this);
    if (engine::CanvasGroup* group = canvasGroup.Get()) engine::Tween::Cancel(*group);
    for (const auto& ref : gemImages) Cancel(ref.Get());
    for (const auto& ref : gemSmallImages) Cancel(ref.Get());
    if (engine::RectTransform* container = gemTextContainer.Get()) Cancel(&container->gameObject());
    if (whiteMaskTweenId != -1) engine::Tween::Cancel(whiteMaskTweenId);
    whiteMaskTweenId = -1;
    if (engine::RectTransform* streak = whiteStreak.Get()) {
        Cancel(&streak->gameObject());
        // A cancelled sweep would leave the streak halfway across the gem, so it goes back to its
        // start.
        streak->SetLocalPosition(glm::vec3(whiteMaskStartPos, 0.0f));
    }
}

// May be called while a banner is still showing: the old run is stopped and its images are hidden
// before the new one starts, and the hide timer counts afresh.
void GemCollectPanel::StartGemCollectAnimation(glm::vec2 startPosition, const std::string& gemId) {
    StopAll();
    for (const auto& ref : gemImages) Show(ref.Get(), false);
    for (const auto& ref : gemSmallImages) Show(ref.Get(), false);
    if (engine::RectTransform* container = gemTextContainer.Get())
        container->SetLocalPosition(glm::vec3(gemTextStartPos, 0.0f));

    SoundEngine::PlaySound(COLLECT_SOUND, COLLECT_SOUND_VOLUME);
    // The timer can outlive the panel, so it holds a Ref and tests it before the call.
    engine::Ref<GemCollectPanel> self(this);
    if (engine::World* world = engine::World::Current())
        world->scheduler.Invoke(*this, kHide, HIDE_DELAY, [self] {
            if (self) self->HideGemPanel();
        });

    gameObject().SetActive(true);
    SetHideButton(false);

    const size_t index = static_cast<size_t>(GemIndex(gemId));
    // An index beyond a list gives an empty reference, and the later steps then replace the
    // missing image's tween with a wait or skip it.
    gem = index < gemImages.size() ? gemImages[index] : engine::Ref<engine::GameObject>();
    gemSmall = index < gemSmallImages.size() ? gemSmallImages[index] : engine::Ref<engine::GameObject>();

    if (engine::CanvasGroup* group = canvasGroup.Get())
        engine::Tween::Alpha(*group, 1.0f, alphaOpenAnimateTime)
            .SetEase(engine::Ease::InOutCubic)
            .SetOwner(*this);

    engine::GameObject* small = gemSmall.Get();
    if (!small) {
        // Without the flying gem the banner goes on as if it had arrived.
        engine::Tween::Value(this, 0.0f, 1.0f, alphaOpenAnimateTime + SMALL_GEM_TIME, [](float) {
        }).OnComplete([this] { OnSmallGemReach(); });
        return;
    }
    small->SetActive(true);
    engine::RectTransform& rect = engine::RectTransform::Of(*small);
    // The start is set with SetPosition but the flight ends at a local position taken from the
    // first big gem, so the small gem's parent must share that gem's local space.
    rect.SetPosition(glm::vec3(startPosition, 0.0f));
    // The last run left the gem at SMALL_GEM_SCALE.
    rect.SetLocalScale(glm::vec3(1.0f));
    // The scaling starts at once while the flight waits for the fade-in, so the gem arrives after
    // alphaOpenAnimateTime + SMALL_GEM_TIME, as long as the wait used without a small gem.
    engine::Tween::ScaleLocal(small, glm::vec3(SMALL_GEM_SCALE), SMALL_GEM_TIME)
        .SetEase(engine::Ease::InOutCubic);
    engine::Tween::MoveLocal(small, glm::vec3(gemEndPos, 0.0f), SMALL_GEM_TIME)
        .SetDelay(alphaOpenAnimateTime)
        .SetEase(engine::Ease::InOutCubic)
        .SetOwner(*this)
        .OnComplete([this] { OnSmallGemReach(); });
}

void GemCollectPanel::OnSmallGemReach() {
    Show(gemSmall.Get(), false);
    engine::GameObject* big = gem.Get();
    // With no big gem its growth is skipped and the chain goes straight on.
    if (!big) {
        OnBigGemScaleComplete();
        return;
    }
    big->SetActive(true);
    big->transform().SetLocalScale(gemStartScale);
    engine::Tween::ScaleLocal(big, glm::vec3(1.0f), BIG_GEM_TIME)
        .SetEase(engine::Ease::InOutCubic)
        .SetOwner(*this)
        .OnComplete([this] { OnBigGemScaleComplete(); });
}

// From here two branches run side by side: the pop leads to the shining, and the text's slide
// leads to the hide button. Each has a wait of equal length for a missing object, so the button is
// enabled even without a text container.
void GemCollectPanel::OnBigGemScaleComplete() {
    canShine = true;
    if (engine::GameObject* big = gem.Get()) {
        engine::Tween::Cancel(*big);
        // Two ping-pong passes take the gem from 1 to gemPopScale and back, hence the 2 * POP_TIME
        // in the other branch.
        engine::Tween::ScaleLocal(big, gemPopScale, POP_TIME)
            .SetLoops(2, engine::LoopType::PingPong)
            .SetOwner(*this)
            .OnComplete([this] { StartShining(); });
    } else {
        engine::Tween::Value(this, 0.0f, 1.0f, 2.0f * POP_TIME, [](float) {}).OnComplete([this] {
            StartShining();
        });
    }
    if (engine::RectTransform* container = gemTextContainer.Get()) {
        engine::Tween::MoveLocal(&container->gameObject(), glm::vec3(gemTextEndPos, 0.0f), TEXT_TIME)
            .SetDelay(TEXT_DELAY)
            .SetEase(engine::Ease::InOutCubic)
            .SetOwner(*this)
            .OnComplete([this] { OnTextOpen(); });
    } else {
        engine::Tween::Value(this, 0.0f, 1.0f, TEXT_DELAY + TEXT_TIME, [](float) {}).OnComplete([this] {
            OnTextOpen();
        });
    }
}

// One round of the loop: sweep, cooldown, and back here through the timer. Both times are drawn
// anew each round, and without a streak the loop ends at once.
void GemCollectPanel::StartShining() {
    if (!canShine) return;
    whiteMaskAnimationSpeed = RandomIn(0.3f, 0.5f);
    whiteMaskCooldown = RandomIn(0.6f, 1.2f);
    engine::RectTransform* streak = whiteStreak.Get();
    if (!streak) return;
    streak->SetLocalPosition(glm::vec3(whiteMaskStartPos, 0.0f));
    // whiteMaskAnimationSpeed is passed as the duration, so a larger value makes a slower sweep.
    const int id = engine::Tween::MoveLocal(&streak->gameObject(), glm::vec3(whiteMaskEndPos, 0.0f),
                                            whiteMaskAnimationSpeed)
                       .SetOwner(*this)
                       .OnComplete([this] { StartMaskCooldown(); })
                       .Id();
    whiteMaskTweenId = id != 0 ? id : -1;
}

void GemCollectPanel::StartMaskCooldown() {
    // The sweep is over, so its id must not be kept for StopAll to cancel.
    whiteMaskTweenId = -1;
    if (!canShine) return;
    engine::Ref<GemCollectPanel> self(this);
    if (engine::World* world = engine::World::Current())
        world->scheduler.Invoke(*this, kShine, whiteMaskCooldown, [self] {
            if (self) self->StartShining();
        });
}

// Until the text is in place the button stays off, so a tap during the opening cannot close the
// banner through it.
void GemCollectPanel::OnTextOpen() { SetHideButton(true); }

void GemCollectPanel::HideGemPanel() {
    // Drops the pending hide timer, so closing by hand is not followed by a second hide, and ends
    // an opening fade that would work against the closing one.
    StopAll();
    SetHideButton(false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::Tween::Alpha(*group, 0.0f, alphaCloseAnimateTime).SetOwner(*this).OnComplete([this] {
            OnGemPanelHidden();
        });
    } else {
        OnGemPanelHidden();
    }
}

void GemCollectPanel::OnGemPanelHidden() {
    if (engine::RectTransform* container = gemTextContainer.Get())
        container->SetLocalPosition(glm::vec3(gemTextStartPos, 0.0f));
    // The gem is hidden through its reference, so this has to come before the reset below.
    Show(gem.Get(), false);
    gameObject().SetActive(false);
    gem.Reset();
    gemSmall.Reset();
}

// Does at once what HideGemPanel reaches after its fade, and hides every gem image rather than
// just the current one. It also works in mid-animation, because StopAll ends the chain first.
void GemCollectPanel::ResetPanel() {
    StopAll();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    for (const auto& ref : gemImages) Show(ref.Get(), false);
    for (const auto& ref : gemSmallImages) Show(ref.Get(), false);
    if (engine::RectTransform* container = gemTextContainer.Get())
        container->SetLocalPosition(glm::vec3(gemTextStartPos, 0.0f));
    SetHideButton(false);
    gem.Reset();
    gemSmall.Reset();
    gameObject().SetActive(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterGemCollectPanel() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<GemCollectPanel>("GemCollectPanel")
        .Field("gemIds", &GemCollectPanel::gemIds)
        .Field("gemImages", &GemCollectPanel::gemImages)
        .Field("gemSmallImages", &GemCollectPanel::gemSmallImages)
        .Field("whiteStreak", &GemCollectPanel::whiteStreak)
        .Field("gemTextContainer", &GemCollectPanel::gemTextContainer)
        .Field("gemTextContainersStartLocation", &GemCollectPanel::gemTextContainersStartLocation)
        .Field("gemText", &GemCollectPanel::gemText)
        .Field("panelHideButton", &GemCollectPanel::panelHideButton)
        .Field("alphaOpenAnimateTime", &GemCollectPanel::alphaOpenAnimateTime)
        .Field("alphaCloseAnimateTime", &GemCollectPanel::alphaCloseAnimateTime)
        .Field("gemStartScale", &GemCollectPanel::gemStartScale)
        .Field("gemPopScale", &GemCollectPanel::gemPopScale)
        .Field("canvasGroup", &GemCollectPanel::canvasGroup)
        .Field("whiteMaskStartPos", &GemCollectPanel::whiteMaskStartPos)
        .Field("whiteMaskEndPos", &GemCollectPanel::whiteMaskEndPos)
        .Operation("HideGemPanel", &GemCollectPanel::HideGemPanel);
}

}  // namespace game
