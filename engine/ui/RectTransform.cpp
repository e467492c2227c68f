/*
 * Turns anchors, pivot, size and offset into screen frames and keeps the Transform's local
 * position in step with them. ParentFrame climbs to a root canvas or the topmost object, and
 * FrameIn derives each element from its parent's frame on the way back down. The layout setters
 * call Sync before they change data, so a Transform moved from outside is adopted rather than
 * overwritten, and Push then writes the result out. Const reads sync as well, so they may change
 * the mutable state and the Transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// A plain object between canvas elements: a point at its local position that passes its scale on.
RectTransform::Frame PlainFrame(const RectTransform::Frame& parent, const Transform& t) {
    // The rect stays zero-sized at the pivot, so whatever anchors a child has, its anchor
    // reference is (0, 0).
    RectTransform::Frame f;
    f.pivot = parent.pivot + parent.scale * glm::vec2(t.localPosition());
    f.scale = parent.scale * glm::vec2(t.localScale());
    return f;
}

bool SafeDivide(float a, float b, float& out) {
    // Written as a negated test so that a NaN divisor is refused too. On false, out keeps the
    // caller's value.
    if (!(std::fabs(b) > 1e-12f)) return false;
    out = a / b;
    return true;
}

}  // namespace

UiRect RectTransform::Frame::ScreenRect() const {
    const glm::vec2 a = pivot + scale * rectMin;
    const glm::vec2 b = pivot + scale * (rectMin + rectSize);
    // A negative scale swaps the corners, so they are sorted again per axis.
    return UiRect{glm::min(a, b), glm::max(a, b)};
}

RectTransform* RectTransform::Find(const GameObject& object) {
    // The class is final, so comparing the exact type is enough (and much cheaper than a cast).
    for (const auto& c : object.components())
        if (typeid(*c) == typeid(RectTransform) && !c->IsDestroying())
            return static_cast<RectTransform*>(c.get());
    return nullptr;
}

// One that is being destroyed does not count as found, so a new one is then added beside it.
RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* rt = Find(object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

const RectTransform::Attached& RectTransform::attached() const {
    // Components are only ever appended, and removed at the end of a frame, so the count and the
    // last one's id change whenever the list does.
    const auto& list = gameObject().components();
    const uint64_t lastId = list.empty() ? 0 : list.back()->InstanceId();
    // partCount starts at SIZE_MAX, so the first call builds the lists.
    if (list.size() == partCount && lastId == partLastId) return partList;
    partCount = list.size();
    partLastId = lastId;
    partList.graphics.clear();
    partList.groups.clear();
    for (const auto& c : list) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) partList.graphics.push_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) partList.groups.push_back(g);
    }
    return partList;
}

void RectTransform::Awake() { Sync(ParentFrame()); }

void RectTransform::OnLoaded() {
    // Scene data has just set the fields. If the Transform still holds only what this component
    // wrote before, the data decides; otherwise the first-sight rule in Sync sorts it out.
    if (synced && transform().localPosition() == written) {
        // Sync would not do here: with the Transform untouched and the reference unchanged it
        // writes nothing, and a newly loaded anchoredPosition would not reach the Transform.
        Push(ParentFrame());
    } else {
        synced = false;
        Sync(ParentFrame());
    }
}

Canvas* RectTransform::RootCanvasHere() const {
    Canvas* c = drivingCanvas.Get();
    return c && c->isRootCanvas() ? c : nullptr;
}

// The recursion ends at a root canvas or at an object without a parent, which starts from the
// identity frame.
RectTransform::Frame RectTransform::FrameOf(const GameObject& object) {
    if (const RectTransform* rt = Find(object)) return rt->FrameIn(rt->ParentFrame());
    const Frame parent = object.parent() ? FrameOf(*object.parent()) : Frame{};
    return PlainFrame(parent, object.transform());
}

RectTransform::Frame RectTransform::ParentFrame() const {
    const GameObject* parent = gameObject().parent();
    if (!parent || RootCanvasHere()) return Frame{};
    return FrameOf(*parent);
}

glm::vec2 RectTransform::AnchorReference(const Frame& parent) const {
    // The pivot picks a point between the two anchors. With anchors 0 and 1 and pivot 0.5 that is
    // 0.5; in a parent 200 wide with rectMin -100 the reference is -100 + 0.5 * 200 = 0.
    const glm::vec2 anchor = anchorMinValue + (anchorMaxValue - anchorMinValue) * pivotValue;
    return parent.rectMin + anchor * parent.rectSize;
}

void RectTransform::Sync(const Frame& parent) const {
    if (RootCanvasHere()) return;  // the canvas places its own object
    const glm::vec3& local = transform().localPosition();
    const glm::vec2 reference = AnchorReference(parent);
    if (!synced) {
        // First sight: an element placed only through its Transform ("position" in a scene file,
        // or a script before the component existed) keeps that place.
        if (anchoredPositionValue == glm::vec2(0.0f) && glm::vec2(local) != glm::vec2(0.0f))
            anchoredPositionValue = glm::vec2(local) - reference;
        // Takes the whole vector because Push keeps written.z, and so the Transform's z survives.
        written = local;
        Push(parent);
        return;
    }
    // Any difference, z included, counts as an outside move. With reference 50 and offset 10 the
    // written value is 60; a script that moves the Transform to 75 makes the offset 25.
    if (local != written) {
        anchoredPositionValue = glm::vec2(local) - reference;
        written = local;
        writtenReference = reference;
        return;
    }
    // The parent's rect changed but the element was not moved: if the reference goes from 100 to
    // 150 with offset -20, the local position goes from 80 to 130.
    if (reference != writtenReference) Push(parent);
}

// Overwrites the Transform's x and y without looking for an outside move, so callers that must
// keep one call Sync first.
void RectTransform::Push(const Frame& parent) const {
    if (RootCanvasHere()) return;
    writtenReference = AnchorReference(parent);
    written = glm::vec3(writtenReference + anchoredPositionValue, written.z);
    synced = true;
    if (transform().localPosition() != written) transform().SetLocalPosition(written);
}

void RectTransform::PushSubtree() {
    const Frame parent = ParentFrame();
    Push(parent);
    const Frame own = FrameIn(parent);
    for (const auto& child : gameObject().children()) {
        // A child without a RectTransform is skipped with everything below it: its frame has a
        // zero rect, so no anchor reference down there depends on this size.
        if (RectTransform* rt = Find(*child)) {
            rt->Sync(own);  // keeps a child's own outside move, then follows the new rect
            rt->PushSubtree();
        }
    }
}

RectTransform::Frame RectTransform::FrameIn(const Frame& parent) const {
    if (Canvas* root = RootCanvasHere()) return root->RootFrame();
    Sync(parent);
    // sizeDelta is added to the span between the anchors: anchors 0 and 1 in a parent 800 wide
    // with sizeDelta -40 give 760, and pivot 0.5 then puts rectMin at -380.
    const glm::vec2 size = (anchorMaxValue - anchorMinValue) * parent.rectSize + sizeDeltaValue;
    Frame f;
    f.pivot = parent.pivot + parent.scale * glm::vec2(written);
    f.scale = parent.scale * glm::vec2(transform().localScale());
    f.rectSize = size;
    f.rectMin = -pivotValue * size;
    return f;
}

glm::vec2 RectTransform::anchoredPosition() const {
    Sync(ParentFrame());
    return anchoredPositionValue;
}

void RectTransform::SetAnchorMin(glm::vec2 value) { SetAnchors(value, anchorMaxValue); }
void RectTransform::SetAnchorMax(glm::vec2 value) { SetAnchors(anchorMinValue, value); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // A pending outside move has to be measured against the old anchors, before the reference
    // changes.
    Sync(ParentFrame());
    anchorMinValue = min;
    anchorMaxValue = max;
    PushSubtree();
}

void RectTransform::SetPivot(glm::vec2 value) {
    Sync(ParentFrame());
    pivotValue = value;
    PushSubtree();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    Sync(ParentFrame());
    sizeDeltaValue = value;
    PushSubtree();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    const Frame parent = ParentFrame();
    Sync(parent);
    anchoredPositionValue = value;
    // The children need no push: they are placed relative to this pivot, so their local positions
    // stay the same.
    Push(parent);
}

glm::vec3 RectTransform::localPosition() const {
    Sync(ParentFrame());
    return transform().localPosition();
}

void RectTransform::SetLocalPosition(const glm::vec3& value) {
    const Frame parent = ParentFrame();
    // Settles the first-sight case beforehand. On an element not yet synced, a non-zero
    // anchoredPosition would otherwise win in the Sync below and overwrite the new value.
    Sync(parent);
    transform().SetLocalPosition(value);
    Sync(parent);  // adopts it as the new anchored position
}

glm::vec3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::SetLocalScale(const glm::vec3& value) { transform().SetLocalScale(value); }
int RectTransform::siblingIndex() const { return transform().GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { transform().SetSiblingIndex(index); }

glm::vec2 RectTransform::size() const { return FrameIn(ParentFrame()).rectSize; }

void RectTransform::SetSize(glm::vec2 value) {
    const Frame parent = ParentFrame();
    if (RootCanvasHere()) return;  // a root canvas is as big as the screen
    Sync(parent);
    // The inverse of the size formula in FrameIn: 760 wanted in a parent 800 wide with anchors 0
    // and 1 stores -40.
    sizeDeltaValue = value - (anchorMaxValue - anchorMinValue) * parent.rectSize;
    PushSubtree();
}

void RectTransform::SetAnimatedFill(float fill) {
    for (const auto& c : gameObject().components())
        if (auto* image = dynamic_cast<Image*>(c.get())) image->SetFillAmount(fill);
}

float RectTransform::AnimatedFill() const {
    for (const auto& c : gameObject().components())
        if (const auto* image = dynamic_cast<const Image*>(c.get())) return image->fillAmount();
    return 1.0f;
}

UiRect RectTransform::rect() const {
    const Frame f = FrameIn(ParentFrame());
    return UiRect{f.rectMin, f.rectMin + f.rectSize};
}

UiRect RectTransform::screenRect() const { return FrameIn(ParentFrame()).ScreenRect(); }

glm::vec3 RectTransform::position() const {
    const Frame f = FrameIn(ParentFrame());
    return glm::vec3(f.pivot, transform().localPosition().z);
}

void RectTransform::SetPosition(const glm::vec3& pixels) {
    if (RootCanvasHere()) return;
    const Frame parent = ParentFrame();
    Sync(parent);
    // Starts from the current place, so an axis on which the parent's scale is about zero keeps
    // its value. Otherwise, with the parent's pivot at 400 and scale 2, pixel 500 becomes local
    // 50. The z is passed on unscaled.
    glm::vec2 local = glm::vec2(written);
    const glm::vec2 offset = glm::vec2(pixels) - parent.pivot;
    SafeDivide(offset.x, parent.scale.x, local.x);
    SafeDivide(offset.y, parent.scale.y, local.y);
    SetLocalPosition(glm::vec3(local, pixels.z));
}

glm::vec2 RectTransform::pixelScale() const { return FrameIn(ParentFrame()).scale; }

Canvas* RectTransform::canvas() const {
    for (const GameObject* go = &gameObject(); go; go = go->parent())
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine
