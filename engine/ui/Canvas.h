#pragma once
// A screen-space canvas: the root of a tree of canvas elements drawn over the 3D view. Its width
// in canvas units is always the reference width (1125), so layouts authored for the portrait phone
// scale with the screen width; its height follows the screen's aspect. Several root canvases draw
// in sort order (ties: the one enabled first is below); inside one, later siblings draw on top.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

// One drawable element met on a canvas walk.
struct CanvasElement {
    Graphic* graphic = nullptr;
    UiRect rect;                 // screen pixels
    glm::vec2 pixelScale{1.0f};  // pixels per canvas unit
    float groupAlpha = 1.0f;     // product of the canvas groups at and above the element
    bool blocksRaycasts = true;  // false under a canvas group that lets rays through
    bool interactable = true;    // false under a canvas group that is not interactable
    // The element's own alpha times groupAlpha: what it is drawn with.
    float alpha() const;
};

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1125.0f;

    ~Canvas() override;

    int sortOrder() const { return sortOrderValue; }
    void SetSortOrder(int value) { sortOrderValue = value; }
    float referenceWidth() const {
        return referenceWidthValue > 0.0f ? referenceWidthValue : kReferenceWidth;
    }

    // Screen pixels per canvas unit: screen width / reference width.
    float scaleFactor() const;
    // The canvas in canvas units (reference width by the screen height over the scale).
    glm::vec2 size() const;
    // The screen in pixels.
    glm::vec2 screenSize() const;
    RectTransform& rectTransform();

    // False when this canvas sits inside another one (then it is an ordinary element of that one).
    bool isRootCanvas() const;
    // The frame of a root canvas: the whole screen. Keeps the object's Transform at the screen
    // centre with the canvas scale.
    RectTransform::Frame RootFrame() const;

    // Every enabled graphic on active objects of this canvas, back to front; `visit` returns
    // false to stop early.
    void Walk(const std::function<bool(const CanvasElement&)>& visit);

    // The enabled root canvases of the current world, back to front.
    static std::vector<Canvas*> RootCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUiComponents();
    int sortOrderValue = 0;
    float referenceWidthValue = kReferenceWidth;
    mutable glm::ivec2 writtenScreen{0};
    mutable float writtenScale = 0.0f;
};

// The renderer's list for one canvas: its graphics back to front.
std::vector<CanvasElement> CollectDrawList(Canvas& canvas);

}  // namespace engine
