// The menu framework: one full-screen menu at a time, dispatch by button name with the tap sound
// unless muted, the back button's single listener, darkened backgrounds, the tall-screen row
// shift, and the small button helpers.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Main.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/BottomBracket.h"
#include "frontend/ButtonAnimation.h"
#include "frontend/IUIParent.h"
#include "frontend/Menu.h"
#include "frontend/MenuButton.h"
#include "frontend/UIManager.h"
#include "frontend/Window.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

// Unlike BackKeyTest, nothing is booted in SetUp: each test calls Boot itself, some of them
// several times with different options. The helpers need a booted harness, and LocalPosition needs
// a path that exists.
class MenuFrameworkTest : public MenuTest {
protected:
    int MenuShown() const { return game::UIManager::instance->CurrentMenuId(); }
    glm::vec3 LocalPosition(const std::string& path) const {
        return engine::RectTransform::Of(*Find(path)).localPosition();
    }
    // Builds a bare object in the active scene, at the root when no parent is given, so a test can
    // assemble a small menu without touching the fixture's own.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = h->world().scenes.activeScene()->CreateObject(name);
        if (parent) object->transform().SetParent(&parent->transform(), false);
        engine::RectTransform::Of(*object);
        return object;
    }
};

// An owner that only counts the back requests passed up to it; opening and closing children leaves
// no trace here.
struct CountingParent : engine::Component, game::IUIParent {
    int backs = 0;
    void GoBack() override { ++backs; }
    void ChildOpened(game::Menu*) override {}
    void ChildClosed(game::Menu*) override {}
};

TEST_F(MenuFrameworkTest, OneFullScreenMenuAtATimeAndEachOpeningIsAnnounced) {
    Boot();
    std::vector<int> announced;
    struct Listener {
        std::vector<int>* out;
        void On(game::EventManager::SystemEventType type, const game::Payload& data) {
            // An announcement without an integer is recorded as -1, which makes the final
            // comparison fail instead of going unnoticed.
            if (type == game::EventManager::SystemEventType::OpenMenu) out->push_back(data.As<int>(-1));
        }
    } listener{&announced};
    // Subscribed after Boot, so the title opened during start-up is not in the list.
    auto subscription = game::EventManager::OnSystemEvent.Subscribe(&listener, &Listener::On);
    // The position in this list is the menu id, so names[2] is the level select.
    const std::vector<std::string> names = {"MainMenu", "Shop", "LevelSelect", "LevelUI"};
    // Boot leaves menu 0 open, so 0 comes last: by then it is closed and has to be opened afresh
    // like the others.
    for (int id : {2, 1, 3, 0}) {
        game::UIManager::instance->OpenMenu(id);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(Active(kMenus + "/" + names[other]), other == id)
                << "open " << id << ", " << names[other];
        EXPECT_EQ(MenuShown(), id);
    }
    EXPECT_EQ(announced, (std::vector<int>{2, 1, 3, 0}));
}

TEST_F(MenuFrameworkTest, ClicksSoundTheTapUnlessTheButtonsNameIsMuted) {
    Boot();
    engine::GameObject* root = Make("Probe", Find(kMenus));
    auto* menu = root->AddComponent<game::Menu>();
    // The flag tells whether a click should sound. Seven names are muted; "Options" and a name of
    // no special meaning are not.
    const std::vector<std::pair<std::string, bool>> table = {
        {"Play", false},          {"Back", false},        {"HideButton", false},
        {"GemHideButton", false}, {"RateUsPopup", false}, {"LevelSelect", false},
        {"MainMenu", false},      {"Options", true},      {"Anything", true},
    };
    std::vector<engine::Button*> buttons;
    for (const auto& [name, sounds] : table) {
        auto* button = Make(name, root)->AddComponent<engine::Button>();
        menu->buttons.emplace_back(button);
        buttons.push_back(button);
    }
    CountingParent* parent = root->AddComponent<CountingParent>();
    // The button list is filled and the parent exists before Init, which receives the menu in its
    // final shape.
    menu->Init(parent);
    for (size_t i = 0; i < table.size(); ++i) {
        // Cleared for every button, so the count belongs to a single click.
        ClearSounds();
        buttons[i]->Click();
        EXPECT_EQ(TapSounds(), table[i].second ? 1 : 0) << table[i].first;
    }
    // A button named "Back" was among those clicked, but backButton was never set here, so its
    // name alone does not reach the parent.
    EXPECT_EQ(parent->backs, 0) << "a name no menu knows does nothing more";
}

