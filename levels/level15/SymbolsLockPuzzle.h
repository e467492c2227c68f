#pragma once
// The lock of the main door. The symbol ball dropped into it opens its shells and shows four
// symbol elements and a ring; each element can be pulled out onto the ring or pushed back in,
// and a button turns the ring a quarter, carrying the elements on it one position on. The lock
// opens when every element stands at its own position. The mirror shows the answer; the lock
// can be skipped only once the ball is in and the mirror's answer has been seen, and until then
// its controls offer no hints, so the hints lead the player out to the mirror first.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class SliderCustom;
class Touchable;

class SymbolsLockPuzzle : public Puzzle {
public:
    // Scene data.
    engine::Ref<Touchable> puzzleTarget;  // where the ball is dropped
    engine::Ref<engine::GameObject> puzzleContainer;
    std::vector<engine::Ref<engine::GameObject>> shells;   // open about their local y
    std::vector<engine::Ref<engine::GameObject>> shells2;  // open about their local x
    engine::Ref<Touchable> rotateBtn;
    engine::Ref<engine::GameObject> ring;
    engine::Ref<engine::GameObject> elementsContainer;
    std::vector<engine::Ref<engine::GameObject>> elementsContainers;  // one parent per element
    std::vector<engine::Ref<SliderCustom>> elements;                  // snap 0: in, snap 1: on the ring
    std::vector<engine::Ref<engine::GameObject>> skipDummies;
    std::vector<int> correctPositions{1, 2, 3, 0};
    std::vector<int> currentPositions{3, 0, 2, 1};
    bool hintSeen = false;

    // Run-time state.
    bool puzzlePlaced = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void SkipPuzzle() override;
    void OnLoaded() override;

    void PlacePuzzleContainer();
    void OpenPuzzle();
    void ActivatePuzzle();
    void RotateRing();
    void AnimateButton();
    void ScoopUpElements(bool scoopUp);
    void OnRotComplete();
    void UpdateElementsPositions();
    void UpdateSlidersLimits();
    void CheckComplete();
    void OnPuzzleComplete();
    void EnableElements(bool flag);
    // Called by the mirror once its answer has been seen.
    void UpdateSkip();

    static constexpr int Positions = 4;

private:
    // The elements that have a container and a position of their own (the lists may differ in
    // length in a broken scene; the rest are left alone).
    size_t Count() const;
    void EnableControlHints(bool flag);
};

}  // namespace game
