#pragma once
// The journal (window NOTES): one page per level in play order, side by side in a horizontal
// strip that snaps to whole pages. A page shows its level's rune and note once that level's
// scroll is found. The journal opens at the page of the last scroll found. On a release the
// strip snaps to the page nearest to where 0.2 s of the release velocity would carry it, closing
// a sixth of the gap each frame.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/Window.h"

namespace engine {
class Text;
}

namespace game {

class Note;
class NotesContentSlider;

class Notes : public Window {
public:
    static constexpr float SNAP_DONE = 1e-4f;

    // ---- scene data
    engine::Ref<NotesContentSlider> contentScroll;
    std::vector<engine::Ref<Note>> notes;  // page i is play order i + 1
    std::vector<std::string> runes;        // sprites by level id - 1
    engine::Ref<engine::Text> noteNumberText;
    float contentVelocityMultiplier = 0.2f;
    int snapPositions = 18;
    float easing = 6.0f;

    // ---- run-time state
    std::vector<float> contentSnapPositions;               // normalised, i / (snapPositions - 1)
    std::vector<float> contentNonNormalizedSnapPositions;  // the content's local x at each page
    float contentTargetPos = 0.0f;
    float contentCurrentPos = 0.0f;
    bool canDoSnap = false;
    int currentPage = 1;  // the page number shown

    void Init(IUIParent* parent) override;
    void Open() override;
    void Close() override;
    void ButtonClicked(engine::Button* button) override;

    // playOrder: the play order of the level whose scroll was found.
    void OnScrollCollect(int playOrder);
    // The scroll view moved (normalised position).
    void OnContentDrag(glm::vec2 value);
    void OnNoteContentDragStart();
    void OnNoteContentDragEnd();

    // Snap points from the layout: the strip's content runs from x0 at the first page to -x0
    // at the last, x0 being half of what the content is wider than its viewport.
    void CalculateSnapPositions();
    void CalculateClosestSnap();
    void SetContentScrollPosition(float value);
    void UpdateNoteNumber(int id);

    void Update() override;
};

}  // namespace game
