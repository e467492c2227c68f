/*
 * Drives the lock from the placed cast to the opened small door. OnCastPlaced starts the door
 * turn, and OnDoorTurned, at its end, switches the buttons on and allows skipping. From then on
 * OnButtonDown switches the buttons off and sends the pieces near that button one place along its
 * ring; OnMoveComplete must follow once they have landed, to switch the buttons on again, refresh
 * the bulbs and test for the solution. ResetPuzzle and SkipPuzzle move the same pieces to stored
 * or solved places, and both the solved and the skipped path end in OnPuzzleComplete.
 */
#include "levels/level01/LockPuzzleView.h"

#include <string>

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level01/BulbLockPuzzle.h"
#include "levels/level01/ButtonLockPuzzle.h"
#include "levels/level01/CastPartUsed.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/PressHeadView.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

void LockPuzzleView::Init() {
    Puzzle::Init();
    canSkip = false;
    pipesStartPositions.clear();
    // Taken before anything moves. A missing piece still gets an entry, so that index i means the
    // same piece here and in pipes when ResetPuzzle pairs them.
    for (const auto& entry : pipes)
        pipesStartPositions.push_back(entry.Get() ? entry->transform().localPosition() : glm::vec3(0.0f));
    EnableButtons(false);
    if (GameObject* h = handleContainer.Get()) h->SetActive(false);
    if (GameObject* p = pipesPuzzleContainer.Get()) p->SetActive(false);
}

void LockPuzzleView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                           const Payload& value) {
    if (!component) return;
    if (component == useCastTarget.Get() && evt == ComponentEventType::Action) {
        // A payload that holds no string is ignored, as is the whole event when there is no
        // socket.
        if (CastPartUsed* socket = castPartComponent.Get(); socket && value.Is<std::string>())
            socket->UseCastPart(value.As<std::string>());
    } else if (component == resetButton.Get() && evt == ComponentEventType::Action) {
        ResetPuzzle();
    }
}

// The reset button goes on and off with the ring buttons, so a reset cannot be tapped while pieces
// are moving.
void LockPuzzleView::EnableButtons(bool flag) {
    for (const auto& entry : buttons)
        if (ButtonLockPuzzle* b = entry.Get()) b->Enable(flag);
    if (Touchable* reset = resetButton.Get()) reset->Enable(flag);
}

void LockPuzzleView::OnCastPlaced() {
    // A second call would turn the door by another 180 degrees.
    if (castAccepted) return;
    castAccepted = true;
    for (const auto& entry : bulbs)
        if (BulbLockPuzzle* bulb = entry.Get()) bulb->Init();
    if (Touchable* target = useCastTarget.Get()) target->Enable(false);
    SetCamera(1);
    // The view reopens after 1 s, while the door is still turning: it starts at 0.5 s and ends at
    // 1.5 s.
    content::InvokeNamed(*this, "Reopen", 1.0f, &LockPuzzleView::Reopen);
    // The cast goes under castContainer so that it disappears with the container when OnDoorTurned
    // switches that off.
    if (CastPartUsed* socket = castPartComponent.Get())
        if (GameObject* holder = castContainer.Get())
            socket->transform().SetParent(&holder->transform(), true);
    if (GameObject* p = pipesPuzzleContainer.Get()) p->SetActive(true);
    // From here on PressHeadView::UpdateShapeIndex no longer passes shape changes to the lever
    // cover.
    if (PressHeadView* head = pressHeadView.Get()) head->castPartPlaced = true;
    GameObject* door = rotatingDoor.Get();
    // Without a door no tween would ever report its end, and the buttons would stay off and the
    // puzzle could not be skipped.
    if (!door) {
        OnDoorTurned();
        return;
    }
    engine::Ref<LockPuzzleView> self(this);
    Tween::RotateAround(door, {0.0f, 1.0f, 0.0f}, 180.0f, 1.0f)
        .SetDelay(0.5f)
        .SetEase(Ease::InQuad)
        .OnComplete([self] {
            if (LockPuzzleView* v = self.Get()) v->OnDoorTurned();
        });
}

void LockPuzzleView::Reopen() {
    if (Level* l = level.Get()) l->OpenView(id);
}

void LockPuzzleView::OnDoorTurned() {
    canSkip = true;
    if (GameObject* holder = castContainer.Get()) holder->SetActive(false);
    EnableButtons(true);
    if (ConveyorController* line = conveyorController.Get()) line->StopConveyorOnCastPlaced();
}

