/*
 * Checks the path from authored scene data to working UI components. Types are created by name
 * from the ComponentRegistry, their fields are read from JSON through a LoadContext, and
 * references to other objects are resolved in a second step. That order matters for calls such as
 * onClick: reading checks their form, resolving finds the target and its operation, and a click
 * can run them after that. Errors gather in the context together with the file, object and field
 * they came from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPointer.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Stands in for a game component that scene data calls into.
class Receiver : public Component {
public:
    void LogoTap() { calls.push_back("LogoTap"); }
    void Pick(int n) { calls.push_back("Pick " + std::to_string(n)); }
    std::vector<std::string> calls;
};

class UiRegistry : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // This runs before every test against the shared registry, so registering the same names
        // again has to be harmless.
        RegisterUiComponents();
        ComponentRegistry::Instance()
            .Register<Receiver>("Receiver")
            .Operation("LogoTap", &Receiver::LogoTap)
            .Operation("Pick", &Receiver::Pick);
        ctx.file = "scenes/Test.json";
    }
    Component* Create(GameObject* o, const std::string& type) {
        return o->AddComponent(ComponentRegistry::Instance().Create(type));
    }
    bool Set(Component& c, const std::string& field, const Json& value) {
        // The context is filled in before the reader runs, since error messages are built from it
        // and a call's target is looked up from the object in self.
        ctx.field = field;
        ctx.objectPath = c.gameObject().Path();
        ctx.self = &c.gameObject();
        return ComponentRegistry::Instance().Find(c.typeName())->fields.at(field)(c, value, ctx);
    }
    void Resolve() {
        // A path with a leading slash is searched from the scene's root, any other from the object
        // that holds the reference.
        ctx.ResolveReferences([](GameObject* from, const std::string& path) {
            return path.starts_with("/") ? from->scene()->Find(path) : from->Find(path);
        });
    }
    LoadContext ctx;
};

}  // namespace

TEST_F(UiRegistry, EveryCanvasTypeIsRegisteredWithItsFields) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Canvas", {"sortOrder", "referenceWidth"}},
        {"RectTransform", {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"}},
        {"Image",
         {"sprite", "color", "raycastTarget", "preserveAspect", "nativeSize", "type", "fillMethod",
          "fillAmount"}},
        {"Text",
         {"text", "font", "fontSize", "fontStyle", "alignment", "wrap", "richText", "color", "raycastTarget",
          "enableAutoSizing", "fontSizeMin", "fontSizeMax"}},
        {"Button", {"interactable", "transition", "onClick"}},
        {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts"}},
        {"ScrollRect",
         {"content", "viewport", "inertia", "decelerationRate", "movementType", "onValueChanged"}},
        {"PointerTrigger", {"onDown", "onUp"}},
    };
    for (const auto& [type, fields] : expected) {
        // The ASSERT stops at a missing type, as the loop after it uses the pointer.
        const ComponentType* t = ComponentRegistry::Instance().Find(type);
        ASSERT_NE(t, nullptr) << type;
        for (const std::string& f : fields) EXPECT_TRUE(t->HasField(f)) << type << "." << f;
    }
}

TEST_F(UiRegistry, AuthoredFieldsReadByNameAndShowInLayout) {
    Canvas* canvas = MakeCanvas();
    GameObject* o = scene->CreateObject("Title", &canvas->gameObject());
    Component* rt = Create(o, "RectTransform");
    auto* text = static_cast<Text*>(Create(o, "Text"));
    // The anchors span the full width of the top edge. With the pivot at the top and a size delta
    // of (0, 200), the title has to come out 1125 wide, 200 high and ending at y = 2436.
    EXPECT_TRUE(Set(*rt, "anchorMin", Json::array({0, 1})));
    EXPECT_TRUE(Set(*rt, "anchorMax", Json::array({1, 1})));
    EXPECT_TRUE(Set(*rt, "sizeDelta", Json::array({0, 200})));
    EXPECT_TRUE(Set(*rt, "pivot", Json::array({0.5, 1})));
    EXPECT_TRUE(Set(*text, "alignment", "MiddleCenter"));
    EXPECT_TRUE(Set(*text, "fontStyle", "Bold"));
    EXPECT_TRUE(Set(*text, "color", "#ffcc0080"));
    // This name is not in the list of fields above; it is accepted as another way to switch on
    // enableAutoSizing.
    EXPECT_TRUE(Set(*text, "bestFit", true));
    // Both values are refused, an unknown name and a fractional font size, and each adds one
    // error. A refused value must leave the field as it was, so the alignment is still
    // MiddleCenter further down.
    EXPECT_FALSE(Set(*text, "alignment", "Sideways"));
    EXPECT_FALSE(Set(*text, "fontSize", 12.5));
    ASSERT_EQ(ctx.Errors().size(), 2u);
    EXPECT_NE(ctx.Errors()[0].find("Sideways"), std::string::npos) << ctx.Errors()[0];
    EXPECT_EQ(text->alignment(), Text::Alignment::MiddleCenter);
    EXPECT_EQ(text->fontStyle(), FontStyle::Bold);
    EXPECT_TRUE(text->enableAutoSizing());
    const UiRect r = static_cast<RectTransform*>(rt)->screenRect();
    EXPECT_NEAR(r.max.y, 2436.0f, 1e-3f);
    EXPECT_NEAR(r.width(), 1125.0f, 1e-3f);
    EXPECT_NEAR(r.height(), 200.0f, 1e-3f);
}

TEST_F(UiRegistry, SceneCallsRunTheNamedOperationOnClickAndPress) {
    Canvas* canvas = MakeCanvas();
    GameObject* credits = scene->CreateObject("Credits");
    auto* receiver = static_cast<Receiver*>(Create(credits, "Receiver"));
    Image* logo = MakeImage(&canvas->gameObject(), "Logo", {300, 300});
    Component* button = Create(&logo->gameObject(), "Button");
    Component* trigger = Create(&logo->gameObject(), "PointerTrigger");
    // The part after # names the component that is meant. The trigger's call below leaves it out,
    // and the operation is then looked for on the object.
    EXPECT_TRUE(
        Set(*button, "onClick", Json::parse(R"([{"target": "/Credits#Receiver", "operation": "LogoTap"}])")));
    EXPECT_TRUE(Set(*trigger, "onDown",
                    Json::parse(R"([{"target": "/Credits", "operation": "Pick", "argument": 3}])")));
    // The targets are still just paths until this runs, so it has to come before the first press.
    Resolve();
    ASSERT_FALSE(ctx.HasErrors()) << ctx.Errors()[0];

    CanvasPointer pointer;
    PointerEvent e;
    e.position = RectTransform::Of(logo->gameObject()).screenRect().center();
    pointer.Press(e);
    pointer.Release(e);
    // The trigger's onDown fires at the press and the button's onClick at the release, which puts
    // Pick before LogoTap. The authored 3 arrives as Pick's int argument.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick 3", "LogoTap"}));

    // Run-time listeners come after the authored calls; clearing them leaves the authored ones.
    auto* b = static_cast<Button*>(button);
    Subscription s = b->onClick.AddListener([receiver] { receiver->calls.push_back("listener"); });
    // This click adds "LogoTap" and then "listener". After the list is cleared, the second click
    // adds "LogoTap" alone.
    b->Click();
    b->onClick.RemoveAllListeners();
    b->Click();
    EXPECT_EQ(receiver->calls,
              (std::vector<std::string>{"Pick 3", "LogoTap", "LogoTap", "listener", "LogoTap"}));

    // Once the target is gone the call logs and does nothing.
    credits->Destroy();
    // The frame carries out the destruction. Clearing the log afterwards ensures that the message
    // found below comes from this click.
    Frame();
    Log::Clear();
    b->Click();
    EXPECT_TRUE(Log::Contains("LogoTap"));
}

TEST_F(UiRegistry, BadCallsAreRefusedWithTheirPlace) {
    Canvas* canvas = MakeCanvas();
    Create(scene->CreateObject("Credits"), "Receiver");
    // A case fails at one of two moments: with readOk false the form of the call is wrong and Set
    // refuses it; with true it reads well and fails in Resolve.
    struct Case {
        const char* call;
        bool readOk;          // accepted when read; the target is checked once every object exists
        const char* message;  // part of the one error
    };
    const Case cases[] = {
        {R"({"target": "/Credits"})", false, "needs a target and an operation"},
        {R"({"target": "/Credits", "operation": "LogoTap", "extra": 1})", false,
         "onClick.extra: unknown field"},
        {R"({"target": "/Credits", "operation": "LogoTap", "argument": [1]})", false,
         "expected a bool, number or string"},
        {R"({"target": "/Credits", "operation": "Explode"})", true, "Explode"},
        {R"({"target": "/Credits#Receiver", "operation": "Explode"})", true,
         "Receiver has no operation \"Explode\""},
        {R"({"target": "/Nowhere", "operation": "LogoTap"})", true, "dangling reference \"/Nowhere\""},
    };
    for (const Case& c : cases) {
        // A new context drops the last case's errors and open references. The file name must be
        // set again because the expected message starts with it.
        ctx = LoadContext();
        ctx.file = "scenes/Test.json";
        Component* button = Create(scene->CreateObject("Logo", &canvas->gameObject()), "Button");
        EXPECT_EQ(Set(*button, "onClick", Json::array({Json::parse(c.call)})), c.readOk) << c.call;
        // It also runs after a refused read, and must then add no second error about a call that
        // was never accepted.
        Resolve();
        ASSERT_EQ(ctx.Errors().size(), 1u) << c.call;
        // Searching backwards from position 0 can match at the very start alone, so this checks
        // that the message begins with file, object path and field.
        EXPECT_EQ(ctx.Errors()[0].rfind("scenes/Test.json: /Canvas/Logo: onClick", 0), 0u) << ctx.Errors()[0];
        EXPECT_NE(ctx.Errors()[0].find(c.message), std::string::npos) << ctx.Errors()[0];
        button->gameObject().Destroy();
        Frame();
    }
}
