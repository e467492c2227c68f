/*
 * Runs the symbol ball from its insertion to the solved lock. PlacePuzzleContainer slides the ball
 * in, OpenPuzzle turns the shells away, and ActivatePuzzle hands over the controls. A press of the
 * button turns the ring, carrying along the elements whose snapPosition is 1 and moving each one
 * step on in currentPositions. The lock is solved when currentPositions equals correctPositions,
 * tested after each turn and snap. Skipping needs both the placed ball and the hint seen in the
 * mirror.
 */
#include "levels/level15/SymbolsLockPuzzle.h"

#include <algorithm>

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/SliderCustom.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void SymbolsLockPuzzle::OnLoaded() {
    const size_t n = elements.size();
    auto check = [this, n](const char* field, size_t size) {
        if (size != n)
            engine::Log::Error(content::Where(*this, field) + " has " + std::to_string(size) +
                               " entries for " + std::to_string(n) +
                               " elements; only the matched elements take part");
    };
    check("elementsContainers", elementsContainers.size());
    // skipDummies is checked here but left out of Count: a missing dummy affects only SkipPuzzle,
    // which tests the index itself.
    check("skipDummies", skipDummies.size());
    check("correctPositions", correctPositions.size());
    check("currentPositions", currentPositions.size());
    content::CheckTapKeepsTarget(*this, "rotateBtn", rotateBtn.Get(), "rotateBtn",
                                 rotateBtn.Get() ? &rotateBtn.Get()->gameObject() : nullptr);
}

// The shortest of the four parallel lists, so an index below Count is valid in all of them.
size_t SymbolsLockPuzzle::Count() const {
    return std::min(
        {elements.size(), elementsContainers.size(), correctPositions.size(), currentPositions.size()});
}

void SymbolsLockPuzzle::Init() {
    Puzzle::Init();
    // Stays false until UpdateSkip finds the ball placed and the hint seen.
    canSkip = false;
    if (Touchable* button = rotateBtn.Get()) button->Enable(false);
    EnableElements(false);
    if (engine::GameObject* ball = puzzleContainer.Get()) ball->SetActive(false);
    EnableControlHints(false);
}

void SymbolsLockPuzzle::EnableControlHints(bool flag) {
    for (const auto& ref : elements)
        if (SliderCustom* element = ref.Get()) element->hintEnabled = flag;
    if (Touchable* button = rotateBtn.Get()) button->hintEnabled = flag;
}

void SymbolsLockPuzzle::EnableElements(bool flag) {
    for (const auto& ref : elements)
        if (SliderCustom* element = ref.Get()) element->Enable(flag);
}

void SymbolsLockPuzzle::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                              const Payload&) {
    if (!component) return;
    if (component == puzzleTarget.Get()) {
        PlacePuzzleContainer();
    } else if (component == rotateBtn.Get()) {
        RotateRing();
    } else if (evt == ComponentEventType::Snap) {
        // The search makes sure that the sender is one of the elements and was really moved, so
        // other snaps stay silent.
        for (const auto& ref : elements)
            if (const SliderCustom* element = ref.Get(); element == component && element->moved)
                SoundEngine::PlaySound("LVL15_ballsymbolpull");
        CheckComplete();
    }
}

void SymbolsLockPuzzle::PlacePuzzleContainer() {
    Level* l = level.Get();
    // OpenPuzzle releases this lock, normally when the 0.65 s slide ends.
    if (l) l->Lock(true, 8.0f);
    SoundEngine::PlaySound("LVL15_insertball");
    engine::GameObject* ball = puzzleContainer.Get();
    if (!ball) {
        OpenPuzzle();
        return;
    }
    const glm::vec3 home = ball->transform().localPosition();
    // Only x is changed for the start of the slide; y and z already match the resting place.
    ball->transform().SetLocalPosition({0.5f, home.y, home.z});
    ball->SetActive(true);
    engine::Ref<SymbolsLockPuzzle> self(this);
    engine::Tween::MoveLocal(ball, home, 0.65f)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (SymbolsLockPuzzle* p = self.Get()) p->OpenPuzzle();
        });
}