TEST_F(MenuFrameworkTest, AnOpenMenuHoldsExactlyOneBackListener) {
    Boot();
    engine::GameObject* root = Make("Probe", Find(kMenus));
    auto* menu = root->AddComponent<game::Menu>();
    auto* back = Make("Back", root)->AddComponent<engine::Button>();
    menu->backButton = engine::Ref<engine::Button>(back);
    CountingParent* parent = Make("Owner")->AddComponent<CountingParent>();
    menu->Init(parent);
    // Repeating the round exposes listeners that pile up: if Close left one behind, the second
    // Open would show 2.
    for (int round = 0; round < 3; ++round) {
        menu->Open();
        EXPECT_EQ(back->onClick.ListenerCount(), 1u);
        menu->Close();
        EXPECT_EQ(back->onClick.ListenerCount(), 0u);
        EXPECT_FALSE(root->activeSelf());
    }
    // Opened a fourth time, so a single click must still reach the parent exactly once after all
    // the earlier rounds.
    menu->Open();
    ClearSounds();
    back->Click();
    EXPECT_EQ(parent->backs, 1);
    EXPECT_EQ(TapSounds(), 1) << "going back sounds the tap";

    // Never initialised, so it has no parent. The sounds are not cleared in between; the 1
    // expected below is still the click from before.
    auto* orphan = Make("Orphan", Find(kMenus))->AddComponent<game::Menu>();
    orphan->GoBack();
    EXPECT_EQ(TapSounds(), 1) << "without an owner, back does nothing";
}

TEST_F(MenuFrameworkTest, BackgroundsAreDarkenedWithTheTunedAlpha) {
    Boot();
    for (const std::string& path : {kMenus + "/Shop/Shade", kWindows + "/Options/Shadow"}) {
        // The colour channels are compared exactly, while the alpha is compared with a float
        // tolerance.
        const glm::vec4 colour = h->Get<engine::Graphic>(path)->color();
        EXPECT_EQ(glm::vec3(colour), glm::vec3(0.0f)) << path;
        EXPECT_FLOAT_EQ(colour.a, 0.7f) << path;
    }
}

// The shift is in canvas units of the element's own parent, whatever the screen's pixel size.
TEST_F(MenuFrameworkTest, TallScreensShiftTheTopAndBottomRowsInCanvasUnits) {
    struct Case {
        glm::ivec2 screen;
        float top, bottom;
    };
    // Shape decides, not pixel count: 1125x2436 and 540x1170 are both about 2.17 times as tall as
    // wide and shift alike, while 1.78 and 1.33 do not shift. On a tall screen the title ends at
    // -420 + 80 = -340 and the buttons at 470 - 120 = 350.
    const std::vector<Case> cases = {{{1125, 2436}, 80.0f, -120.0f},
                                     {{540, 1170}, 80.0f, -120.0f},
                                     {{1080, 1920}, 0.0f, 0.0f},
                                     {{1536, 2048}, 0.0f, 0.0f}};
    const std::string title = kTitle + "/Title", buttons = kTitle + "/Buttons";
    for (const Case& c : cases) {
        // Every size needs a fresh engine. The old one goes before the shared state is reset, in
        // the same order as in TearDown.
        h.reset();
        ResetGameState();
        Boot(c.screen);
        // The authored places, from the prefab: Title at y -420 from the top, Buttons at 470 from the bottom.
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(*Find(title)).anchoredPosition().y, -420.0f + c.top)
            << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(*Find(buttons)).anchoredPosition().y, 470.0f + c.bottom)
            << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(MenuFrameworkTest, WindowsOpenToTheScreensUiScale) {
    // Width over height is 0.75 and 0.625 for the two screens scaled to 0.85, and 0.5625 for the
    // one left at full size.
    for (const auto& [screen, scale] : std::vector<std::pair<glm::ivec2, float>>{
             {{1536, 2048}, 0.85f}, {{1200, 1920}, 0.85f}, {{1080, 1920}, 1.0f}}) {
        h.reset();
        ResetGameState();
        Boot(screen);
        Stack().OpenWindow(game::Windows::WindowType::SETTINGS, false);
        // The scale is read only once the opening animation is over; before that it may still be
        // on its way.
        Settle();
        EXPECT_FLOAT_EQ(Stack().settings->transform().localScale().x, scale) << screen.x << "x" << screen.y;
    }
}

TEST_F(MenuFrameworkTest, TheVignetteFollowsItsSwitch) {
    Boot();
    // The second true checks that the vignette comes back after having been switched off.
    for (bool on : {true, false, true}) {
        game::UIManager::instance->EnableVignette(on);
        EXPECT_EQ(Active(kMenus + "/Vignette"), on);
    }
}

