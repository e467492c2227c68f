/*
 * Plays a found scroll as a chain of steps, each started by the end of the one before: flight,
 * unrolling, the wait for the player, rolling up, fading, hiding. Tween callbacks end the flight
 * and the fade, the animator's events end the two paper clips, and without an animator those steps
 * are called directly. StopAll breaks the chain at any point, before a new showing and in
 * ResetPanel. Init must come first, since it finds the animator and hashes the trigger names.
 */
#include "frontend/ScrollCollectPanel.h"

#include "core/Game.h"
#include "core/Language.h"
#include "core/LevelContext.h"
#include "core/SoundEngine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"

namespace game {
namespace {

// The level whose note the scroll carries: the level being played. The play order only names
// the same level through the table, and a level outside it (level 20) has no play order.
int NoteLevelId(int scrollOrder) {
    // A running game's level wins if it is above 0, then the current level context; the lookup by
    // play order is the last resort. With Game at level 20 the result is 20 whatever scrollOrder
    // says; with neither a context nor a Game it is 0.
    if (Game::instance && Game::instance->level > 0) return Game::instance->level;
    if (const LevelContext* level = LevelContext::Current()) return level->LevelId();
    return Game::instance ? Game::instance->GetLevelIdFromOrder(scrollOrder) : 0;
}

}  // namespace

void ScrollCollectPanel::Init() {
    gameObject().SetActive(false);
    if (engine::GameObject* paper = scroll.Get()) paper->SetActive(false);
    SetRollButton(false);
    _anim = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    scrollUnrollAnimHash = engine::Animator::StringToHash(scrollUnrollAnimId);
    scrollRollAnimHash = engine::Animator::StringToHash(scrollRollAnimId);
}

bool ScrollCollectPanel::IsShowing() const { return gameObject().activeSelf(); }

void ScrollCollectPanel::SetRollButton(bool interactable) {
    if (engine::Button* button = scrollRollButton.Get()) button->SetInteractable(interactable);
}

// Cancels on the panel itself and on each object it animates, so no late OnComplete carries an old
// showing into a new one.
void ScrollCollectPanel::StopAll() {
    engine::Tween::Cancel(*this);
    if (engine::GameObject* paper = scroll.Get()) engine::Tween::Cancel(*paper);
    if (engine::Image* dim = background.Get()) engine::Tween::Cancel(*dim);
    if (engine::CanvasGroup* group = scrollGroup.Get()) engine::Tween::Cancel(*group);
    if (engine::Animator* animator = _anim.Get()) {
        // A trigger still waiting is cleared, so it cannot start a clip in the next showing.
        animator->ResetTrigger(scrollUnrollAnimHash);
        animator->ResetTrigger(scrollRollAnimHash);
        // Rolled up again, so a scroll caught half open does not start its next showing open.
        if (!animator->defaultState.empty() && animator->isActiveAndEnabled())
            animator->Play(animator->defaultState);
    }
    unrolled = false;
}

void ScrollCollectPanel::StartCollectAnim(glm::vec2 startPos, int scrollOrder) {
    StopAll();
    gameObject().SetActive(true);
    // Stays off until the paper is open, so the scroll cannot be rolled up in flight.
    SetRollButton(false);
    engine::GameObject* paper = scroll.Get();
    if (paper) paper->SetActive(true);
    SoundEngine::PlaySound(PICKUP_SOUND, 1.0f);

    if (engine::Text* note = scrollText.Get())
        note->SetText(Language::GetText("note" + std::to_string(NoteLevelId(scrollOrder))));
    // Read anew for each showing, so the target follows the marker's present place; with no marker
    // the last value stays, at first (0, 0).
    if (engine::RectTransform* mid = scrollMidPosition.Get()) scrollMidPos = glm::vec2(mid->position());

    if (engine::Image* dim = background.Get()) {
        dim->SetAlpha(0.0f);
        engine::Tween::Alpha(*dim, backgroundOnAlpha, BACKGROUND_IN_TIME)
            .SetEase(engine::Ease::InOutCubic)
            .SetOwner(*this);
    }
    if (engine::CanvasGroup* group = scrollGroup.Get()) group->SetAlpha(1.0f);

    if (!paper) {
        // With no paper to fly there is no tween to wait for, so the chain goes straight on.
        OnScrollReachedMid();
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Of(*paper);
    rect.SetPosition(glm::vec3(startPos, 0.0f));
    rect.SetLocalScale(scrollStartScale);
    engine::Tween::ScaleLocal(paper, glm::vec3(1.0f), FLY_TIME)
        .SetEase(engine::Ease::InOutCubic)
        .SetOwner(*this);
    // The move alone carries the callback. The scaling takes the same FLY_TIME, so the paper
    // reaches full size as it arrives.
    engine::Tween::Move(paper, glm::vec3(scrollMidPos, 0.0f), FLY_TIME)
        .SetEase(engine::Ease::InOutCubic)
        .SetOwner(*this)
        .OnComplete([this] { OnScrollReachedMid(); });
}

void ScrollCollectPanel::OnScrollReachedMid() {
    if (engine::Animator* animator = _anim.Get())
        animator->SetTrigger(scrollUnrollAnimHash);
    else
        OnScrollUnrollComplete();  // nothing to unroll: the note is there at once
    SoundEngine::PlaySound(OPEN_SOUND, PAPER_SOUND_VOLUME);
}

void ScrollCollectPanel::OnScrollUnrollComplete() {
    // An event that arrives after the panel was hidden must not switch the button back on.
    if (!IsShowing()) return;
    unrolled = true;
    SetRollButton(true);
}

void ScrollCollectPanel::RollUpScroll() {
    if (!IsShowing()) return;
    // Switched off first, so a second tap cannot start the rolling again.
    SetRollButton(false);
    unrolled = false;
    if (engine::Animator* animator = _anim.Get())
        animator->SetTrigger(scrollRollAnimHash);
    else
        OnScrollRollUpComplete();
    SoundEngine::PlaySound(CLOSE_SOUND, PAPER_SOUND_VOLUME);
}

void ScrollCollectPanel::OnScrollRollUpComplete() {
    if (!IsShowing()) return;
    // The scroll is gone after 0.2 s, while the dimming holds for 0.3 s and then fades for 0.3 s.
    // Hiding hangs on the dimming, the longer of the two, and so comes at 0.6 s.
    engine::Tween::Value(this, 1.0f, 0.0f, SCROLL_FADE_TIME, [this](float v) {
        UpdateScrollAlpha(v);
    }).SetEase(engine::Ease::InOutCubic);
    if (engine::Image* dim = background.Get()) {
        engine::Tween::Alpha(*dim, 0.0f, BACKGROUND_OUT_TIME)
            .SetDelay(BACKGROUND_OUT_DELAY)
            .SetEase(engine::Ease::InOutCubic)
            .SetOwner(*this)
            .OnComplete([this] { OnScrollEndReached(); });
    } else {
        // An empty tween used as a timer: the same 0.3 + 0.3 = 0.6 s pass before hiding, though
        // there is no background to fade.
        engine::Tween::Value(this, 0.0f, 1.0f, BACKGROUND_OUT_DELAY + BACKGROUND_OUT_TIME, [](float) {
        }).OnComplete([this] { OnScrollEndReached(); });
    }
}

void ScrollCollectPanel::UpdateScrollAlpha(float value) {
    if (engine::CanvasGroup* group = scrollGroup.Get()) group->SetAlpha(value);
}

void ScrollCollectPanel::OnScrollEndReached() {
    if (engine::GameObject* paper = scroll.Get()) paper->SetActive(false);
    gameObject().SetActive(false);
}

// StopAll runs before the object is switched off, because it sends the animator to its default
// state only while that is active and enabled.
void ScrollCollectPanel::ResetPanel() {
    StopAll();
    SetRollButton(false);
    if (engine::Image* dim = background.Get()) dim->SetAlpha(0.0f);
    if (engine::GameObject* paper = scroll.Get()) paper->SetActive(false);
    gameObject().SetActive(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterScrollCollectPanel() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ScrollCollectPanel>("ScrollCollectPanel")
        .Field("scrollText", &ScrollCollectPanel::scrollText)
        .Field("scrollGroup", &ScrollCollectPanel::scrollGroup)
        .Field("background", &ScrollCollectPanel::background)
        .Field("backgroundOnAlpha", &ScrollCollectPanel::backgroundOnAlpha)
        .Field("scrollRollButton", &ScrollCollectPanel::scrollRollButton)
        .Field("scroll", &ScrollCollectPanel::scroll)
        .Field("scrollStartScale", &ScrollCollectPanel::scrollStartScale)
        .Field("scrollUnrollAnimId", &ScrollCollectPanel::scrollUnrollAnimId)
        .Field("scrollRollAnimId", &ScrollCollectPanel::scrollRollAnimId)
        .Field("scrollMidPosition", &ScrollCollectPanel::scrollMidPosition)
        // The animator's events at the ends of the unroll and the roll.
        .Operation("OnScrollUnrollComplete", &ScrollCollectPanel::OnScrollUnrollComplete)
        .Operation("OnScrollRollUpComplete", &ScrollCollectPanel::OnScrollRollUpComplete)
        .Operation("RollUpScroll", &ScrollCollectPanel::RollUpScroll);
}

}  // namespace game