void SymbolsLockPuzzle::OpenPuzzle() {
    Level* l = level.Get();
    if (l) l->Lock(false);
    SetCamera(1);
    if (l) l->OpenView(id, 0.25f);
    // The second shell turns the opposite way to the others about the same axis.
    for (size_t i = 0; i < shells.size(); ++i)
        if (engine::GameObject* shell = shells[i].Get())
            engine::Tween::RotateAround(shell, {0.0f, 1.0f, 0.0f}, i == 1 ? 70.0f : -70.0f, 1.75f)
                .SetDelay(1.0f);
    for (const auto& ref : shells2)
        if (engine::GameObject* shell = ref.Get())
            engine::Tween::RotateAround(shell, {1.0f, 0.0f, 0.0f}, -90.0f, 2.0f).SetDelay(1.2f);
    // The shells finish at 1.0 + 1.75 = 2.75 s and those of shells2 at 1.2 + 2.0 = 3.2 s, so at
    // 3.3 s the controls come on after both movements.
    content::InvokeNamed(*this, "ActivatePuzzle", 3.3f, &SymbolsLockPuzzle::ActivatePuzzle);
    SoundEngine::PlaySound("LVL15_ballopen");
}

void SymbolsLockPuzzle::ActivatePuzzle() {
    if (Touchable* button = rotateBtn.Get()) button->Enable(true);
    EnableElements(true);
    // Must be set before UpdateSkip, which otherwise would not allow the skip when the hint was
    // seen before the ball was placed.
    puzzlePlaced = true;
    UpdateSkip();
}

// Called both when the puzzle becomes active and when the mirror shows its hint, so the two may
// happen in either order.
void SymbolsLockPuzzle::UpdateSkip() {
    if (puzzlePlaced && hintSeen) canSkip = true;
    // The controls are worth pointing at only once the answer has been seen.
    EnableControlHints(hintSeen);
}

void SymbolsLockPuzzle::RotateRing() {
    AnimateButton();
    // The holders must hang on the ring before its tween starts, or they would stay behind as it
    // turns.
    ScoopUpElements(true);
    SoundEngine::PlaySound("LVL15_ballsymbolrotate");
    engine::GameObject* r = ring.Get();
    // Without a ring the turn is completed at once, so the positions advance and the controls come
    // back.
    if (!r) {
        OnRotComplete();
        return;
    }
    engine::Ref<SymbolsLockPuzzle> self(this);
    engine::Tween::RotateAround(r, {1.0f, 0.0f, 0.0f}, 90.0f, 0.35f)
        .SetEase(engine::Ease::OutQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (SymbolsLockPuzzle* p = self.Get()) p->OnRotComplete();
        });
}

void SymbolsLockPuzzle::AnimateButton() {
    Touchable* button = rotateBtn.Get();
    if (!button) return;
    // Off until OnRotComplete, so a second press cannot start a turn while the ring is moving.
    button->Enable(false);
    engine::GameObject& b = button->gameObject();
    // Two yoyo loops of 0.15 s press the button in and bring it back, ending before the 0.35 s
    // ring turn.
    engine::Tween::MoveLocalX(&b, -0.018f, 0.15f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo);
    engine::Tween::ScaleLocal(&b, b.transform().localScale() * 0.95f, 0.15f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo);
}

// With true, hangs the elements at snapPosition 1 on the ring and the others on the resting
// container; with false, returns all of them to the container. The sliders are disabled while the
// ring holds elements, so no snapPosition changes by dragging between the pick-up and the count.
void SymbolsLockPuzzle::ScoopUpElements(bool scoopUp) {
    engine::GameObject* r = ring.Get();
    engine::GameObject* rest = elementsContainer.Get();
    for (size_t i = 0; i < Count(); ++i) {
        engine::GameObject* holder = elementsContainers[i].Get();
        const SliderCustom* element = elements[i].Get();
        if (!holder) continue;
        engine::GameObject* to = scoopUp && element && element->snapPosition == 1 ? r : rest;
        if (to) holder->transform().SetParent(&to->transform(), true);
    }
    EnableElements(!scoopUp);
}

