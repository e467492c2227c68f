/*
 * Moves a content rect along local x, driven by drag callbacks, direct setters and a per-frame
 * LateUpdate. Measure reads both rects' edges in screen pixels together with the factor back to
 * local units, and OutOfBounds turns them into a correction. Position changes go through
 * MoveContentTo, which also notifies the listeners. OnBeginDrag has to come before OnDrag because
 * it records the start position. During a drag LateUpdate leaves the position alone and only
 * tracks the speed that carries the content on after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// How far a drag past the end actually moves the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // The negated test also catches a NaN view size, before it is used as a divisor.
    if (!(viewSize > 0.0f)) return 0.0f;
    const float sign = overStretch < 0.0f ? -1.0f : 1.0f;
    // Grows towards viewSize as a limit: with a view of 100, a stretch of 100 gives (1 - 1/1.55) *
    // 100, about 35.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

constexpr float kRestSpeed = 1.0f;  // units per second below which the view stops

}  // namespace

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewportRef.Get()) return v;
    return RectTransform::Find(gameObject());
}

bool ScrollRect::Measure(Span& span) const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    const UiRect cr = c->screenRect();
    const UiRect vr = v->screenRect();
    span.contentMin = cr.min.x;
    span.contentMax = cr.max.x;
    span.viewMin = vr.min.x;
    span.viewMax = vr.max.x;
    const GameObject* parent = c->gameObject().parent();
    const float pixelsPerUnit = parent ? RectTransform::FrameOf(*parent).scale.x : 1.0f;
    // The content's local x is expressed in its parent's frame, so the parent's scale converts it.
    // A scale of about zero gives 0, which makes OutOfBounds report no correction and drags add
    // nothing.
    span.unitsPerPixel = std::fabs(pixelsPerUnit) > 1e-12f ? 1.0f / pixelsPerUnit : 0.0f;
    return true;
}

// Tests the content as if it had already moved by shift local units from where the span was
// measured, so callers can check a position before applying it.
float ScrollRect::OutOfBounds(const Span& s, float shift) const {
    const float shiftPixels = s.unitsPerPixel != 0.0f ? shift / s.unitsPerPixel : 0.0f;
    const float cMin = s.contentMin + shiftPixels, cMax = s.contentMax + shiftPixels;
    const float excess = (cMax - cMin) - (s.viewMax - s.viewMin);
    float offsetPixels = 0.0f;
    if (excess < 0.0f) {
        // Narrower than the view: it rests where its pivot puts it.
        const RectTransform* c = content();
        const float pivot = c ? c->pivot().x : 0.5f;
        // For a view of 0..100, content 60 wide and a pivot of 0.5, the left edge belongs at 0 +
        // 40 * 0.5 = 20, so the content rests at 20..80.
        offsetPixels = (s.viewMin + (-excess) * pivot) - cMin;
    } else if (cMin > s.viewMin) {
        offsetPixels = s.viewMin - cMin;
    } else if (cMax < s.viewMax) {
        offsetPixels = s.viewMax - cMax;
    }
    return offsetPixels * s.unitsPerPixel;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Span s;
    if (!Measure(s)) return glm::vec2(0.0f);
    const float hidden = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    // With nothing to scroll there is no range to divide by, so the answer is just one end or the
    // other.
    if (!(hidden > 0.0f)) return {s.viewMin > s.contentMin ? 1.0f : 0.0f, 0.0f};
    return {(s.viewMin - s.contentMin) / hidden, 0.0f};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    Span s;
    if (!Measure(s) || !std::isfinite(value)) return;
    const float hidden = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    if (!(hidden > 0.0f)) return;
    // With the view starting at 0 and 200 pixels hidden, 0.25 puts the content's left edge at -50.
    // The value is not clamped, so numbers outside 0..1 place the content past an end.
    const float targetMin = s.viewMin - value * hidden;
    MoveContentTo(contentPosition() + (targetMin - s.contentMin) * s.unitsPerPixel);
}

float ScrollRect::contentPosition() const {
    const RectTransform* c = content();
    return c ? c->localPosition().x : 0.0f;
}

void ScrollRect::SetContentPosition(float x) { MoveContentTo(x); }

void ScrollRect::MoveContentTo(float x) {
    RectTransform* c = content();
    if (!c || !std::isfinite(x)) return;
    glm::vec3 p = c->localPosition();
    // An unchanged position sends no events, so a listener that sets the same x again does not
    // start another round.
    if (p.x == x) return;
    p.x = x;
    c->SetLocalPosition(p);
    const glm::vec2 value = normalizedPosition();
    InvokeAll(valueChangedCalls);
    onValueChanged.Invoke(value);
}

void ScrollRect::OnBeginDrag(glm::vec2) {
    if (!isActiveAndEnabled() || !content()) return;
    isDragging = true;
    dragStartX = contentPosition();
    dragPixels = 0.0f;
}

void ScrollRect::OnDrag(glm::vec2 delta) {
    if (!isDragging || !isActiveAndEnabled()) return;
    Span s;
    if (!Measure(s)) return;
    dragPixels += delta.x;
    const float current = contentPosition();
    // Worked out from the drag's start and the total pointer travel, not from the current x, so
    // the rubber-band reduction does not accumulate from one event to the next.
    float x = dragStartX + dragPixels * s.unitsPerPixel;
    const float offset = OutOfBounds(s, x - current);
    if (movementTypeValue == MovementType::Elastic && offset != 0.0f) {
        // First back to the edge, then out again by the reduced amount. The offset points inwards,
        // so subtracting its rubber value moves outwards.
        x += offset;
        x -= RubberDelta(offset, (s.viewMax - s.viewMin) * s.unitsPerPixel);
    } else if (movementTypeValue == MovementType::Clamped) {
        x += offset;
    }
    MoveContentTo(x);
}

void ScrollRect::OnEndDrag() { isDragging = false; }

void ScrollRect::OnDisable() {
    isDragging = false;
    velocityX = 0.0f;
    // Makes the next LateUpdate record a fresh position before any speed is derived from
    // previousX.
    havePrevious = false;
}

void ScrollRect::LateUpdate() {
    if (!content()) return;
    const float dt = Time::Current().unscaledDeltaTime;
    if (!(dt > 0.0f)) return;
    Span s;
    if (!Measure(s)) return;
    const float offset = movementTypeValue == MovementType::Unrestricted ? 0.0f : OutOfBounds(s, 0.0f);
    float x = contentPosition();
    if (!isDragging && (offset != 0.0f || velocityX != 0.0f)) {
        if (movementTypeValue == MovementType::Elastic && offset != 0.0f) {
            float speed = velocityX;
            // The small floor keeps a zero or negative elasticity from giving a smoothing time of
            // zero.
            const float smoothTime = elasticityValue > 0.0f ? elasticityValue : 1e-4f;
            x = SmoothDamp(x, x + offset, speed, smoothTime, dt);
            velocityX = std::fabs(speed) < kRestSpeed ? 0.0f : speed;
        } else if (inertiaValue) {
            // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
            // speed of 1000 is down to 135 after one second, however many frames that took.
            velocityX *= std::pow(Clamp01(decelerationRateValue), dt);
            if (std::fabs(velocityX) < kRestSpeed) velocityX = 0.0f;
            x += velocityX * dt;
        } else {
            velocityX = 0.0f;
        }
        if (movementTypeValue == MovementType::Clamped) {
            // The span still describes the position before this step, so the step is passed as the
            // shift.
            const float back = OutOfBounds(s, x - contentPosition());
            if (back != 0.0f) {
                x += back;
                velocityX = 0.0f;
            }
        }
        MoveContentTo(x);
    }
    if (isDragging && inertiaValue && havePrevious) {
        // Follow the drag's speed, smoothed over a few frames so one jerky frame does not fling.
        const float measured = (x - previousX) / dt;
        // A frame of 0.02 s blends in 20% of the measured speed; from 0.1 s upwards the measured
        // speed replaces the old one.
        velocityX = Lerp(velocityX, measured, std::fmin(1.0f, dt * 10.0f));
    }
    previousX = contentPosition();
    havePrevious = true;
}

}  // namespace engine
