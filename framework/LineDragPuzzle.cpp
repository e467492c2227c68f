/*
 * Sets up a rail puzzle by reading the rails' points, handing the rails to the drag object and
 * placing it on rail 0.
 */
#include "framework/LineDragPuzzle.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/DragObject.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/Line.h"

namespace game {

void LineDragPuzzle::Init() {
    View::Init();
    // The rails come before the piece, as their points are zero until Init reads the markers.
    for (Line& line : lines) line.Init();
    DragObject* piece = dragObject.Get();
    if (!piece) {
        engine::Log::Warning("LineDragPuzzle " + gameObject().Path() +
                             ": no dragObject; its rails lead nowhere");
        return;
    }
    piece->SetLines(lines);
    // Index 0 refers to the rails just set, so SetLines has to run first.
    piece->PutOnLine(0, false);
}

// Init is virtual, so a derived puzzle's own override runs from here.
void LineDragPuzzle::Start() { Init(); }

// ---- registration ------------------------------------------------------------------------

void RegisterLineDragPuzzle() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<LineDragPuzzle>("LineDragPuzzle")
        .Inherit("View")
        .Field("lines", &LineDragPuzzle::lines)
        .Field("dragObject", &LineDragPuzzle::dragObject);
}

}  // namespace game
