#pragma once
// A horizontal scroll view: a content rect moved sideways inside a viewport by drags, coasting
// on after a release and slowing down (inertia), optionally pulled back when dragged past an
// end (elastic) or stopped at the ends (clamped). Velocities are canvas units per second; drag
// deltas come in screen pixels. Time is unscaled, so the view moves while the game is paused.
//
// normalizedPosition is 0 with the content's left edge on the viewport's left edge and 1 with
// the right edges together; for a centred content in a centred viewport that makes its local
// x = x0 - 2 x0 n, with x0 = (content width - viewport width) / 2.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Sent with normalizedPosition whenever the content moves.
    UiEvent<glm::vec2> onValueChanged;

    RectTransform* content() const { return contentRef.Get(); }
    void SetContent(RectTransform* rect) { contentRef = Ref<RectTransform>(rect); }
    // The rect the content scrolls in: the one set, else this object's own.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rect) { viewportRef = Ref<RectTransform>(rect); }

    MovementType movementType() const { return movementTypeValue; }
    void SetMovementType(MovementType value) { movementTypeValue = value; }
    float elasticity() const { return elasticityValue; }
    void SetElasticity(float value) { elasticityValue = value; }
    bool inertia() const { return inertiaValue; }
    void SetInertia(bool value) { inertiaValue = value; }
    // The fraction of the velocity left after one second of coasting.
    float decelerationRate() const { return decelerationRateValue; }
    void SetDecelerationRate(float value) { decelerationRateValue = value; }

    glm::vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetNormalizedPosition(glm::vec2 value) { SetHorizontalNormalizedPosition(value.x); }
    void SetHorizontalNormalizedPosition(float value);

    // The content's local x (canvas units).
    float contentPosition() const;
    void SetContentPosition(float x);

    glm::vec2 velocity() const { return {velocityX, 0.0f}; }
    void SetVelocity(glm::vec2 value) { velocityX = value.x; }
    void StopMovement() { velocityX = 0.0f; }
    bool dragging() const { return isDragging; }

    // Drags from the input layer.
    void OnBeginDrag(glm::vec2 delta) override;
    void OnDrag(glm::vec2 delta) override;
    void OnEndDrag() override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend void RegisterUiComponents();
    struct Span {
        float contentMin, contentMax, viewMin, viewMax;  // pixels
        float unitsPerPixel;                             // content local units per screen pixel
    };
    bool Measure(Span& span) const;
    // How far (local units) the content must move to be back inside its bounds.
    float OutOfBounds(const Span& span, float shift) const;
    void MoveContentTo(float x);

    Ref<RectTransform> contentRef;
    Ref<RectTransform> viewportRef;
    MovementType movementTypeValue = MovementType::Elastic;
    float elasticityValue = 0.1f;
    bool inertiaValue = true;
    float decelerationRateValue = 0.135f;
    std::vector<UiCall> valueChangedCalls;  // authored as "onValueChanged"

    float velocityX = 0.0f;
    bool isDragging = false;
    float dragStartX = 0.0f;  // content x when the drag began
    float dragPixels = 0.0f;  // pointer movement since then
    float previousX = 0.0f;
    bool havePrevious = false;
};

}  // namespace engine