// Compares world positions, so it works whatever the parents are. With no place nearer than
// PlaceReach, current stays 0 and the piece is sent to ring[1]. Of two equally near places the
// earlier wins.
GameObject* LockPuzzleView::NextPlace(const ButtonLockPuzzle& button, const GameObject& piece) {
    const auto& ring = button.pipesPositions;
    if (ring.empty()) return nullptr;
    const glm::vec3 at = piece.transform().position();
    size_t current = 0;
    float best = PlaceReach;
    for (size_t i = 0; i < ring.size(); ++i) {
        const GameObject* place = ring[i].Get();
        if (!place) continue;
        const float d = glm::distance(place->transform().position(), at);
        if (d < best) {
            best = d;
            current = i;
        }
    }
    // On a ring of four, a piece at index 3 goes to (3 + 1) % 4 = 0.
    return ring[(current + 1) % ring.size()].Get();
}

void LockPuzzleView::OnButtonDown(int buttonId) {
    if (buttonId < 0 || buttonId >= static_cast<int>(buttons.size())) return;
    ButtonLockPuzzle* button = buttons[static_cast<size_t>(buttonId)].Get();
    if (!button) return;
    currentButtton = engine::Ref<ButtonLockPuzzle>(button);
    // Off until OnMoveComplete: a second press in mid-move would measure pieces between two places
    // and could pick the wrong next one.
    EnableButtons(false);
    pipesToMove.clear();
    // Measured in the button's parent's space, which is the pieces' own when they share it.
    const engine::Transform* space = button->transform().parent();
    const glm::vec3 here = button->transform().localPosition();
    // With the button at the origin of its parent, a piece at (0.06, 0.06, 0) is about 0.085 away
    // and is taken; one at (0.09, 0.09, 0) is about 0.127 away and is left.
    for (const auto& entry : pipes) {
        GameObject* piece = entry.Get();
        if (!piece) continue;
        const glm::vec3 at = space ? space->InverseTransformPoint(piece->transform().position())
                                   : piece->transform().position();
        if (glm::distance(at, here) <= ReachOfButton) pipesToMove.push_back(entry);
    }
    for (const auto& entry : pipesToMove) {
        GameObject* piece = entry.Get();
        // The target is the place's local position, so the piece lands on it only if piece and
        // place share the same parent space.
        if (const GameObject* next = piece ? NextPlace(*button, *piece) : nullptr)
            Tween::MoveLocal(piece, next->transform().localPosition(), ButtonLockPuzzle::MoveTime);
    }
}

// The buttons go on before the check, because OnPuzzleComplete switches them off for good; the
// other way round a solved lock would still take presses. The bulbs are refreshed first as well,
// since CheckComplete only reads their isConnected.
void LockPuzzleView::OnMoveComplete() {
    if (isComplete) return;
    EnableButtons(true);
    for (const auto& entry : bulbs)
        if (BulbLockPuzzle* bulb = entry.Get()) bulb->UpdateConnection();
    CheckComplete();
}

// An empty bulb list never counts as solved, and a missing bulb blocks the solution.
void LockPuzzleView::CheckComplete() {
    if (isComplete || bulbs.empty()) return;
    for (const auto& entry : bulbs)
        if (const BulbLockPuzzle* bulb = entry.Get(); !bulb || !bulb->isConnected) return;
    OnPuzzleComplete();
}

void LockPuzzleView::OnPuzzleComplete() {
    if (isComplete) return;
    Puzzle::OnComplete();
    EnableButtons(false);
    if (GameObject* h = handleContainer.Get()) h->SetActive(true);
    // The small door starts after 1 s and is open at 3 s, while the sound plays at once.
    if (GameObject* d = smallDoor.Get())
        Tween::RotateAround(d, {0.0f, 1.0f, 0.0f}, 155.0f, 2.0f).SetDelay(1.0f).SetEase(Ease::OutBack);
    SoundEngine::PlaySound("LVL1_puzzlunlockopen");
}

