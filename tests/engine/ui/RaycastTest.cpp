/*
 * Checks what lies under a screen point, in which order, and how canvas groups affect it. The
 * tests build small canvases, call UiRaycast or IsPointerOverCanvas at a pixel position and
 * compare the result with the hierarchy. Hits come front to back, while CollectDrawList gives one
 * canvas back to front, so the two must stay mirror images. Visibility and hit testing are
 * separate matters: alpha changes what is drawn but never stops a hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class CanvasRaycast : public UiFixture {
protected:
    // Keeps the order of the hits, so the first name is the topmost element.
    std::vector<std::string> NamesAt(glm::vec2 p) {
        std::vector<std::string> names;
        for (const UiHit& h : UiRaycast(p)) names.push_back(h.object->name());
        return names;
    }
    // The middle of a 1125 x 2436 screen, in pixels, which is where an element without an offset
    // is centred.
    const glm::vec2 centre{562.5f, 1218.0f};
};

}  // namespace

TEST_F(CanvasRaycast, TopmostFirstByHierarchyThenBySortOrder) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 5);
    GameObject* menu = &MakeImage(&back->gameObject(), "Menu", {600, 600})->gameObject();
    MakeImage(menu, "Row", {300, 100});
    MakeImage(&back->gameObject(), "Later", {200, 200});   // a later sibling of Menu: above it
    MakeImage(&front->gameObject(), "Cover", {100, 100});  // higher sort order: above everything
    EXPECT_EQ(NamesAt(centre), (std::vector<std::string>{"Cover", "Later", "Row", "Menu"}));
    // At 120 pixels to the right, Cover (half width 50) and Later (100) are missed, while Row
    // (150) and Menu (300) still reach.
    EXPECT_EQ(NamesAt(centre + glm::vec2(120, 0)), (std::vector<std::string>{"Row", "Menu"}));
    // The canvases cover this corner too, but a canvas alone is not a hit.
    EXPECT_TRUE(NamesAt({5, 5}).empty());

    // Draw order is the reverse of the hit order inside one canvas.
    std::vector<std::string> drawn;
    for (const CanvasElement& e : CollectDrawList(*back)) drawn.push_back(e.graphic->gameObject().name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Menu", "Row", "Later"}));

    // Below Back's 0, the whole Front canvas drops behind, so Cover moves from first to last.
    front->SetSortOrder(-1);
    EXPECT_EQ(NamesAt(centre).back(), "Cover");
}

TEST_F(CanvasRaycast, WhatCountsAsUnderThePointer) {
    // Each case changes one thing about a full-screen cover over a button and says whether the
    // cover is still hit.
    struct Case {
        const char* what;
        void (*change)(Image& cover, GameObject& holder);  // holder: the cover's parent
        bool coverHit;
    };
    const Case cases[] = {
        {"a visible cover", [](Image&, GameObject&) {}, true},
        {"alpha 0 still blocks", [](Image& i, GameObject&) { i.SetAlpha(0.0f); }, true},
        {"a group at alpha 0 still blocks",
         [](Image&, GameObject& o) { o.AddComponent<CanvasGroup>()->SetAlpha(0.0f); }, true},
        {"not a raycast target", [](Image& i, GameObject&) { i.SetRaycastTarget(false); }, false},
        {"image component disabled", [](Image& i, GameObject&) { i.SetEnabled(false); }, false},
        {"object inactive", [](Image& i, GameObject&) { i.gameObject().SetActive(false); }, false},
        {"parent inactive", [](Image&, GameObject& o) { o.SetActive(false); }, false},
        {"group lets rays through",
         [](Image&, GameObject& o) { o.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        {"a disabled group does nothing",
         [](Image&, GameObject& o) {
             auto* g = o.AddComponent<CanvasGroup>();
             g->SetBlocksRaycasts(false);
             g->SetEnabled(false);
         },
         true},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas();
        MakeImage(&canvas->gameObject(), "Button", {200, 100});
        // The holder lets a case change the parent rather than the cover. It is created after the
        // button, so what it contains lies above it, and stretched anchors with a zero size delta
        // make it as large as the canvas.
        GameObject* holder = scene->CreateObject("Holder", &canvas->gameObject());
        holder->SetLayer(5);
        RectTransform::Of(*holder).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(*holder).SetSizeDelta({0, 0});
        Image* cover = MakeImage(holder, "Cover", {1125, 2436});
        cover->gameObject().SetLayer(5);
        c.change(*cover, *holder);
        const std::vector<UiHit> hits = UiRaycast(centre);
        // This has to be an ASSERT, since front() on an empty vector is undefined.
        ASSERT_FALSE(hits.empty()) << c.what;
        // One comparison serves both outcomes: when the cover should be let through, the front hit
        // must be something else, here the button underneath.
        EXPECT_EQ(hits.front().object->name() == "Cover", c.coverHit) << c.what;
        if (c.coverHit) {
            EXPECT_EQ(hits.front().layer, 5) << c.what;
        }
        EXPECT_TRUE(IsPointerOverCanvas(centre)) << c.what;  // the button is there either way
        // Without the destruction and the frame, this canvas would still be there to be hit in the
        // next case.
        canvas->gameObject().Destroy();
        Frame();
    }
}

TEST_F(CanvasRaycast, PointerOverCanvasIsFalseOffElementsAndOnInactiveCanvases) {
    Canvas* canvas = MakeCanvas();
    Text* label =
        MakeRect(&canvas->gameObject(), "Label", {200, 50}, {0, 500})->gameObject().AddComponent<Text>();
    label->SetText("Hello");
    EXPECT_TRUE(IsPointerOverCanvas(centre + glm::vec2(0, 500)));
    // The label is 50 high and sits 500 above the centre, so it spans 475 to 525 and leaves the
    // centre with the bare canvas, which does not count.
    EXPECT_FALSE(IsPointerOverCanvas(centre));
    canvas->gameObject().SetActive(false);
    EXPECT_FALSE(IsPointerOverCanvas(centre + glm::vec2(0, 500)));
}

TEST_F(CanvasRaycast, GroupAlphaMultipliesEveryElementBelow) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = scene->CreateObject("Panel", &canvas->gameObject());
    auto* outer = panel->AddComponent<CanvasGroup>();
    GameObject* inner = scene->CreateObject("Inner", panel);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    Image* gem = MakeImage(inner, "Gem", {10, 10});
    gem->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    outer->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    // The image's own 0.8 is multiplied by both groups' 0.5, giving 0.2. The groups leave its red,
    // green and blue alone.
    EXPECT_NEAR(gem->EffectiveAlpha(), 0.8f * 0.25f, 1e-6f);
    EXPECT_NEAR(gem->DrawColor().r, 1.0f, 1e-6f);
    const std::vector<CanvasElement> drawn = CollectDrawList(*canvas);
    // Panel and Inner carry a group but no graphic, so the gem is the one entry in the draw list.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].alpha(), 0.2f, 1e-6f);

    // Tweens reach a group's alpha through Tintable; the rgb of a tint means nothing to it.
    Tintable& tint = *outer;
    // The alpha of 2 is clamped to 1 and the black is dropped, so reading the tint back gives
    // white.
    tint.SetTint({0.0f, 0.0f, 0.0f, 2.0f});
    EXPECT_EQ(outer->alpha(), 1.0f);  // clamped
    EXPECT_EQ(tint.GetTint(), glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    Tintable& gemTint = *gem;
    // For an image, unlike a group, the tint is its whole colour, alpha included.
    gemTint.SetTint({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(gem->color(), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
}
