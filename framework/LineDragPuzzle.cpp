#include "framework/LineDragPuzzle.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/DragObject.h"

namespace game {

void LineDragPuzzle::Init() {
    View::Init();
    for (Line& line : lines) line.Init();
    DragObject* piece = dragObject.Get();
    if (!piece) {
        engine::Log::Warning("LineDragPuzzle " + gameObject().Path() +
                             ": no dragObject; its rails lead nowhere");
        return;
    }
    piece->SetLines(lines);
    piece->PutOnLine(0, false);
}

void LineDragPuzzle::Start() { Init(); }

}  // namespace game
