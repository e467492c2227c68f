#pragma once
// A close-up whose piece is dragged along rails: the view owns the rails and hands them to its
// drag object when it starts, standing the piece at the start of the first rail.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Line.h"
#include "framework/View.h"

namespace game {

class DragObject;

class LineDragPuzzle : public View {
public:
    // Scene data.
    std::vector<Line> lines;
    engine::Ref<DragObject> dragObject;

    // The view's Init, then the rails take their points and the drag object takes the rails,
    // standing at the start of the first one.
    void Init() override;

    // Runs its own Init when its object starts.
    void Start() override;
};

}  // namespace game
