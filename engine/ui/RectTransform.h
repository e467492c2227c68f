#pragma once
// The layout of one canvas element: anchors in its parent's rect, a pivot, a size and an offset,
// all in canvas units, and from them its rectangle on screen in pixels (origin bottom left, y up).
//
// The data lives here; the object's Transform mirrors it. The rule that keeps them in step:
// the Transform's local position is the element's pivot relative to its parent's pivot, in the
// parent's canvas units (x, y), with z kept as set. So Transform::position() of an element under
// a root canvas is its pivot in screen pixels, and a tween or a script may move the Transform
// directly: the next read of the rect adopts that move as a new anchoredPosition. Changes made
// here (size, anchors, pivot, position) are written to the Transform at once, for the element and
// the children whose anchors depend on it. The local scale is the Transform's own. Rotation plays
// no part in layout or hit tests.
//
// Clips animate an element's size (and the fill of its images) through AnimatableRect, so an
// animator can unroll a panel to its real height.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/AnimatableRect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;

// An axis-aligned rectangle (pixels on screen, or canvas units in an element's own space).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Left and bottom edges belong to the rect, right and top ones to the next.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

class RectTransform final : public Component, public AnimatableRect {
public:
    // Where an element sits on screen, handed from parent to child during a canvas walk.
    struct Frame {
        glm::vec2 pivot{0.0f};    // the pivot in screen pixels
        glm::vec2 scale{1.0f};    // pixels per canvas unit of this element's own space
        glm::vec2 rectMin{0.0f};  // own rect relative to the pivot, own units
        glm::vec2 rectSize{0.0f};
        UiRect ScreenRect() const;
    };

    // The object's RectTransform, added with defaults when it has none.
    static RectTransform& Of(GameObject& object);
    // The object's RectTransform, or null.
    static RectTransform* Find(const GameObject& object);

    // The graphics and canvas groups on this object, kept for the canvas walk (which runs every
    // frame and would otherwise search every component of every element). Refreshed whenever
    // the object's component list changed; entries may be disabled or being destroyed.
    struct Attached {
        std::vector<Graphic*> graphics;
        std::vector<CanvasGroup*> groups;
    };
    const Attached& attached() const;

    // Authored layout.
    glm::vec2 anchorMin() const { return anchorMinValue; }
    glm::vec2 anchorMax() const { return anchorMaxValue; }
    glm::vec2 pivot() const { return pivotValue; }
    glm::vec2 sizeDelta() const { return sizeDeltaValue; }
    glm::vec2 anchoredPosition() const;
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);

    // Local pose in canvas units (see the rule above).
    glm::vec3 localPosition() const;
    void SetLocalPosition(const glm::vec3& value);
    glm::vec3 localScale() const;
    void SetLocalScale(const glm::vec3& value);
    int siblingIndex() const;
    void SetSiblingIndex(int index);

    // Size in own canvas units; SetSize keeps the anchors and changes sizeDelta.
    glm::vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetSize(glm::vec2 value);
    // The own rect relative to the pivot, own units.
    UiRect rect() const;

    // AnimatableRect: the size as SetSize sets it; the fill is that of the element's images
    // (the first one's when read, 1 without any).
    void SetAnimatedSize(const glm::vec2& value) override { SetSize(value); }
    glm::vec2 AnimatedSize() const override { return size(); }
    void SetAnimatedFill(float fill) override;
    float AnimatedFill() const override;

    // Screen space.
    UiRect screenRect() const;
    // The pivot in screen pixels (z: the Transform's local z).
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& pixels);
    // Pixels per canvas unit of this element (the canvas scale times every local scale above).
    glm::vec2 pixelScale() const;

    // The nearest enabled canvas at or above this element; null outside any canvas.
    Canvas* canvas() const;

    // The frame of any object: a RectTransform's, a root canvas's, or a plain object's (a point
    // at its local position, passing its scale on).
    static Frame FrameOf(const GameObject& object);
    // This element's frame given its parent's; writes the Transform when it is out of step.
    Frame FrameIn(const Frame& parent) const;

    void Awake() override;
    void OnLoaded() override;

private:
    friend void RegisterUiComponents();
    friend class Canvas;

    Frame ParentFrame() const;
    Canvas* RootCanvasHere() const;
    glm::vec2 AnchorReference(const Frame& parent) const;
    // Adopts an outside move of the Transform, or writes the data when the parent's rect moved.
    void Sync(const Frame& parent) const;
    void Push(const Frame& parent) const;
    // Writes this element and every element below it.
    void PushSubtree();

    glm::vec2 anchorMinValue{0.5f};
    glm::vec2 anchorMaxValue{0.5f};
    glm::vec2 pivotValue{0.5f};
    glm::vec2 sizeDeltaValue{100.0f};
    mutable glm::vec2 anchoredPositionValue{0.0f};

    Ref<Canvas> drivingCanvas;  // set when this object carries a canvas
    mutable bool synced = false;
    mutable glm::vec3 written{0.0f};  // the local position last written to the Transform
    mutable glm::vec2 writtenReference{0.0f};

    mutable Attached partList;
    mutable size_t partCount = SIZE_MAX;  // component count and last id when partList was made
    mutable uint64_t partLastId = 0;
};

}  // namespace engine
