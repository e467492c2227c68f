/*
 * Drives buttons through a CanvasPointer, or by calling Click directly, and checks which listeners
 * ran. The fixture puts buttons A and B on a canvas, and each button's listener appends its name
 * to a shared list that the tests compare. A press picks the topmost element and remembers it as
 * the target, and the release then decides whether that was a click. Listeners live as long as
 * their Subscription, so the fixture keeps those tokens for as long as the buttons are in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPointer.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class ButtonClicks : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    // Two buttons side by side on a fresh canvas.
    void Build() {
        // The table test calls Build once per case. The frame lets the old canvas really go before
        // the new one is made; otherwise two sets of buttons would lie in the same place.
        if (canvas) {
            canvas->gameObject().Destroy();
            Frame();
        }
        tokens.clear();
        clicks.clear();
        // No press from the previous canvas may carry over, as its target has been destroyed.
        pointer.Reset();
        canvas = MakeCanvas();
        a = MakeButton("A", {-300, 0});
        b = MakeButton("B", {300, 0});
    }
    Button* MakeButton(const std::string& name, glm::vec2 offset) {
        Image* image = MakeImage(&canvas->gameObject(), name, {200, 100}, offset);
        Button* button = image->gameObject().AddComponent<Button>();
        // The token goes into the fixture because dropping it would remove the listener at once.
        // The name is captured by value since the listener outlives this call.
        tokens.push_back(button->onClick.AddListener([this, name] { clicks.push_back(name); }));
        return button;
    }
    glm::vec2 Centre(const Button* button) const {
        return RectTransform::Of(button->gameObject()).screenRect().center();
    }
    PointerEvent At(glm::vec2 p) const {
        PointerEvent e;
        e.position = p;
        return e;
    }
    // Press and release happen with no frame between them, both at positions in screen pixels.
    void Tap(glm::vec2 down, glm::vec2 up) {
        pointer.Press(At(down));
        pointer.Release(At(up));
    }

    Canvas* canvas = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
    CanvasPointer pointer;
    std::vector<Subscription> tokens;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(ButtonClicks, AClickNeedsPressAndReleaseOnTheSameTopmostElement) {
    // The setup functions are lambdas without captures, so they fit a plain function pointer and
    // reach the buttons through their arguments.
    struct Case {
        const char* what;
        void (*setup)(Button& a, Button& b);
        bool upOnB;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"down and up on A", [](Button&, Button&) {}, false, {"A"}},
        {"down on A, up on B", [](Button&, Button&) {}, true, {}},
        {"A not interactable", [](Button& a, Button&) { a.SetInteractable(false); }, false, {}},
        {"A's component disabled", [](Button& a, Button&) { a.SetEnabled(false); }, false, {}},
        {"A under a group that is not interactable",
         [](Button& a, Button&) { a.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         false,
         {}},
        {"A's image invisible but still there",
         [](Button& a, Button&) { a.GetComponent<Image>()->SetAlpha(0.0f); },
         false,
         {"A"}},
    };
    for (const Case& c : cases) {
        Build();
        c.setup(*a, *b);
        // Both points are worked out after setup has run. A case with upOnB releases over B, which
        // must click neither button: A lost the release and B never had the press.
        Tap(Centre(a), c.upOnB ? Centre(b) : Centre(a));
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ButtonClicks, ACoveredButtonIsNotClickedAndTheCoverTakesThePress) {
    // The cover fills the 1125 x 2436 screen and is created after the buttons, so as a later
    // sibling it lies above them.
    MakeImage(&canvas->gameObject(), "Cover", {1125, 2436});
    Tap(Centre(a), Centre(a));
    EXPECT_TRUE(clicks.empty());
    // A cover faded to alpha 0 still blocks.
    scene->Find("/Canvas/Cover")->GetComponent<Image>()->SetAlpha(0.0f);
    Tap(Centre(a), Centre(a));
    EXPECT_TRUE(clicks.empty());
    scene->Find("/Canvas/Cover")->SetActive(false);
    Tap(Centre(a), Centre(a));
    // One single "A" also shows that the two taps on the cover were not stored up and delivered
    // later.
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(ButtonClicks, APressOnALabelGoesToTheButtonBelowIt) {
    // The label covers the button's centre, so it is the element hit there. Having no press
    // handler of its own, it passes the press up to its parent.
    RectTransform* label = MakeRect(&a->gameObject(), "Label", {180, 80});
    label->gameObject().AddComponent<Text>()->SetText("Play");
    Tap(Centre(a), Centre(a));
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    EXPECT_EQ(CanvasRaycaster::PressHandlerAt(Centre(a)), &a->gameObject());
}

TEST_F(ButtonClicks, ListenersComeAndGoByTokenAndAllAtOnce) {
    int extra = 0;
    {
        // The inner block exists to end the token's life, which is what unsubscribes the listener.
        Subscription token = a->onClick.AddListener([&extra] { ++extra; });
        a->Click();
        EXPECT_EQ(extra, 1);
    }
    a->Click();  // the token is gone, and with it the listener
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"}));
    // The fixture still holds the token for A's own listener here, yet the list must be emptied
    // all the same.
    a->onClick.RemoveAllListeners();
    EXPECT_EQ(a->onClick.ListenerCount(), 0u);
    a->Click();
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonClicks, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    // Listeners run in the order they were added: the fixture's, the throwing one, then "after".
    // Seeing "after" in the list proves that the exception did not end the loop.
    tokens.push_back(a->onClick.AddListener([] { throw std::runtime_error("boom"); }));
    tokens.push_back(a->onClick.AddListener([this] { clicks.push_back("after"); }));
    Tap(Centre(a), Centre(a));
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "after"}));
    EXPECT_TRUE(Log::Contains("boom"));
}

TEST_F(ButtonClicks, TintShowsThePressWhenAsked) {
    a->SetTransition(Button::Transition::ColorTint);
    Image* image = a->GetComponent<Image>();
    pointer.Press(At(Centre(a)));
    // The pressed look is kept in stateTint, apart from color, so releasing can restore it to
    // white without having to remember the authored colour.
    EXPECT_LT(image->stateTint().r, 1.0f);
    EXPECT_EQ(image->color(), glm::vec4(1.0f));  // the authored colour is left alone
    pointer.Release(At(Centre(a)));
    EXPECT_EQ(image->stateTint(), glm::vec4(1.0f));
}

TEST_F(ButtonClicks, PointerTriggerGetsTheReleaseWhereverThePointerIs) {
    std::vector<std::string> seen;
    auto* trigger = a->gameObject().AddComponent<PointerTrigger>();
    // Both tokens are named locals so that the listeners stay subscribed until the test ends.
    Subscription down = trigger->onDown.AddListener([&](const PointerEvent&) { seen.push_back("down"); });
    Subscription up = trigger->onUp.AddListener(
        [&](const PointerEvent& e) { seen.push_back(e.position == Centre(b) ? "up over B" : "up"); });
    Tap(Centre(a), Centre(b));
    // The release goes to the element that took the press, with the position where the pointer
    // really is. The button on the same object gets no click, because the release was over B.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up over B"}));
    EXPECT_TRUE(clicks.empty());
    // A press somewhere else never reaches it.
    Tap(Centre(b), Centre(a));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ButtonClicks, PressOffTheCanvasIsNotTaken) {
    // The point (5, 5) is in the screen's corner, far from both buttons, so no element takes the
    // press and the target stays null.
    EXPECT_FALSE(pointer.Press(At({5, 5})));
    EXPECT_EQ(pointer.pressTarget(), nullptr);
    EXPECT_TRUE(pointer.Press(At(Centre(a))));
    EXPECT_EQ(pointer.pressTarget(), &a->gameObject());
}
