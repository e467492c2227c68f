/*
 * Builds animators from JSON through the component registry and checks that they play, or that bad
 * data is reported with its place. Load imitates the scene loader: it looks up each field's setter
 * by name, collects errors in a context and calls OnLoaded only if the setters succeeded. The last
 * test leaves JSON aside and checks which objects the animation system updates.
 */
#include "AnimTestSupport.h"
#include "engine/scene/Transform.h"

namespace animtest {
namespace {

class SceneDataTest : public AnimFixture {
protected:
    // Sets every field of the JSON object on the animator as the scene loader would.
    bool Load(Animator& animator, const Json& fields) {
        // A fresh context for each load, so errors of an earlier one do not carry over. It is a
        // member so that the tests can read the errors afterwards.
        ctx = LoadContext();
        ctx.file = "scenes/Test.json";
        ctx.objectPath = animator.gameObject().Path();
        ctx.self = &animator.gameObject();
        const ComponentType* type = ComponentRegistry::Instance().Find("Animator");
        bool ok = true;
        for (const auto& [name, value] : fields.items()) {
            ctx.field = name;
            auto it = type->fields.find(name);
            if (it == type->fields.end()) {
                // An unknown field makes the load fail, but the loop goes on, so later fields are
                // still set and their errors collected too.
                ctx.Error("unknown field");
                ok = false;
                continue;
            }
            // The setter stands before "&& ok" on purpose of order: the other way round, one
            // failure would short-circuit and skip the remaining setters.
            ok = it->second(animator, value, ctx) && ok;
        }
        // An animator with bad data is not told that it is loaded, so it is not started half
        // configured.
        if (ok) animator.OnLoaded();
        return ok && !ctx.HasErrors();
    }
    LoadContext ctx;
};

TEST_F(SceneDataTest, AnAuthoredAnimatorPlaysItsClipsAndCallsItsEvents) {
    GameObject* scroll = scene->CreateObject("Scroll");
    GameObject* paper = scene->CreateObject("Paper", scroll);
    auto* probe = scroll->AddComponent<Probe>();
    auto* animator =
        static_cast<Animator*>(scroll->AddComponent(ComponentRegistry::Instance().Create("Animator")));
    // The keys use the accepted forms side by side: a flat [0, 1, 0.1, 1] is time 0 and scale (1,
    // 0.1, 1), the values may also be an inner array, and a key may be an object with time and
    // value. Active keys take true and false.
    const Json fields = Json::parse(R"({
        "clips": [
            { "name": "Rolled", "loop": true, "length": 1,
              "tracks": [ { "path": "Paper", "property": "scale", "keys": [[0, 1, 0.1, 1]] } ] },
            { "name": "Unroll", "length": 0.5,
              "tracks": [ { "path": "Paper", "property": "scale",
                            "keys": [[0, [1, 0.1, 1]], { "time": 0.5, "value": [1, 1, 1] }] },
                          { "path": "Paper", "property": "active", "keys": [[0, false], [0.25, true]] } ],
              "events": [ { "time": 0.5, "operation": "Count", "argument": 7 } ] }
        ],
        "states": [ { "name": "Rolled", "clip": "Rolled" }, { "name": "Unrolled", "clip": "Unroll", "speed": 2, "loop": false } ],
        "transitions": [ { "from": "Rolled", "to": "Unrolled", "conditions": [ { "trigger": "scrollUnroll" } ] },
                         { "from": "any", "to": "Rolled", "conditions": [ { "bool": "rolled", "value": true } ], "duration": 0 } ],
        "parameters": [ { "name": "scrollUnroll", "type": "Trigger" }, { "name": "rolled", "type": "Bool" } ],
        "defaultState": "Rolled",
        "speed": 1
    })");
    // Load can fail without a message in the context, so the list is tested before its first entry
    // is read.
    ASSERT_TRUE(Load(*animator, fields)) << (ctx.Errors().empty() ? "" : ctx.Errors()[0]);
    EXPECT_TRUE(animator->IsInState("Rolled"));  // entered on enable once loaded

