#pragma once
// The piano's pedal puzzle. Pushing the activation slider plays a melody of six notes, each
// blown by a bellow that sounds right only when its bass pedal is where the melody wants it;
// the first wrong note stops the melody and everything returns to the start. When all six
// sound, the piano is solved and its crank comes out.
#include <array>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class Bellow;
class IdleRotator;
class PianoPedal;
class PianoSliderView;
class WindingHandleView;

class PianoMainView : public Puzzle {
public:
    // Scene data.
    engine::Ref<PianoSliderView> pianoSliderView;
    engine::Ref<WindingHandleView> windingHandleView;
    std::vector<engine::Ref<PianoPedal>> pedals;              // note order
    std::vector<engine::Ref<Bellow>> bellows;                 // bellow i plays note i
    std::vector<engine::Ref<engine::GameObject>> comboDisks;  // indicator disks, note order
    engine::Ref<IdleRotator> cyllinderRot;                    // the music cylinder's spin

    // 1: the pedal of that note must be down, -1: up (pedals 2 and 6 down).
    std::array<int, 6> correctCombo{-1, 1, -1, -1, -1, 1};

    // Run-time state.
    int currentNote = 0;
    bool shouldRestart = false;
    bool handleWinded = false;     // set by the winding mechanism
    bool cyllinderPlaced = false;  // set by the piano's inside
    bool hintSeen = false;         // set when the second paper sheet is gone

    void Init() override;
    void SkipPuzzle() override;

    void PlayCurrentMelody();
    // The skip becomes possible once the handle is wound, the cylinder is in and the melody's
    // hint has been uncovered; it never goes away again.
    void UpdateSkip();
    void EnablePedals(bool enable);
    void PlayNote();
    void OnNotePlayed();
    void RestartCombo();
    void ResetPedals();
    void OnPuzzleComplete();
    void RotateComboDisk(engine::GameObject* target, float angle);

    // Whether pedal i is where the melody wants it.
    bool NoteRight(int note) const;

    static constexpr float MelodyLock = 8.0f;
    static constexpr float RightAngle = 15.0f;
    static constexpr float WrongAngle = -215.0f;
    static constexpr float RestAngle = -105.0f;
};

}  // namespace game
