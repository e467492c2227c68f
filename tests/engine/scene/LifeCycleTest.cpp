/*
 * Checks the order in which objects wake, start, update, switch off and die, how scenes replace
 * each other, and how transforms and paths behave. Probe components append each hook they receive
 * to one shared journal, and the tests compare that journal with the expected sequence. Install
 * keeps scene builders by name for the loader, and Frame runs the world's phases in a fixed order.
 * Tests clear the journal just before the step they examine, so entries from loading do not mix
 * with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// It has static lifetime, so it outlives each fixture's world and the probes in it. SetUp empties
// it, or entries of one test would show up in the next.
std::vector<std::string> journal;

// Writes every hook it receives to the journal, tagged with its label.
class Probe : public Component {
public:
    explicit Probe(std::string label) : label(std::move(label)) {}
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        // Written before the callback runs, so the entry is there even when the callback throws,
        // and it precedes whatever the callback causes.
        journal.push_back(label + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    std::string label;
    std::function<void()> onUpdate;
};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Log::SetEcho(false);
        Log::Clear();
        world.MakeCurrent();
    }
    // One frame in the engine's phase order (without input, physics and tweens).
    void Frame() {
        world.time.Advance(1.0f / 60.0f);
        // Starts run before updates, which gives a new component its Start ahead of its first
        // Update.
        world.RunStarts();
        world.RunUpdates();
        world.RunDelayedActions();
        world.RunLateUpdates();
        // A load requested during the updates takes effect here, after both update phases, so no
        // component sees the scene change halfway through a walk.
        world.scenes.CompletePendingLoad();
        // Destroyed objects can still be found until this last step.
        world.FlushDestroyed();
    }
    // Installs a scene built by `build` under the given name.
    void Install(const std::string& name, const std::function<void(Scene&)>& build) {
        builders[name] = build;
        // The loader looks in builders when a scene is loaded, not when it is set, so scenes
        // installed earlier or later are found by whichever loader is current.
        world.scenes.SetLoader([this](const std::string& n) -> std::unique_ptr<Scene> {
            auto it = builders.find(n);
            // Null tells the scene manager that there is no such scene; the test with the unknown
            // scene depends on it.
            if (it == builders.end()) return nullptr;
            auto scene = std::make_unique<Scene>(n);
            it->second(*scene);
            return scene;
        });
    }
    World world;
    std::map<std::string, std::function<void(Scene&)>> builders;
};

TEST_F(SceneFixture, EveryObjectWakesAndEnablesBeforeAnyStarts) {
    Install("A", [](Scene& s) {
        s.CreateObject("First")->AddComponent<Probe>("a");
        GameObject* second = s.CreateObject("Second");
        second->AddComponent<Probe>("b");
        GameObject* hidden = s.CreateObject("Hidden", second);
        // Switched off before the probe is added, so the probe stays silent during the load and
        // the first frame.
        hidden->SetActive(false);
        hidden->AddComponent<Probe>("hidden");
    });
    // LoadSceneNow finishes inside the call: the wake hooks are in the journal before any frame
    // has run.
    ASSERT_TRUE(world.scenes.LoadSceneNow("A"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    Frame();
    // A phase ends for all components before the next begins, so b.Start comes before a.Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                 "b.LateUpdate"}));
    journal.clear();
    // Activating the inactive child wakes it now and starts it on the next frame, before its first update.
    world.scenes.Find("/Second/Hidden")->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal[0], "hidden.Start");
}

// The frame keeps its list of updating components between frames; every change to the
// hierarchy must still show in the next walk, in hierarchy order.
TEST_F(SceneFixture, TheUpdateWalkFollowsEveryChangeOfTheHierarchyInOrder) {
    Install("A", [](Scene& s) {
        s.CreateObject("A")->AddComponent<Probe>("a");
        s.CreateObject("B")->AddComponent<Probe>("b");
        GameObject* c = s.CreateObject("C");
        c->AddComponent<Probe>("c");
    });
    world.scenes.LoadSceneNow("A");
    Frame();
    auto updates = [&] {
        journal.clear();
        Frame();
        std::vector<std::string> out;
        // The suffix has seven characters including the dot. "a.LateUpdate" ends in "eUpdate" and
        // is left out, and the size test keeps the subtraction from wrapping around on short
        // entries.
        for (const std::string& entry : journal)
            if (entry.size() > 7 && entry.substr(entry.size() - 7) == ".Update") out.push_back(entry);
        return out;
    };
    using List = std::vector<std::string>;
    EXPECT_EQ(updates(), (List{"a.Update", "b.Update", "c.Update"}));
    // Roots are walked in sibling order, so C at index 0 moves to the front.
    world.scenes.Find("/C")->transform().SetSiblingIndex(0);
    EXPECT_EQ(updates(), (List{"c.Update", "a.Update", "b.Update"}));
    // A is now a child of B, and the walk visits a parent before its children: c, b, a.
    world.scenes.Find("/A")->transform().SetParent(&world.scenes.Find("/B")->transform(), false);
    EXPECT_EQ(updates(), (List{"c.Update", "b.Update", "a.Update"}));
    // Switching off B silences its child A too, although A itself was not touched.
    world.scenes.Find("/B")->SetActive(false);
    EXPECT_EQ(updates(), (List{"c.Update"}));
    world.scenes.Find("/B")->SetActive(true);
    // This disables the component while its object stays active, and the walk must leave it out
    // all the same.
    world.scenes.Find("/C")->GetComponent<Probe>()->SetEnabled(false);
    EXPECT_EQ(updates(), (List{"b.Update", "a.Update"}));
    world.scenes.activeScene()->CreateObject("D")->AddComponent<Probe>("d");
    EXPECT_EQ(updates(), (List{"b.Update", "a.Update", "d.Update"}));
    // Destroyed between frames, B and its child A get no update in the next frame, even though the
    // flush comes at that frame's end.
    world.scenes.Find("/B")->Destroy();
    EXPECT_EQ(updates(), (List{"d.Update"}));
    // A change made during an update shows in the same frame's late update.
    Probe* d = world.scenes.Find("/D")->GetComponent<Probe>();
    // OnDisable runs inside SetActive, so it follows d.Update directly, and no d.LateUpdate comes
    // after it.
    d->onUpdate = [&] { world.scenes.Find("/D")->SetActive(false); };
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (List{"d.Update", "d.OnDisable"}));
}

TEST_F(SceneFixture, DeactivationDisablesDescendantsAndStopsTheirUpdates) {
    Install("A", [](Scene& s) {
        GameObject* parent = s.CreateObject("Parent");
        parent->AddComponent<Probe>("p");
        s.CreateObject("Child", parent)->AddComponent<Probe>("c");
    });
    world.scenes.LoadSceneNow("A");
    Frame();
    journal.clear();
    world.scenes.Find("/Parent")->SetActive(false);
    // Notices go from parent to child, and they are sent inside SetActive without waiting for a
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
    world.scenes.Find("/Parent")->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));  // awake only once
}

TEST_F(SceneFixture, DestructionWaitsForTheEndOfTheFrameAndRefsReadNullAfter) {
    Install("A", [](Scene& s) {
        s.CreateObject("Killer")->AddComponent<Probe>("k");
        GameObject* victim = s.CreateObject("Victim");
        victim->AddComponent<Probe>("v");
        s.CreateObject("Child", victim)->AddComponent<Probe>("vc");
    });
    world.scenes.LoadSceneNow("A");
    Frame();
    // This raw pointer dangles once the frame below has flushed the victim. The checks after that
    // frame use only the Ref and Find.
    GameObject* victim = world.scenes.Find("/Victim");
    Ref<GameObject> ref(victim);
    Ref<Probe> childProbe(world.scenes.Find("/Victim/Child")->GetComponent<Probe>());
    auto* killer = world.scenes.Find("/Killer")->GetComponent<Probe>();
    bool stillThereAfterDestroy = false;
    killer->onUpdate = [&] {
        victim->Destroy();
        // Evaluated right after Destroy in the same update: both the Ref and the path lookup must
        // still reach the object.
        stillThereAfterDestroy = ref.Get() != nullptr && world.scenes.Find("/Victim") != nullptr;
    };
    journal.clear();
    Frame();
    EXPECT_TRUE(stillThereAfterDestroy);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(childProbe.Get(), nullptr);
    EXPECT_EQ(world.scenes.Find("/Victim"), nullptr);
    // The victim got its update this frame (it was destroyed later in the frame), then the notices.
    const std::vector<std::string> tail(journal.end() - 4, journal.end());
    // OnDisable goes through the whole subtree before the first OnDestroy, with parent before
    // child in both rounds.
    EXPECT_EQ(tail, (std::vector<std::string>{"v.OnDisable", "vc.OnDisable", "v.OnDestroy", "vc.OnDestroy"}));
}

TEST_F(SceneFixture, SceneReplaceKeepsPersistentObjectsAndSendsNoticesInOrder) {
    Install("Start", [](Scene& s) { s.CreateObject("Main")->AddComponent<Probe>("main"); });
    Install("Level", [](Scene& s) { s.CreateObject("Room")->AddComponent<Probe>("room"); });
    world.scenes.LoadSceneNow("Start");
    // Main now survives the replacement of its scene and is still found under the same path.
    world.scenes.MarkPersistent(world.scenes.Find("/Main"));
    Frame();
    // The scene notices go into the same journal as the hooks, so their order can be compared by
    // position.
    Subscription unloaded =
        world.scenes.sceneUnloaded.Connect([](const std::string& n) { journal.push_back("unloaded " + n); });
    Subscription loaded =
        world.scenes.sceneLoaded.Connect([](const std::string& n) { journal.push_back("loaded " + n); });
    journal.clear();
    // LoadScene only notes the request; the change happens in CompletePendingLoad during the next
    // frame.
    world.scenes.LoadScene("Level");
    EXPECT_TRUE(journal.empty());  // never inside the caller
    Frame();
    EXPECT_NE(world.scenes.Find("/Main"), nullptr);
    EXPECT_NE(world.scenes.Find("/Room"), nullptr);
    // The old scene had only the persistent object, so nothing of it is destroyed.
    auto at = [&](const std::string& s) {
        // An absent entry gives journal.size(), which is greater than every valid index, so an
        // entry missing on the left side of EXPECT_LT fails the check.
        return std::find(journal.begin(), journal.end(), s) - journal.begin();
    };
    EXPECT_LT(at("unloaded Start"), at("room.Awake"));
    EXPECT_LT(at("room.Awake"), at("loaded Level"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "main.OnDestroy"), 0);
    journal.clear();
    Frame();
    // The load came after RunStarts in its own frame, so Room starts one frame later.
    EXPECT_EQ(journal.front(), "room.Start");

    Install("Other", [](Scene&) {});
    world.scenes.LoadScene("Other");
    journal.clear();
    Frame();
    EXPECT_EQ(world.scenes.Find("/Room"), nullptr);
    // Room is not persistent, so this time the old scene has something to destroy, and that must
    // happen before its unload notice.
    EXPECT_LT(at("room.OnDestroy"), at("unloaded Level"));
    EXPECT_LT(at("unloaded Level"), at("loaded Other"));
}

TEST_F(SceneFixture, UnknownSceneKeepsTheCurrentOneAndSaysSo) {
    Install("A", [](Scene& s) { s.CreateObject("X"); });
    world.scenes.LoadSceneNow("A");
    // No builder has this name, so the loader returns null. Scene A must stay, and the log must
    // name the missing scene.
    world.scenes.LoadScene("Missing");
    Frame();
    EXPECT_NE(world.scenes.Find("/X"), nullptr);
    EXPECT_TRUE(Log::Contains("Missing"));
}

TEST_F(SceneFixture, AnExceptionInOneUpdateIsLoggedAndOthersStillRun) {
    Install("A", [](Scene& s) {
        s.CreateObject("Bad")->AddComponent<Probe>("bad");
        s.CreateObject("Good")->AddComponent<Probe>("good");
    });
    world.scenes.LoadSceneNow("A");
    // Bad was created first and so updates before Good. The good.Update entry therefore proves
    // that the walk went on after the throw.
    world.scenes.Find("/Bad")->GetComponent<Probe>()->onUpdate = [] { throw std::runtime_error("boom"); };
    journal.clear();
    Frame();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
    EXPECT_TRUE(Log::Contains("boom"));
    EXPECT_TRUE(Log::Contains("/Bad"));
}

TEST_F(SceneFixture, ComponentAddedAtRunTimeStartsBeforeItsFirstUpdate) {
    Install("A", [](Scene& s) { s.CreateObject("Host"); });
    world.scenes.LoadSceneNow("A");
    Frame();
    journal.clear();
    world.scenes.Find("/Host")->AddComponent<Probe>("late");
    // On an active object in a live scene these two hooks run inside AddComponent; only Start
    // waits for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Frame();
    // The journal was not cleared, so indices 0 and 1 still hold the two wake hooks.
    EXPECT_EQ(journal[2], "late.Start");
    EXPECT_EQ(journal[3], "late.Update");
}

TEST(Transform, ReparentingKeepsTheWorldPoseWhenAsked) {
    World world;
    world.MakeCurrent();
    Scene scene("T");
    GameObject* a = scene.CreateObject("A");
    a->transform().SetLocalPosition({1, 2, 3});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = scene.CreateObject("B");
    b->transform().SetLocalPosition({5, 0, 0});
    // With true the world position stays at (5, 0, 0), so the local one has to change: the offset
    // (4, -2, -3) from A, turned back by 90 degrees and halved, is (1.5, -1, 2).
    b->transform().SetParent(&a->transform(), true);
    EXPECT_NEAR(glm::distance(b->transform().position(), glm::vec3(5, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(b->Path(), "/A/B");
    // With false the local values are kept, and without a parent they are the world values.
    b->transform().SetParent(nullptr, false);
    EXPECT_NEAR(glm::distance(b->transform().position(), b->transform().localPosition()), 0.0f, 1e-6f);
    // Forward of a 90 degree yaw is +x; points round-trip through the inverse.
    EXPECT_NEAR(glm::distance(a->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // Traced through A: scaled to (1, -2, 8), turned to (8, -2, -1), moved to (9, 0, 2). The
    // inverse must undo the steps in reverse order.
    const glm::vec3 p(0.5f, -1.0f, 4.0f);
    EXPECT_NEAR(glm::distance(a->transform().InverseTransformPoint(a->transform().TransformPoint(p)), p), 0,
                1e-5f);
}

TEST(Transform, EulerAnglesRoundTripInZThenXThenYOrder) {
    for (glm::vec3 e :
         {glm::vec3(10, 20, 30), glm::vec3(80, 200, 5), glm::vec3(0, 270, 0), glm::vec3(350, 0, 45)}) {
        const glm::vec3 back = QuatToEulerDegrees(EulerDegreesToQuat(e));
        const glm::quat a = EulerDegreesToQuat(e), b = EulerDegreesToQuat(back);
        // Different angles can describe one rotation, such as 350 and -10 degrees, so rotations
        // are compared, not angles. A quaternion and its negative are also the same rotation,
        // hence the absolute value of the dot product.
        EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_NEAR(QuatToEulerDegrees(EulerDegreesToQuat({0, 90, 0})).y, 90.0f, 1e-3f);
}

TEST(SceneFind, PathsAreAbsoluteOrRelativeAndNamesNeedNotBeUnique) {
    World world;
    world.MakeCurrent();
    Scene scene("T");
    GameObject* room = scene.CreateObject("Room");
    scene.CreateObject("Desk", room);
    GameObject* desk2 = scene.CreateObject("Desk", room);
    GameObject* drawer = scene.CreateObject("Drawer", desk2);
    scene.CreateObject("Lid", drawer);
    // The first Desk has no Drawer, so the search must go on to the next sibling of that name and
    // not stop at the first match.
    EXPECT_EQ(scene.Find("/Room/Desk/Drawer"), drawer);  // the second Desk holds it
    EXPECT_EQ(drawer->Find("Lid")->name(), "Lid");
    // Two steps up from Drawer lead through its Desk to Room; from there the path goes down again.
    EXPECT_EQ(drawer->Find("../../Desk/Drawer"), drawer);
    EXPECT_EQ(scene.Find("/Room/Nothing"), nullptr);
}

}  // namespace