// CheckComplete comes last because a solved lock disables the button and the elements, which the
// lines before it enable.
void SymbolsLockPuzzle::OnRotComplete() {
    UpdateElementsPositions();
    ScoopUpElements(false);
    if (Touchable* button = rotateBtn.Get()) button->Enable(true);
    CheckComplete();
}

void SymbolsLockPuzzle::UpdateElementsPositions() {
    for (size_t i = 0; i < Count(); ++i)
        if (const SliderCustom* element = elements[i].Get(); element && element->snapPosition == 1)
            currentPositions[i] = (currentPositions[i] + 1) % Positions;
    UpdateSlidersLimits();
}

// Keeps two elements at the same position from sliding to the same end. With positions {2, 2, 0}
// and snapPositions {0, 1, 0}, the first may move within 0 to 0.2, the second within 0.8 to 1, and
// the third over the full range. A shared element at some other snapPosition keeps its present
// limits.
void SymbolsLockPuzzle::UpdateSlidersLimits() {
    const size_t n = Count();
    for (size_t i = 0; i < n; ++i) {
        SliderCustom* element = elements[i].Get();
        if (!element) continue;
        bool shared = false;
        for (size_t j = 0; j < n; ++j)
            if (j != i && currentPositions[j] == currentPositions[i]) shared = true;
        if (!shared) {
            element->progressLimitMin = 0.0f;
            element->progressLimitMax = 1.0f;
        } else if (element->snapPosition == 0) {
            element->progressLimitMin = 0.0f;
            element->progressLimitMax = 0.2f;
        } else if (element->snapPosition == 1) {
            element->progressLimitMin = 0.8f;
            element->progressLimitMax = 1.0f;
        }
    }
}

void SymbolsLockPuzzle::CheckComplete() {
    const size_t n = Count();
    // With no elements, 0 matches out of 0 would count as solved.
    if (n == 0) return;
    size_t matching = 0;
    for (size_t i = 0; i < n; ++i)
        if (currentPositions[i] == correctPositions[i]) ++matching;
    // Only the positions decide; an element may still be at snapPosition 1, and OnPuzzleComplete
    // then sets its progress back.
    if (matching == n) OnPuzzleComplete();
}

void SymbolsLockPuzzle::OnPuzzleComplete() {
    // Reached from CheckComplete and from SkipPuzzle, so a lock that is already complete is left
    // as it is.
    if (isComplete) return;
    OnComplete();
    // Elements left at the other end go back to progress 0. After a skip this is not needed, since
    // SkipPuzzle has hidden them behind the dummies.
    if (!skipped)
        for (const auto& ref : elements)
            if (SliderCustom* element = ref.Get(); element && element->snapPosition != 0) {
                element->progress = 0.0f;
                element->currentProgress = 0.0f;
            }
    EnableElements(false);
    if (Touchable* button = rotateBtn.Get()) button->Enable(false);
}

void SymbolsLockPuzzle::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // The base class may not have carried out the skip; the elements are swapped for dummies only
    // if it did.
    if (!skipped) return;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (SliderCustom* element = elements[i].Get()) {
            element->Enable(false);
            element->gameObject().SetActive(false);
        }
        if (i < skipDummies.size())
            if (engine::GameObject* dummy = skipDummies[i].Get()) dummy->SetActive(true);
    }
    OnPuzzleComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterSymbolsLockPuzzle() {
    using S = SymbolsLockPuzzle;
    engine::ComponentRegistry::Instance()
        .Register<S>("SymbolsLockPuzzle")
        .Inherit("Puzzle")
        .Field("puzzleTarget", &S::puzzleTarget)
        .Field("puzzleContainer", &S::puzzleContainer)
        .Field("shells", &S::shells)
        .Field("shells2", &S::shells2)
        .Field("rotateBtn", &S::rotateBtn)
        .Field("ring", &S::ring)
        .Field("elementsContainer", &S::elementsContainer)
        .Field("elementsContainers", &S::elementsContainers)
        .Field("elements", &S::elements)
        .Field("skipDummies", &S::skipDummies)
        .Field("correctPositions", &S::correctPositions)
        .Field("currentPositions", &S::currentPositions)
        .Field("hintSeen", &S::hintSeen)
        .Operation("ActivatePuzzle", &S::ActivatePuzzle);
}

}  // namespace game
