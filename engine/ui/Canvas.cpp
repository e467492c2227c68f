/*
 * Lays out and walks canvas trees in screen pixels. OnEnable and OnDisable keep a process-wide
 * list of enabled canvases; RootCanvases filters and sorts it, and Walk then visits one tree,
 * parents before children, passing each object's frame and accumulated group state down. Draw
 * lists are built from that walk, so its order decides what covers what. RootFrame supplies the
 * starting frame and, as a side effect, updates the canvas object's Transform when the screen
 * changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Enabled canvases, each with the world it lives in (tests run several worlds in turn) and the
// order it was enabled in, which breaks ties of sort order.
struct LiveCanvas {
    Canvas* canvas;
    const World* world;
    uint64_t order;
};
std::vector<LiveCanvas>& LiveCanvases() {
    // Never destroyed, so a canvas outliving static destruction can still leave it.
    static auto* live = new std::vector<LiveCanvas>();
    return *live;
}
uint64_t nextEnableOrder = 0;

void Forget(const Canvas* canvas) {
    std::erase_if(LiveCanvases(), [canvas](const LiveCanvas& l) { return l.canvas == canvas; });
}

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Folds one group into the state: alphas multiply (0.5 under 0.5 gives 0.25), and a flag once
// false stays false further down. A disabled group changes nothing.
void ApplyGroup(const CanvasGroup& group, WalkState& state) {
    if (!group.enabled() || group.IsDestroying()) return;
    state.alpha *= group.alpha();
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts();
    state.interactable = state.interactable && group.interactable();
}

// Depth first in hierarchy order; false once the visitor asked to stop.
bool WalkObject(GameObject& object, const RectTransform::Frame& parentFrame, WalkState state, bool isRoot,
                Canvas& canvas, const std::function<bool(const CanvasElement&)>& visit) {
    RectTransform::Frame frame;
    const RectTransform* rt = RectTransform::Find(object);
    if (isRoot) {
        frame = canvas.RootFrame();
    } else if (rt) {
        frame = rt->FrameIn(parentFrame);
    } else {
        // Without a RectTransform the object is placed by its Transform alone: under a parent
        // pivot of (540, 960) and scale 2, local position (10, 5) lands on pixel (560, 970).
        frame.pivot = parentFrame.pivot + parentFrame.scale * glm::vec2(object.transform().localPosition());
        frame.scale = parentFrame.scale * glm::vec2(object.transform().localScale());
    }
    auto emit = [&](Graphic* graphic) {
        // True here means skip this graphic and go on; false would end the whole walk.
        if (!graphic->enabled() || graphic->IsDestroying()) return true;
        CanvasElement element;
        element.graphic = graphic;
        element.rect = frame.ScreenRect();
        element.pixelScale = frame.scale;
        element.groupAlpha = state.alpha;
        element.blocksRaycasts = state.blocksRaycasts;
        element.interactable = state.interactable;
        return visit(element);
    };
    if (rt) {
        const RectTransform::Attached& parts = rt->attached();
        // Groups come before graphics, so a group also fades the graphics on its own object,
        // whatever the component order.
        for (const CanvasGroup* group : parts.groups) ApplyGroup(*group, state);
        for (Graphic* graphic : parts.graphics)
            if (!emit(graphic)) return false;
    } else {
        // A plain object in the tree: rare, so it is searched.
        for (const auto& c : object.components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) ApplyGroup(*group, state);
        for (const auto& c : object.components())
            if (auto* graphic = dynamic_cast<Graphic*>(c.get()))
                if (!emit(graphic)) return false;
    }
    for (const auto& child : object.children()) {
        if (!child->activeSelf() || child->IsDestroying()) continue;
        // The state is passed by value, so groups met in one child never reach its siblings. A
        // false result unwinds the whole recursion.
        if (!WalkObject(*child, frame, state, false, canvas, visit)) return false;
    }
    return true;
}

}  // namespace

float CanvasElement::alpha() const { return graphic ? graphic->color().a * groupAlpha : 0.0f; }

Canvas::~Canvas() { Forget(this); }

// On a 1080 by 1920 screen with the default width this is 1080 / 1125 = 0.96, and size() gives
// 1125 by 1920 / 0.96 = 2000 units.
float Canvas::scaleFactor() const { return screenSize().x / referenceWidth(); }

glm::vec2 Canvas::screenSize() const {
    const Screen& screen = Screen::Current();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

glm::vec2 Canvas::size() const {
    const glm::vec2 screen = screenSize();
    return {referenceWidth(), screen.y / scaleFactor()};
}

RectTransform& Canvas::rectTransform() { return RectTransform::Of(gameObject()); }

// Only an enabled canvas above counts, so disabling an outer canvas can turn one nested in it into
// a root.
bool Canvas::isRootCanvas() const {
    for (const GameObject* go = gameObject().parent(); go; go = go->parent())
        if (const Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

RectTransform::Frame Canvas::RootFrame() const {
    const glm::vec2 screen = screenSize();
    const float scale = scaleFactor();
    const glm::vec2 units = size();
    const glm::ivec2 pixels(screen);
    // Writes only when the size or scale has changed; the remembered values are mutable because
    // this method is const.
    if (pixels != writtenScreen || scale != writtenScale) {
        // Mirror the canvas on its Transform, so Transform::position() of an element is its pixel.
        writtenScreen = pixels;
        writtenScale = scale;
        transform().SetPosition(glm::vec3(screen * 0.5f, 0.0f));
        transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
    RectTransform::Frame f;
    f.pivot = screen * 0.5f;
    f.scale = glm::vec2(scale);
    f.rectSize = units;
    // Measured from the centre pivot: a canvas of 1125 by 2000 units starts at (-562.5, -1000).
    f.rectMin = -0.5f * units;
    return f;
}

void Canvas::Walk(const std::function<bool(const CanvasElement&)>& visit) {
    if (!gameObject().activeInHierarchy()) return;
    GameObject& root = gameObject();
    // WalkObject ignores this frame for a root canvas and uses RootFrame instead; a nested canvas
    // needs its parent's real frame.
    const RectTransform::Frame parentFrame =
        isRootCanvas() || !root.parent() ? RectTransform::Frame{} : RectTransform::FrameOf(*root.parent());
    // The loop below starts at the parent because WalkObject applies the groups on the canvas
    // object itself; starting there would count them twice.
    WalkState state;
    // Groups above a nested canvas still count.
    for (const GameObject* go = root.parent(); go; go = go->parent())
        for (const auto& c : go->components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) ApplyGroup(*group, state);
    WalkObject(root, parentFrame, state, isRootCanvas(), *this, visit);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    // Canvases enabled under another world stay in the list but are left out of the result.
    const World* world = World::Current();
    std::vector<LiveCanvas> found;
    for (const LiveCanvas& l : LiveCanvases())
        if (l.world == world && l.canvas->isActiveAndEnabled() && l.canvas->isRootCanvas())
            found.push_back(l);
    std::stable_sort(found.begin(), found.end(), [](const LiveCanvas& a, const LiveCanvas& b) {
        if (a.canvas->sortOrder() != b.canvas->sortOrder())
            return a.canvas->sortOrder() < b.canvas->sortOrder();
        return a.order < b.order;
    });
    std::vector<Canvas*> result;
    result.reserve(found.size());
    for (const LiveCanvas& l : found) result.push_back(l.canvas);
    return result;
}

void Canvas::Awake() {
    RectTransform& rt = rectTransform();
    rt.drivingCanvas = Ref<Canvas>(this);
    rt.pivotValue = glm::vec2(0.5f);
    writtenScreen = glm::ivec2(0);  // write the Transform again
    if (isRootCanvas()) RootFrame();
}

void Canvas::OnEnable() {
    // Removing first keeps one entry per canvas. Enabling again takes a new order, which puts the
    // canvas above others of equal sort order.
    Forget(this);
    LiveCanvases().push_back(LiveCanvas{this, World::Current(), nextEnableOrder++});
}

void Canvas::OnDisable() { Forget(this); }

std::vector<CanvasElement> CollectDrawList(Canvas& canvas) {
    std::vector<CanvasElement> list;
    canvas.Walk([&list](const CanvasElement& e) {
        list.push_back(e);
        return true;
    });
    return list;
}

}  // namespace engine