void LockPuzzleView::ResetPuzzle() {
    // Off for the whole reset, which also keeps a second tap from reading the button's scale and
    // position below while it is pressed in.
    EnableButtons(false);
    SoundEngine::PlaySound("LVL1_open2");
    const size_t n = std::min(pipes.size(), pipesStartPositions.size());
    for (size_t i = 0; i < n; ++i)
        if (GameObject* piece = pipes[i].Get()) Tween::MoveLocal(piece, pipesStartPositions[i], 0.15f);
    Touchable* reset = resetButton.Get();
    engine::Ref<LockPuzzleView> self(this);
    auto after = [self] {
        LockPuzzleView* v = self.Get();
        if (!v || v->isComplete) return;
        for (const auto& entry : v->bulbs)
            if (BulbLockPuzzle* bulb = entry.Get()) bulb->UpdateConnection();
        v->EnableButtons(true);
    };
    // With no button to animate, a timer stands in for it: 0.3 s is the button's 0.15 s in plus
    // 0.15 s out. The pieces need only 0.15 s, so they have landed in both cases.
    if (!reset) {
        content::InvokeNamed(*this, "ResetDone", 0.3f, &LockPuzzleView::OnMoveComplete);
        return;
    }
    GameObject& button = reset->gameObject();
    const glm::vec3 s = button.transform().localScale();
    const glm::vec3 p = button.transform().localPosition();
    engine::Ref<GameObject> ref(&button);
    Tween::ScaleLocal(&button, s * 0.9f, 0.15f).SetEase(Ease::OutQuad).OnComplete([ref, s] {
        if (GameObject* o = ref.Get()) Tween::ScaleLocal(o, s, 0.15f).SetEase(Ease::OutQuad);
    });
    // The move back carries the follow-up step, so bulbs are read and buttons enabled only when
    // the button is at rest again. The resting x is captured up front, as the button has left it
    // by then.
    Tween::MoveLocalX(&button, -0.0066f, 0.15f).SetEase(Ease::OutQuad).OnComplete([ref, p, after] {
        if (GameObject* o = ref.Get())
            Tween::MoveLocalX(o, p.x, 0.15f).SetEase(Ease::OutQuad).OnComplete(after);
    });
}

// canSkip is set in OnDoorTurned, so a skip before the door has turned does nothing.
void LockPuzzleView::SkipPuzzle() {
    if (!canSkip || isComplete) return;
    Puzzle::SkipPuzzle();
    const size_t n = std::min(pipes.size(), skipPositions.size());
    for (size_t i = 0; i < n; ++i) {
        GameObject* piece = pipes[i].Get();
        const GameObject* to = skipPositions[i].Get();
        if (!piece || !to) continue;
        // Ends a ring move still under way, which would otherwise pull the piece towards another
        // place at the same time.
        Tween::Cancel(*piece);
        Tween::MoveLocal(piece, to->transform().localPosition(), 0.15f);
    }
    // The pieces are still travelling for 0.15 s, so the bulbs are connected directly instead of
    // by looking at where the pieces lie.
    for (const auto& entry : bulbs)
        if (BulbLockPuzzle* bulb = entry.Get(); bulb && !bulb->isConnected) bulb->ConnectToPipe(true);
    OnPuzzleComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterLockPuzzleView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The strings are the names the registry knows these members by, so they have to stay in step
    // with the data that uses them. Run-time state such as castAccepted and pipesToMove is left
    // out on purpose of that split.
    registry.Register<LockPuzzleView>("LockPuzzleView")
        .Inherit("Puzzle")
        .Field("castPartComponent", &LockPuzzleView::castPartComponent)
        .Field("conveyorController", &LockPuzzleView::conveyorController)
        .Field("pressHeadView", &LockPuzzleView::pressHeadView)
        .Field("useCastTarget", &LockPuzzleView::useCastTarget)
        .Field("resetButton", &LockPuzzleView::resetButton)
        .Field("castContainer", &LockPuzzleView::castContainer)
        .Field("pipesPuzzleContainer", &LockPuzzleView::pipesPuzzleContainer)
        .Field("rotatingDoor", &LockPuzzleView::rotatingDoor)
        .Field("handleContainer", &LockPuzzleView::handleContainer)
        .Field("smallDoor", &LockPuzzleView::smallDoor)
        .Field("buttons", &LockPuzzleView::buttons)
        .Field("bulbs", &LockPuzzleView::bulbs)
        .Field("pipes", &LockPuzzleView::pipes)
        .Field("skipPositions", &LockPuzzleView::skipPositions)
        .Operation("SkipPuzzle", &LockPuzzleView::SkipPuzzle)
        .Operation("Reopen", &LockPuzzleView::Reopen)
        .Operation("ResetPuzzle", &LockPuzzleView::ResetPuzzle);
}

}  // namespace game
