#pragma once
// A view that can be solved and skipped. Its own parts' colliders (`objects`) are on only
// while it is open and unsolved (always in AR mode); solving fires the view event Complete.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class Collider;
}

namespace game {

// Marks the parts of a puzzle; a part passes itself to Puzzle::OnUpdate after a change.
class IPuzzlePart {
public:
    virtual ~IPuzzlePart() = default;
};

// A part of a puzzle that the player drags: the puzzle finds the part under the pointer on a
// press and hands it the press and the release.
class IPuzzleDraggable {
public:
    virtual ~IPuzzleDraggable() = default;
    virtual void MouseUp() = 0;
    virtual void MouseDown() = 0;
};

class Puzzle : public View {
public:
    // Scene data.
    std::vector<engine::Ref<engine::Collider>> objects;  // may be empty
    bool canSkip = true;  // content clears it until the puzzle is in a skippable state

    // Run-time state.
    bool isComplete = false;
    bool skipped = false;

    void ActivateARMode() override;
    void Open() override;
    void OpenComplete() override;
    void Close() override;

    // A part changed; nothing in the base.
    virtual void OnUpdate(IPuzzlePart* puzzlePart = nullptr);
    // Marks the puzzle solved, switches its colliders off and reports Complete.
    virtual void OnComplete(const Payload& data = {});
    // Base: accepts the skip when canSkip (marks `skipped`, sends the skip analytics). Overrides
    // call it first, then move the parts to their solved state and finish through OnComplete.
    virtual void SkipPuzzle();

    void EnableObjects(bool flag = true);
};

}  // namespace game
