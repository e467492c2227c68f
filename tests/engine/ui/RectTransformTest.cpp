/*
 * Checks how anchors, pivots, sizes and scales turn into rectangles on the screen, and how that
 * layout stays in step with the plain Transform. Layout values are in canvas units, where the
 * canvas is always 1125 wide here, while screenRect and world positions are in pixels. The tests
 * change the screen, a parent or the element and read the result back, mostly with no frame
 * between, so the layout has to be current whenever it is asked for. Writes go both ways: moving
 * the Transform updates the anchored position, and setting layout values updates the Transform.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class RectLayout : public UiFixture {};

// Compares the four edges separately with a small tolerance, because the scales are not exact in
// floating point. The text tells which table row failed.
void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 max, const std::string& what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

}  // namespace

TEST_F(RectLayout, CanvasKeepsTheReferenceWidthAndScalesWithTheScreenWidth) {
    struct Case {
        int width, height;
        float scale;
        glm::vec2 size;
    };
    // The scale is the screen width divided by 1125, and the height in units follows from it: 540
    // / 1125 = 0.48 and 960 / 0.48 = 2000. A wide screen thus gets a shorter canvas, as in 2436 /
    // 2 = 1218.
    const Case cases[] = {
        {1125, 2436, 1.0f, {1125.0f, 2436.0f}},
        {540, 960, 0.48f, {1125.0f, 2000.0f}},
        {2250, 2436, 2.0f, {1125.0f, 1218.0f}},
    };
    // One canvas serves all the cases, so its scale and size must follow each change of the screen
    // without being rebuilt.
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        screen.SetSize(c.width, c.height);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.width;
        EXPECT_NEAR(canvas->size().x, c.size.x, 1e-3f) << c.width;
        EXPECT_NEAR(canvas->size().y, c.size.y, 1e-2f) << c.width;
        ExpectRect(canvas->rectTransform().screenRect(), {0, 0}, {float(c.width), float(c.height)}, "canvas");
    }
}

TEST_F(RectLayout, AnchorsAndPivotsPlaceElementsAtBothScreenWidths) {
    // Each element: anchors, pivot, size, offset; expected rect on a 1125 x 2436 screen (scale 1).
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, offset;
        glm::vec2 min, max;
    };
    // Anchors are fractions of the parent, and the size delta is added to the span between them.
    // With full-width anchors, -100 gives 1125 - 100 = 1025, from 50 to 1075. For the top-right
    // case the pivot lands at (1125 - 25, 2436 - 40) = (1100, 2396), and as the pivot is the
    // element's own top-right corner, the rectangle extends 300 left and 120 down from there.
    const Case cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {462.5f, 1168},
         {662.5f, 1268}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        {"top-right, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {300, 120},
         {-25, -40},
         {800, 2276},
         {1100, 2396}},
        {"stretched full width at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {-100, 160},
         {0, 0},
         {50, 2276},
         {1075, 2436}},
        {"stretched both ways with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-50, -200},
         {0, 0},
         {25, 100},
         {1100, 2336}},
        {"pivot off centre",
         {0.5f, 0},
         {0.5f, 0},
         {0.25f, 0},
         {400, 80},
         {0, 160},
         {462.5f, 160},
         {862.5f, 240}},
    };
    Canvas* canvas = MakeCanvas();
    // The same phone shape at two widths: the layout only scales.
    for (const int width : {1125, 750}) {
        // Multiplying before dividing keeps the integer height exact: 750 * 2436 / 1125 = 1624.
        // Dividing first would give 2 * 750 = 1500 and another shape of screen.
        screen.SetSize(width, width * 2436 / 1125);
        const float scale = float(width) / 1125.0f;
        for (const Case& c : cases) {
            GameObject* o = scene->CreateObject(c.name, &canvas->gameObject());
            RectTransform& rt = RectTransform::Of(*o);
            rt.SetAnchors(c.anchorMin, c.anchorMax);
            rt.SetPivot(c.pivot);
            rt.SetSizeDelta(c.sizeDelta);
            rt.SetAnchoredPosition(c.offset);
            // The table holds pixels at scale 1, so at width 750 its edges are multiplied by 750 /
            // 1125, about 0.667.
            ExpectRect(rt.screenRect(), c.min * scale, c.max * scale,
                       std::string(c.name) + " at width " + std::to_string(width));
            o->Destroy();
        }
        // Destroyed elements are cleared here in one go, before the next width is tried.
        Frame();
    }
}

TEST_F(RectLayout, ChildrenLayOutInTheirParentsRectAndScale) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(&canvas->gameObject(), "Panel", {400, 400}, {100, 0});
    // The scale works around the panel's pivot and passes down to its children, so the corner's
    // 100 units cover 50 pixels.
    panel->SetLocalScale({0.5f, 0.5f, 1.0f});
    GameObject* child = scene->CreateObject("Corner", &panel->gameObject());
    RectTransform& corner = RectTransform::Of(*child);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 100});
    // The panel's pivot sits at (662.5, 1218); its top-right corner is 200 units * 0.5 away.
    const UiRect r = corner.screenRect();
    EXPECT_NEAR(r.max.x, 662.5f + 100.0f, 1e-3f);
    EXPECT_NEAR(r.max.y, 1218.0f + 100.0f, 1e-3f);
    EXPECT_NEAR(r.width(), 50.0f, 1e-3f);
    EXPECT_NEAR(corner.pixelScale().x, 0.5f, 1e-6f);
    // The element's own width stays in unscaled units; the parent's scale shows in screenRect and
    // pixelScale.
    EXPECT_NEAR(corner.width(), 100.0f, 1e-6f);
}

TEST_F(RectLayout, TransformMirrorsTheLayoutAndOutsideMovesAreAdopted) {
    screen.SetSize(540, 960);  // scale 0.48
    Canvas* canvas = MakeCanvas();
    // The last two arguments anchor the box to the canvas's bottom-left corner and put its pivot
    // in its middle.
    RectTransform* rt = MakeRect(&canvas->gameObject(), "Box", {100, 100}, {50, 0}, {0, 0}, {0.5f, 0.5f});
    // Local position: the pivot from the parent's pivot in canvas units; world: screen pixels.
    const glm::vec2 canvasUnits = canvas->size();
    // The canvas is 1125 units wide with its pivot in the middle, so the local x is 50 - 562.5 =
    // -512.5, although the anchored x is 50. In world space the same point is 50 * 0.48 = 24
    // pixels from the left.
    EXPECT_NEAR(rt->transform().localPosition().x, 50.0f - canvasUnits.x / 2, 1e-3f);
    EXPECT_NEAR(rt->transform().position().x, 50.0f * 0.48f, 1e-3f);
    EXPECT_NEAR(rt->position().x, rt->transform().position().x, 1e-3f);
    EXPECT_NEAR(rt->position().y, rt->transform().position().y, 1e-3f);

    // A tween or script moving the Transform becomes the new anchored position.
    rt->transform().SetLocalPosition(rt->transform().localPosition() + glm::vec3(0, 160, 0));
    EXPECT_NEAR(rt->anchoredPosition().y, 160.0f, 1e-3f);
    EXPECT_NEAR(rt->screenRect().center().y, 160.0f * 0.48f, 1e-3f);

    // Setting the position in pixels is the same as moving the Transform in world space.
    rt->SetPosition({270.0f, 480.0f, 0.0f});
    EXPECT_NEAR(rt->transform().position().x, 270.0f, 1e-3f);
    EXPECT_NEAR(rt->transform().position().y, 480.0f, 1e-3f);
    EXPECT_NEAR(rt->screenRect().center().x, 270.0f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().x, 270.0f / 0.48f, 1e-2f);
}

TEST_F(RectLayout, ParentResizeAndScreenChangeKeepAnchoredChildrenInPlace) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(&canvas->gameObject(), "Panel", {400, 200});
    GameObject* o = scene->CreateObject("RightEdge", &panel->gameObject());
    RectTransform& edge = RectTransform::Of(*o);
    // Anchored to the middle of the panel's right edge, the element is half a panel width from the
    // panel's pivot: 200 at first, then 300 once the panel is 600 wide.
    edge.SetAnchors({1, 0.5f}, {1, 0.5f});
    edge.SetSizeDelta({10, 10});
    EXPECT_NEAR(edge.transform().localPosition().x, 200.0f, 1e-3f);
    panel->SetSize({600, 200});
    EXPECT_NEAR(edge.transform().localPosition().x, 300.0f, 1e-3f);  // written at once

    // A top-anchored element follows the top edge when the screen gets shorter.
    RectTransform* top = MakeRect(&canvas->gameObject(), "Top", {100, 100}, {0, -50}, {0.5f, 1.0f});
    // The width stays at 1125, so the scale is still 1 and the change in height alone moves the
    // element, from 2436 - 50 = 2386 to 2000 - 50 = 1950.
    screen.SetSize(1125, 2000);
    EXPECT_NEAR(top->screenRect().center().y, 1950.0f, 1e-3f);
    EXPECT_NEAR(top->transform().position().y, 1950.0f, 1e-3f);
}

TEST_F(RectLayout, SizeSetterKeepsAnchorsAndSiblingOrderIsTheChildOrder) {
    Canvas* canvas = MakeCanvas();
    GameObject* o = scene->CreateObject("Bar", &canvas->gameObject());
    RectTransform& bar = RectTransform::Of(*o);
    bar.SetAnchors({0, 0.5f}, {1, 0.5f});
    // SetSize asks for a final size, so with anchors spanning the full 1125 it has to store 1000 -
    // 1125 = -125 as the delta. Storing 1000 itself would make the bar 2125 wide.
    bar.SetSize({1000, 40});
    EXPECT_NEAR(bar.sizeDelta().x, -125.0f, 1e-3f);
    EXPECT_NEAR(bar.width(), 1000.0f, 1e-3f);
    RectTransform* second = MakeRect(&canvas->gameObject(), "Second", {10, 10});
    EXPECT_EQ(bar.siblingIndex(), 0);
    EXPECT_EQ(second->siblingIndex(), 1);
    // Moving Second to the front pushes the bar from index 0 to 1, as both indices come from one
    // child list.
    second->SetSiblingIndex(0);
    EXPECT_EQ(bar.siblingIndex(), 1);
}

TEST_F(RectLayout, AnElementPlacedByItsTransformKeepsItsPlace) {
    Canvas* canvas = MakeCanvas();
    GameObject* o = scene->CreateObject("Placed", &canvas->gameObject());
    // The Transform is moved before the test first asks for the RectTransform, which must take
    // over the place it finds, depth included, instead of resetting it to the centre.
    o->transform().SetLocalPosition({100.0f, 50.0f, 3.0f});
    RectTransform& rt = RectTransform::Of(*o);
    EXPECT_EQ(rt.localPosition(), glm::vec3(100.0f, 50.0f, 3.0f));
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(100.0f, 50.0f));
    EXPECT_NEAR(rt.screenRect().center().x, 562.5f + 100.0f, 1e-3f);
    EXPECT_NEAR(rt.position().z, 3.0f, 1e-6f);
    // New anchors keep the anchored position, so the element moves with them.
    rt.SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(100.0f, 50.0f));
    EXPECT_NEAR(rt.screenRect().center().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rt.transform().position().x, 100.0f, 1e-3f);
}

namespace {

class FixedSizes : public SpriteSizeSource {
public:
    // Knows the size of one sprite; an empty result means that the size is not known, which is
    // different from a size of zero.
    std::optional<glm::vec2> SpriteSize(const std::string& path) override {
        if (path == "Level13/Screwdriver14") return glm::vec2(200, 460);
        return std::nullopt;
    }
};

}  // namespace

TEST_F(RectLayout, NativeSizeComesFromTheHintOrTheAssetLayer) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(&canvas->gameObject(), "Item", {10, 10});
    image->SetSprite("Level13/Screwdriver14");
    image->SetNativeSize();  // nobody knows it yet: logged, size kept
    EXPECT_EQ(image->rectTransform().size(), glm::vec2(10, 10));
    EXPECT_TRUE(Log::Contains("Screwdriver14"));

    FixedSizes sizes;
    // From here the image can ask for the sprite's size, so the same call that changed nothing
    // before now succeeds.
    world.SetService<SpriteSizeSource>(&sizes);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().size(), glm::vec2(200, 460));

    image->SetNativeSizeHint({64, 32});
    image->SetPreserveAspect(true);
    // A 64 x 32 hint is twice as wide as high, so inside 100 x 100 the image keeps the full width,
    // is 50 high and is centred vertically.
    const UiRect drawn = image->DrawRect(UiRect{{0, 0}, {100, 100}});
    EXPECT_NEAR(drawn.height(), 50.0f, 1e-4f);
    EXPECT_NEAR(drawn.center().y, 50.0f, 1e-4f);
    // FixedSizes has no size for this name either, so nothing can take the old hint's place.
    image->SetSprite("Other");  // a new sprite forgets the old hint
    EXPECT_FALSE(image->nativeSize().has_value());
}