    Step(0.1f);
    EXPECT_NEAR(paper->transform().localScale().y, 0.1f, 1e-6f);
    // Goes through the registered operation and not the method, so the form that takes the
    // trigger's name as a string is covered as well.
    ComponentRegistry::Instance().Call(*animator, "SetTrigger", std::string("scrollUnroll"));
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Unrolled"));
    // Unrolled has just been entered and stands at 0, where the active key is false.
    EXPECT_FALSE(paper->activeSelf());
    Step(0.15f);  // at speed 2: 0.3 s into the clip
    // The scale runs from 0.1 to 1 in 0.5 s, so at 0.3 it is 0.1 + 0.9 * 0.6 = 0.64. The active
    // key at 0.25 has been passed by then.
    EXPECT_NEAR(paper->transform().localScale().y, 0.64f, 1e-5f);
    EXPECT_TRUE(paper->activeSelf());
    // Another 0.4 s of clip time goes past the end at 0.5, where the event lies; it is called
    // once, with its number.
    Step(0.2f);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Count 7"});
    // The transition from "any" needs no particular current state, so the flag alone leads back to
    // Rolled.
    animator->SetBool("rolled", true);
    Step(0.1f);
    EXPECT_TRUE(animator->IsInState("Rolled"));
}

// The first case spells out the whole prefix: file, object path, field path and then the reason.
// The others compare just the part that differs.
TEST_F(SceneDataTest, MalformedAnimatorDataIsReportedWithFileObjectAndField) {
    const struct {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"clips": [{"name": "A", "tracks": [{"path": "", "property": "colour", "keys": [[0, 1]]}]}]})",
         "scenes/Test.json: /Box: clips.tracks: track \"\": unknown property \"colour\""},
        {R"({"clips": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, 1, 2]]}]}]})",
         "clips.tracks: track \"\" position: key 0: has 2 values, position takes 3"},
        {R"({"clips": [{"name": "A", "tracks": [{"property": "fill", "keys": [[0, "half"]]}]}]})",
         "clips.tracks.keys: bad key value"},
        {R"({"clips": [{"name": "A", "tracks": [{"property": "fill", "keys": [{"time": 0}]}]}]})",
         "a key needs a time and a value"},
        {R"({"clips": [{"name": "A", "speed": 2}]})", "clips.speed: unknown field"},
        {R"({"clips": [{"name": "A", "events": [{"time": 0.5}]}]})", "an event needs an operation"},
        {R"({"clips": [{"name": "A", "events": [{"time": 0.5, "operation": "Poke", "argument": [1]}]}]})",
         "clips.events.argument: expected a bool, number or string"},
        {R"({"states": [{"name": "S", "loop": "yes"}]})", "states.loop: expected true, false or null"},
        {R"({"parameters": [{"name": "p", "type": "Vector"}]})", "unknown value \"Vector\""},
        {R"({"transitions": [{"from": "a", "to": "b", "conditions": [{"trigger": "t", "mode": "Bigger"}]}]})",
         "unknown value \"Bigger\""},
    };
    for (const auto& c : cases) {
        GameObject* box = scene->CreateObject("Box");
        auto* animator =
            static_cast<Animator*>(box->AddComponent(ComponentRegistry::Instance().Create("Animator")));
        EXPECT_FALSE(Load(*animator, Json::parse(c.json))) << c.json;
        std::string all;
        // The errors are joined because the expected text may be in any of them, not necessarily
        // the first.
        for (const std::string& e : ctx.Errors()) all += e + "\n";
        EXPECT_NE(all.find(c.fragment), std::string::npos) << all;
        // Box is removed before the next round creates another, so two objects of that name are
        // not in the scene together.
        box->Destroy();
        world.FlushDestroyed();
    }
}

TEST_F(SceneDataTest, TheSystemSkipsInactiveBranchesAndReachesPersistentObjects) {
    GameObject* shelf = scene->CreateObject("Shelf");
    GameObject* clock = scene->CreateObject("Clock", shelf);
    auto* hidden = clock->AddComponent<Animator>();
    // With a length of 1 s, the normalized time checked below equals the seconds played.
    hidden->clips = {Clip("Tick", 1.0f, true)};
    GameObject* keeper = scene->CreateObject("Keeper");
    auto* kept = keeper->AddComponent<Animator>();
    kept->clips = {Clip("Tick", 1.0f, true)};
    world.scenes.MarkPersistent(keeper);
    // Clock itself stays switched on; it is inactive only through its parent.
    shelf->SetActive(false);
    Steps(3, 0.1f);
    // The empty name shows that the hidden animator has not even entered its first state.
    EXPECT_EQ(hidden->currentStateName(), "");
    EXPECT_NEAR(kept->normalizedTime(), 0.3f, 1e-4f);
    shelf->SetActive(true);
    Step(0.1f);
    // It starts from 0 when the branch comes back: 0.1, not 0.4, since the time spent inactive is
    // not made up.
    EXPECT_NEAR(hidden->normalizedTime(), 0.1f, 1e-4f);
}

}  // namespace
}  // namespace animtest
