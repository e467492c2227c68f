#pragma once
// The mirror on its turning table. Broken until the clock's cut-scene reassembles it; then the
// picture in its pieces slides as the table turns, and within a window of angles it shows the
// answer to the symbols lock. Seeing it once lets the lock be skipped.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class DragRotator;
class SymbolsLockPuzzle;

class MirrorView : public View {
public:
    // Scene data.
    engine::Ref<DragRotator> tableRot;
    engine::Ref<engine::GameObject> entireMirror;
    std::vector<engine::Ref<engine::GameObject>> mirrorPieces;  // each shows the picture as "_MainTex"
    engine::Ref<SymbolsLockPuzzle> symbolsLockPuzzle;

    // Run-time state.
    std::vector<engine::Ref<engine::MeshRenderer>> piecesMaterials;
    glm::vec2 offsetCache{0.0f};
    float offsetX = 0.0f;
    float prevAngle = 0.0f;
    bool mirrorAssembled = false;  // set by the clock's cut-scene
    bool hintSeen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void Update() override;

    void GetMaterials();
    void OnRotUpdate();
    // The picture's offset now (that of the first piece).
    glm::vec2 PictureOffset() const;

    static constexpr const char* PictureProperty = "_MainTex";
    static constexpr float StartAngle = 25.0f;
    static constexpr float HintMin = 45.0f;  // the hint shows strictly between these angles
    static constexpr float HintMax = 65.0f;
    static constexpr float DegreesPerWidth = 300.0f;
};

}  // namespace game
