/*
 * Loads fixture scenes and checks what a good file becomes and how a bad one is refused. Objects
 * and typed fields are built first, references are resolved after that, and only then are
 * components told that they are loaded. When problems are found, Load answers null and leaves the
 * lines in errors(). Waking components is not part of loading: it happens when the scene manager
 * takes the finished scene, so the tests that need a live scene hand theirs to world.scenes.
 */
#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneLoader.h"
#include "tests/engine/assets/AssetsTestSupport.h"

using namespace engine;

namespace assetstest {
namespace {

using SceneLoading = AssetsTest;

// Answers null both for a path that leads nowhere and for an object without a Probe. Most callers
// use the result unchecked, so they depend on the fixture scene having that probe.
Probe* ProbeOn(Scene& scene, const char* path) {
    GameObject* object = scene.Find(path);
    return object ? object->GetComponent<Probe>() : nullptr;
}

TEST_F(SceneLoading, BuildsTheHierarchyTransformsAndTypedFields) {
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("Nested");
    ASSERT_TRUE(scene) << (loader.errors().empty() ? "" : loader.errors()[0]);
    EXPECT_EQ(scene->name(), "Nested");
    EXPECT_FALSE(scene->live());  // the scene manager makes it live

    ASSERT_EQ(scene->roots().size(), 2u);
    GameObject* room = scene->Find("/Room");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->transform().localPosition(), glm::vec3(1, 2, 3));
    const glm::quat expected = EulerDegreesToQuat({0, 90, 0});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of comparing the four parts.
    EXPECT_NEAR(std::abs(glm::dot(room->transform().localRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_EQ(room->transform().localScale(), glm::vec3(2));
    ASSERT_EQ(room->children().size(), 2u);
    EXPECT_EQ(room->children()[0]->name(), "Desk");
    EXPECT_EQ(room->children()[1]->name(), "Lamp");
    EXPECT_EQ(scene->Find("/Level")->tag, "LevelRoot");

    GameObject* desk = scene->Find("/Room/Desk");
    EXPECT_EQ(desk->layer(), 5);
    ASSERT_EQ(desk->components().size(), 1u);  // the empty slot is skipped
    Probe* probe = desk->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->typeName(), "Probe");
    EXPECT_EQ(probe->id, 3);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "desk");
    EXPECT_NEAR(probe->tint.r, 1.0f, 1e-6f);
    // Colour channels are stored as fractions of 255, so an alpha byte of 128 becomes about 0.502.
    EXPECT_NEAR(probe->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(probe->reaction, Reaction::OpenView);
    EXPECT_EQ(probe->pose.eye, glm::vec3(0, 1, -2));
    EXPECT_FLOAT_EQ(probe->pose.fov, 40.0f);

    GameObject* lid = scene->Find("/Room/Desk/Drawer/Lid");
    ASSERT_TRUE(lid);
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_EQ(lid->GetComponent<Probe>()->reaction, Reaction::Collect);  // an enum by number
}

TEST_F(SceneLoading, ResolvesAbsoluteRelativeAndComponentReferences) {
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("Nested");
    ASSERT_TRUE(scene);
    Probe* desk = ProbeOn(*scene, "/Room/Desk");
    GameObject* level = scene->Find("/Level");
    EXPECT_EQ(desk->target.Get(), scene->Find("/Room/Desk/Drawer/Lid"));  // relative, two steps down
    ASSERT_EQ(desk->listeners.size(), 3u);
    EXPECT_EQ(desk->listeners[0].Get(), level);                      // absolute
    // The empty entry keeps its place as a null reference. Dropping it would shift the Lamp from
    // index 2 to 1.
    EXPECT_EQ(desk->listeners[1].Get(), nullptr);                    // an empty entry
    EXPECT_EQ(desk->listeners[2].Get(), scene->Find("/Room/Lamp"));  // up and across
    // "#Type" picks that component; without it the first of the field's type.
    EXPECT_EQ(desk->buddy.Get(), level->GetComponent<SpecialProbe>());
    // This reference names no type, and the first match on the object is the one with id 1.
    EXPECT_EQ(desk->firstBuddy->id, 1);
    Probe* lid = ProbeOn(*scene, "/Room/Desk/Drawer/Lid");
    EXPECT_EQ(lid->buddy.Get(), lid);  // "#Probe" alone: the object's own
}

TEST_F(SceneLoading, TellsEveryComponentItIsLoadedAfterReferencesResolveButDoesNotWakeIt) {
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("Nested");
    ASSERT_TRUE(scene);
    Probe* desk = ProbeOn(*scene, "/Room/Desk");
    EXPECT_EQ(desk->loadedCalls, 1);
    // Holds only if the loader resolves the references of the scene before it makes the loaded
    // call. Swapping the two steps would show a component an empty target.
    EXPECT_TRUE(desk->targetSetWhenLoaded);
    // The scene is not live yet, so nothing has been woken.
    EXPECT_EQ(desk->awakeCalls, 0);
    EXPECT_EQ(scene->Find("/Level")->GetComponent<SpecialProbe>()->loadedCalls, 1);
}

TEST_F(SceneLoading, KeepsEachObjectsAuthoredDataForCopies) {
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("Nested");
    ASSERT_TRUE(scene);
    // sourceData has no type of its own, so this cast has to name the type the loader stored. A
    // change there must be repeated here, since the compiler cannot notice a mismatch.
    const auto* data = static_cast<const Json*>(scene->Find("/Room/Desk")->sourceData.get());
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["name"], "Desk");
    // The empty slot that was skipped while building Desk is not in the kept data either, so a
    // copy made from it has the same single component.
    ASSERT_EQ((*data)["components"].size(), 1u);
    EXPECT_EQ((*data)["components"][0]["type"], "Probe");
    EXPECT_EQ((*data)["components"][0]["fields"]["id"], 3);
    EXPECT_FALSE(data->contains("children"));  // a copy follows the live children
}

TEST_F(SceneLoading, ShorthandsBecomeComponentsOfTheirTypes) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    if (!dynamic_cast<StandInRenderer*>(registry.Create("MeshRenderer").get()) ||
        !dynamic_cast<StandInCollider*>(registry.Create("SphereCollider").get()) ||
        !dynamic_cast<StandInBody*>(registry.Create("Rigidbody").get()) ||
        !dynamic_cast<StandInLight*>(registry.Create("Light").get()))
        GTEST_SKIP() << "the real renderer and physics types are registered in this process";
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("Shorthands");
    ASSERT_TRUE(scene) << (loader.errors().empty() ? "" : loader.errors()[0]);
    GameObject* desk = scene->Find("/Desk");
    std::vector<std::string> types;
    for (const auto& c : desk->components()) types.push_back(c->typeName());
    // The order is checked too: the components made from shorthands come before the Probe.
    EXPECT_EQ(types, (std::vector<std::string>{"MeshRenderer", "SphereCollider", "Rigidbody", "Probe"}));
    auto* renderer = desk->GetComponent<StandInRenderer>();
    EXPECT_EQ(renderer->shape, "box");
    EXPECT_EQ(renderer->size, glm::vec3(1.2f, 0.8f, 0.6f));
    // 0x8a is 138, so the red channel is 138 / 255, about 0.541.
    EXPECT_NEAR(renderer->material.color.r, 0x8a / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(desk->GetComponent<StandInCollider>()->radius, 0.5f);
    EXPECT_FLOAT_EQ(desk->GetComponent<StandInBody>()->mass, 2.0f);

    // A field may share its name with the entry's "type"; a copy keeps it.
    world.scenes.InstallScene(std::move(scene));
    // The scene pointer was moved into the manager and is now empty, so the lamp has to be looked
    // up through the active scene.
    GameObject* lamp = world.scenes.activeScene()->Find("/Lamp");
    EXPECT_EQ(lamp->GetComponent<StandInLight>()->type, "spot");
    GameObject* copy = Instantiate(*lamp);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<StandInLight>()->type, "spot");
}

TEST_F(SceneLoading, AMalformedSceneIsRefusedWithOneLineNamingFileObjectAndField) {
    struct Case {
        const char* scene;
        std::string message;
    };
    // A message names the file in which the mistake stands. A wrong override is reported in the
    // scene, as in BadPrefabField, and a wrong value inside a prefab in the prefab's file, as in
    // BadPrefabContent. The cycle is reported in CycleB.json, because its entry is the one that
    // leads back to CycleA.
    const Case cases[] = {
        {"BadType", "scenes/BadType.json: /Room/Desk: components[0]: unknown component type \"Nope\""},
        {"BadField", "scenes/BadField.json: /Room/Desk: Probe.speeed: unknown field"},
        {"BadValue", "scenes/BadValue.json: /Room/Desk: Probe.id: expected a number, got \"three\""},
        {"BadEnum",
         "scenes/BadEnum.json: /Room/Desk: Probe.reaction: unknown value \"Explode\" (known: None, "
         "OpenView, Collect)"},
        {"BadReference",
         "scenes/BadReference.json: /Room/Desk: Probe.target: dangling reference \"/Room/Nowhere\""},
        {"BadComponentReference",
         "scenes/BadComponentReference.json: /Room/Desk: Probe.buddy: reference \"/Room\": "
         "the object has no component of the field's type"},
        {"BadKey", "scenes/BadKey.json: /Room: postion: unknown field"},
        {"BadTransform",
         "scenes/BadTransform.json: /Room: rotation: expected Euler degrees [x, y, z], got [0,90]"},
        {"BadCollider",
         "scenes/BadCollider.json: /Room: collider.shape: expected \"box\", \"sphere\", \"capsule\" "
         "or \"mesh\", got \"cone\""},
        {"BadPrefabMissing",
         "scenes/BadPrefabMissing.json: /Room/Gem1: prefab: no prefab \"Nothing\" "
         "(prefabs/Nothing.json)"},
        {"BadPrefabField", "scenes/BadPrefabField.json: /Room/Gem1: Probe.colour: unknown field"},
        {"BadPrefabCycle",
         "prefabs/CycleB.json: /Room/A/B/CycleA: prefab: prefab cycle: CycleA > CycleB > CycleA"},
        {"BadPrefabContent", "prefabs/BrokenGem.json: /Gem1: Probe.speed: expected a number, got \"fast\""},
        {"NoSuchScene", "scenes/NoSuchScene.json: no such scene file"},
    };
    for (const Case& c : cases) {
        // A fresh log and loader for each case keep an earlier message from passing for this one.
        Log::Clear();
        SceneLoader loader(resources);
        EXPECT_EQ(loader.Load(c.scene), nullptr) << c.scene;
        // Compares the whole list, so a follow-up error caused by the first one fails the test as
        // well.
        EXPECT_EQ(loader.errors(), std::vector<std::string>{c.message}) << c.scene;
        EXPECT_TRUE(Log::Contains(c.message)) << c.scene;
    }
}

TEST_F(SceneLoading, ReportsEveryProblemOfAFileNotOnlyTheFirst) {
    SceneLoader loader(resources);
    // The counter is static and keeps what earlier tests in this process added, so only the
    // difference across this load means anything.
    const int loadedBefore = Probe::everLoaded;
    EXPECT_EQ(loader.Load("ManyProblems"), nullptr);
    // The order shows the two passes. The dangling reference of /Second comes after the error of
    // /Third because references are resolved once all objects have been read. That second pass
    // runs even though the first one found errors.
    EXPECT_EQ(loader.errors(),
              (std::vector<std::string>{
                  "scenes/ManyProblems.json: /First: components[0]: unknown component type \"Nope\"",
                  "scenes/ManyProblems.json: /Second: Probe.id: expected a whole number, got 1.5",
                  "scenes/ManyProblems.json: /Third: active: expected true or false, got \"yes\"",
                  "scenes/ManyProblems.json: /Second: Probe.target: dangling reference \"Missing\"",
              }));
    EXPECT_EQ(Probe::everLoaded, loadedBefore);  // a refused scene tells nothing it is loaded
}

TEST_F(SceneLoading, ASyntaxErrorNamesTheFileLineAndColumn) {
    SceneLoader loader(resources);
    EXPECT_EQ(loader.Load("BadSyntax"), nullptr);
    // The exact position is only checked in the log. The loader's own list gets a shorter line
    // that says the file is not valid JSON, so a caller showing only errors() has no line number.
    EXPECT_TRUE(Log::Contains("scenes/BadSyntax.json: line 3, column 19: "))
        << (Log::Lines().empty() ? "" : Log::Lines().front().text);
    EXPECT_EQ(loader.errors(), std::vector<std::string>{"scenes/BadSyntax.json: the file is not valid JSON"});
}

TEST_F(SceneLoading, TheSceneManagerInstallsALoadedSceneAndKeepsTheOldOneOnARefusal) {
    SceneLoader loader(resources);
    world.scenes.SetLoader(loader.AsSceneManagerLoader());
    ASSERT_TRUE(world.scenes.LoadSceneNow("Nested"));
    Scene* scene = world.scenes.activeScene();
    EXPECT_TRUE(scene->live());
    // Installing the scene makes it live and wakes the components on active objects, once each.
    // The Lid probe belongs to the same scene but stays asleep.
    EXPECT_EQ(ProbeOn(*scene, "/Room/Desk")->awakeCalls, 1);
    EXPECT_EQ(ProbeOn(*scene, "/Room/Desk/Drawer/Lid")->awakeCalls, 0);  // inactive

    EXPECT_FALSE(world.scenes.LoadSceneNow("BadType"));
    // The refused load must fail before the manager touches its current scene. The pointer is
    // borrowed from the manager, so it stays usable only as long as the manager keeps that scene.
    EXPECT_EQ(world.scenes.activeScene(), scene);
}

}  // namespace
}  // namespace assetstest
