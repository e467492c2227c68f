/*
 * Checks that the component registry turns JSON into typed members, refuses values that do not
 * fit, and calls operations by name. RegisterSample describes Sample to the shared registry, and
 * Set sends one value through a registered setter with a LoadContext that gathers errors and
 * unresolved references. Resolving is a separate later step, so a missing target shows up there
 * and not when the field is set.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

enum class Reaction { None, OpenView, Collect };
struct Pose {
    glm::vec3 eye{0};
    float fov = 30;
};

// Has a member for each kind of field under test, from plain numbers to records, lists, references
// and curves. The calls counter is not registered as a field; only the two operations change it.
class Sample : public Component {
public:
    int id = 0;
    float speed = 1;
    std::string label;
    glm::vec4 tint{1};
    Reaction reaction = Reaction::None;
    Pose pose;
    std::vector<Ref<GameObject>> listeners;
    Ref<Sample> buddy;
    Curve curve;
    int calls = 0;
    void Poke() { ++calls; }
    void Add(int n) { calls += n; }
};

// More than one test calls this on the same registry instance, so registering again under the same
// names has to work.
void RegisterSample() {
    RegisterEnum<Reaction>(
        {{"None", Reaction::None}, {"OpenView", Reaction::OpenView}, {"Collect", Reaction::Collect}});
    RegisterRecord<Pose>().Field("eye", &Pose::eye).Field("fov", &Pose::fov);
    ComponentRegistry::Instance()
        .Register<Sample>("Sample")
        .Field("id", &Sample::id)
        .Field("speed", &Sample::speed)
        .Field("label", &Sample::label)
        .Field("tint", &Sample::tint)
        .Field("reaction", &Sample::reaction)
        .Field("pose", &Sample::pose)
        .Field("listeners", &Sample::listeners)
        .Field("buddy", &Sample::buddy)
        .Field("curve", &Sample::curve)
        .Operation("Poke", &Sample::Poke)
        .Operation("Add", &Sample::Add);
}

bool Set(Component& c, const char* field, const Json& value, LoadContext& ctx) {
    // The setter takes the place for its messages from the context, so this must be set before the
    // call.
    ctx.field = field;
    return ComponentRegistry::Instance().Find("Sample")->fields.at(field)(c, value, ctx);
}

TEST(ComponentRegistry, ReadsTypedFieldsAndReportsWrongValuesWithTheirPlace) {
    RegisterSample();
    World world;
    world.MakeCurrent();
    Scene scene("S");
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    auto* sa = static_cast<Sample*>(a->AddComponent(ComponentRegistry::Instance().Create("Sample")));
    auto* sb = static_cast<Sample*>(b->AddComponent(ComponentRegistry::Instance().Create("Sample")));
    LoadContext ctx;
    ctx.file = "scenes/Test.json";
    ctx.objectPath = "/A";
    ctx.self = a;
    EXPECT_TRUE(Set(*sa, "id", 3, ctx));
    EXPECT_TRUE(Set(*sa, "speed", 2.5, ctx));
    EXPECT_TRUE(Set(*sa, "tint", "#ff000080", ctx));
    EXPECT_TRUE(Set(*sa, "reaction", "OpenView", ctx));
    EXPECT_TRUE(Set(*sa, "pose", Json{{"eye", {1, 2, 3}}, {"fov", 40}}, ctx));
    // A null entry keeps its slot in the list and reads as an empty Ref.
    EXPECT_TRUE(Set(*sa, "listeners", Json::array({"/B", nullptr}), ctx));
    // The path is relative to ctx.self: up from A, down to B, and the part after # names the
    // component wanted there.
    EXPECT_TRUE(Set(*sa, "buddy", "../B#Sample", ctx));
    EXPECT_TRUE(Set(*sa, "curve", Json::parse("[[0, 0], [1, 10]]"), ctx));
    EXPECT_FALSE(ctx.HasErrors());
    ctx.ResolveReferences([](GameObject* from, const std::string& path) { return from->Find(path); });
    EXPECT_FALSE(ctx.HasErrors()) << ctx.Errors()[0];
    EXPECT_EQ(sa->id, 3);
    // The pair 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(sa->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(sa->reaction, Reaction::OpenView);
    EXPECT_EQ(sa->pose.eye, glm::vec3(1, 2, 3));
    EXPECT_EQ(sa->listeners[0].Get(), b);
    EXPECT_EQ(sa->listeners[1].Get(), nullptr);
    EXPECT_EQ(sa->buddy.Get(), sb);
    // Keys are pairs of time and value, so halfway between (0, 0) and (1, 10) the curve gives 5.
    EXPECT_NEAR(sa->curve.Evaluate(0.5f), 5.0f, 1e-4f);

    // The context still has no errors here. Each refusal below adds one, in call order, which the
    // indices further down rely on.
    EXPECT_FALSE(Set(*sa, "id", 2.5, ctx));
    EXPECT_FALSE(Set(*sa, "label", 7, ctx));
    EXPECT_FALSE(Set(*sa, "reaction", "Explode", ctx));
    EXPECT_FALSE(Set(*sa, "pose", Json{{"zoom", 2}}, ctx));
    EXPECT_TRUE(Set(*sa, "buddy", "/Nowhere", ctx));  // found missing when references resolve
    ctx.ResolveReferences([](GameObject* from, const std::string& path) { return from->Find(path); });
    // Four refused values and one reference that did not resolve.
    ASSERT_EQ(ctx.Errors().size(), 5u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(ctx.Errors()[0].rfind("scenes/Test.json: /A: id: ", 0), 0u) << ctx.Errors()[0];
    EXPECT_NE(ctx.Errors()[2].find("Explode"), std::string::npos);
    EXPECT_NE(ctx.Errors()[3].find("pose.zoom: unknown field"), std::string::npos) << ctx.Errors()[3];
    EXPECT_NE(ctx.Errors()[4].find("dangling reference \"/Nowhere\""), std::string::npos) << ctx.Errors()[4];

    ComponentRegistry::Instance().Call(*sa, "Poke");
    ComponentRegistry::Instance().Call(*sa, "Add", 4);
    // Poke adds 1 and Add adds its argument 4.
    EXPECT_EQ(sa->calls, 5);
}

}  // namespace

namespace {

// Numbers a field's type cannot hold are refused with a message instead of being converted
// (converting them is undefined and gave arbitrary values).
TEST(ComponentRegistry, NumbersOutsideTheFieldsRangeAreRefused) {
    RegisterSample();
    World world;
    world.MakeCurrent();
    Scene scene("S");
    GameObject* a = scene.CreateObject("A");
    auto* sample = static_cast<Sample*>(a->AddComponent(ComponentRegistry::Instance().Create("Sample")));
    struct Case {
        const char* field;
        Json value;
        bool accepted;
    };
    // The id cases stand on both sides of the 32-bit limits. 9.3e18 and -1e19 also exceed 64 bits,
    // so the range must be tested on the number as read, before any conversion to an integer.
    // 3.4e38 lies just below the largest float, about 3.403e38. An enum accepts a whole number as
    // well as a name, but not 1.5.
    const Case cases[] = {
        {"id", 2147483647, true},
        {"id", -2147483648LL, true},
        {"id", 2147483648LL, false},
        {"id", -2147483649LL, false},
        {"id", 1e300, false},
        {"id", -1e19, false},
        {"id", 9.3e18, false},
        {"speed", 1e300, false},
        {"speed", -1e39, false},
        {"speed", 3.4e38, true},
        {"reaction", 1e300, false},
        {"reaction", 1, true},
        {"reaction", 1.5, false},
        {"curve", Json::parse("[[0, 1e300]]"), false},
        {"pose", Json{{"eye", {0, 1e300, 0}}}, false},
    };
    for (const Case& c : cases) {
        // A new context for each case, so an earlier error cannot count against a later one.
        LoadContext ctx;
        ctx.file = "scenes/Test.json";
        ctx.objectPath = "/A";
        ctx.self = a;
        // A marker value: a refused id must leave it as it was.
        sample->id = 7;
        EXPECT_EQ(Set(*sample, c.field, c.value, ctx), c.accepted) << c.field << " " << c.value.dump();
        EXPECT_EQ(ctx.HasErrors(), !c.accepted) << c.field << " " << c.value.dump();
        if (!c.accepted) {
            // No colon after the field name, because errors in nested values continue the path
            // there.
            EXPECT_EQ(ctx.Errors()[0].rfind(std::string("scenes/Test.json: /A: ") + c.field, 0), 0u)
                << ctx.Errors()[0];
            if (std::string(c.field) == "id") {
                EXPECT_EQ(sample->id, 7) << c.value.dump();
            }
        }
    }
}

TEST(ComponentRegistry, AValueInAMessageIsShortHoweverLargeOrDeep) {
    Json deep = Json::array();
    // Walks down as the nesting grows. Each array gets one element only, so the pointer to it
    // stays valid.
    Json* inner = &deep;
    for (int i = 0; i < 100000; ++i) {
        inner->push_back(Json::array());
        inner = &inner->back();
    }
    Json wide = Json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    // Taken by pointer, since a list of Json values would copy both of these large ones.
    for (const Json* value : {&deep, &wide}) {
        const std::string text = detail::Describe(*value);
        // The limit covers the whole text, including the three dots.
        EXPECT_LE(text.size(), 60u);
        EXPECT_EQ(text.substr(text.size() - 3), "...");
    }
    // Short values appear in full as compact JSON.
    EXPECT_EQ(detail::Describe(Json{{"a", 1}}), "{\"a\":1}");
    EXPECT_EQ(detail::Describe(Json::parse("[1, \"x\", null]")), "[1,\"x\",null]");
}

}  // namespace