TEST_F(MenuFrameworkTest, APressedButtonShrinksAndSpringsBack) {
    Boot();
    const std::string play = kTitle + "/Buttons/PlayButton";
    engine::GameObject* button = Find(play);
    ASSERT_TRUE(button->GetComponent<game::ButtonAnimation>());
    // Presses without releasing, so the button can be measured while it is held down.
    ASSERT_TRUE(h->Press(play));
    h->Wait(0.2f);
    EXPECT_NEAR(button->transform().localScale().x, 0.95f, 1e-4f);
    h->Release();
    h->Wait(0.1f);
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4f);

    ASSERT_TRUE(h->Press(play));
    h->Wait(0.05f);
    // No frame runs between this call and the check, so closing the menu must itself put the scale
    // back at once instead of leaving it to the animation.
    game::UIManager::instance->OpenMenu(1);  // the title closes mid-press
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    h->Release();
}

TEST_F(MenuFrameworkTest, ADisabledAnimationIgnoresPresses) {
    Boot();
    engine::GameObject* button = Find(kTitle + "/Buttons/PlayButton");
    auto* animation = button->GetComponent<game::ButtonAnimation>();
    animation->Enable(false);
    EXPECT_FALSE(animation->CanClick());
    // Called on the component directly, so it is the animation's own switch that is tested and not
    // whether the screen press gets through.
    animation->Press();
    h->Wait(0.2f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
}

TEST_F(MenuFrameworkTest, MenuButtonsEnableTheirButtonsTogether) {
    Boot();
    engine::GameObject* card = Make("Card", Find(kMenus));
    auto* menuButton = card->AddComponent<game::MenuButton>();
    auto* small = Make("Small", card)->AddComponent<engine::Button>();
    auto* big = Make("Big", card)->AddComponent<engine::Button>();
    auto* label = Make("Label", card)->AddComponent<engine::Text>();
    menuButton->smallButton = engine::Ref<engine::Button>(small);
    menuButton->bigButton = engine::Ref<engine::Button>(big);
    menuButton->menuButtonText = engine::Ref<engine::Text>(label);
    struct Case {
        bool enable, hide;
        bool smallShown;
    };
    // Hiding counts only while disabling: {false, true} hides the small button, {true, true}
    // leaves it shown. The second row follows the hidden one, so it also proves that disabling
    // without hiding brings the button back into view.
    for (const Case& c : {Case{false, true, false}, Case{false, false, true}, Case{true, true, true},
                          Case{true, false, true}}) {
        menuButton->Enable(c.enable, c.hide);
        EXPECT_EQ(menuButton->IsEnabled(), c.enable);
        EXPECT_EQ(small->interactable(), c.enable);
        EXPECT_EQ(big->interactable(), c.enable);
        EXPECT_EQ(small->gameObject().activeSelf(), c.smallShown) << c.enable << c.hide;
    }
    // The label's colour has a call of its own, so it is tested apart from Enable.
    menuButton->UpdateTextColor(false);
    EXPECT_EQ(label->color(), menuButton->textDisabledColor);
    menuButton->UpdateTextColor(true);
    EXPECT_EQ(label->color(), menuButton->textEnabledColor);
}

TEST_F(MenuFrameworkTest, WithoutArTheBracketMakesRoomForBackAndOptions) {
    // Both cases use the same tall screen, so AR support is the only difference between the two
    // runs.
    for (bool ar : {false, true}) {
        h.reset();
        ResetGameState();
        Boot({{1125, 2436}, "", ar});
        engine::GameObject* row = Make("Row", Find(kMenus));
        auto* bracket = row->AddComponent<game::BottomBracket>();
        auto& arRect = engine::RectTransform::Of(*Make("AR", row));
        auto& backRect = engine::RectTransform::Of(*Make("Back", row));
        auto& optionsRect = engine::RectTransform::Of(*Make("Options", row));
        backRect.SetLocalPosition({-300, 0, 0});
        optionsRect.SetLocalPosition({300, 0, 0});
        bracket->arButton = engine::Ref<engine::RectTransform>(&arRect);
        bracket->backButton = engine::Ref<engine::RectTransform>(&backRect);
        bracket->optionsButton = engine::Ref<engine::RectTransform>(&optionsRect);
        // The alternative places differ from the starting ones in both x and y. Without AR, back
        // must move from (-300, 0) to (-150, 10); with AR, both buttons must stay where they were.
        bracket->androidBackButtonPos = {-150, 10};
        bracket->androidOptionsButtonPos = {150, 10};
        bracket->Init();
        EXPECT_EQ(arRect.gameObject().activeSelf(), ar);
        EXPECT_EQ(backRect.localPosition(), ar ? glm::vec3(-300, 0, 0) : glm::vec3(-150, 10, 0));
        EXPECT_EQ(optionsRect.localPosition(), ar ? glm::vec3(300, 0, 0) : glm::vec3(150, 10, 0));
    }
}

}  // namespace
}  // namespace menutest
