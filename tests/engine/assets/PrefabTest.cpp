/*
 * Loads scenes whose entries name prefabs and checks the resulting object tree: which values come
 * from the prefab, which from the scene's entry, and in what order the children end up. The first
 * three tests read fixture scenes through the shared resources. The last one writes its own chain
 * of prefab files under a temporary root and reads it through a Resources of its own, because the
 * length it needs follows SceneBuilder::kPrefabDepthLimit. A null scene is explained by the
 * loader's errors().
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneLoader.h"
#include "tests/engine/assets/AssetsTestSupport.h"

using namespace engine;

namespace assetstest {
namespace {

using Prefabs = AssetsTest;

// Keeps the child order and repeated names, so comparing the result checks both as well as which
// children exist.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const auto& child : object.children()) names.push_back(child->name());
    return names;
}

TEST_F(Prefabs, AnInstanceTakesThePrefabWithItsOverridesAndExtraChildren) {
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("Prefabs");
    ASSERT_TRUE(scene) << (loader.errors().empty() ? "" : loader.errors()[0]);
    GameObject* red = scene->Find("/Room/RedGem");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->transform().localPosition(), glm::vec3(2, 0, 0));  // overridden
    EXPECT_EQ(red->transform().localScale(), glm::vec3(0.5f));        // from the prefab
    ASSERT_EQ(red->components().size(), 1u);  // the override merged onto the prefab's probe
    Probe* probe = red->GetComponent<Probe>();
    EXPECT_EQ(probe->id, 7);
    EXPECT_EQ(probe->label, "gem");
    EXPECT_FLOAT_EQ(probe->pose.fov, 45.0f);  // a record keeps what the override leaves out
    EXPECT_EQ(probe->pose.eye, glm::vec3(0, 0, -1));
    EXPECT_EQ(ChildNames(*red), (std::vector<std::string>{"Sparkle", "Shine", "Extra"}));
    // References inside the prefab are read from the instance.
    EXPECT_EQ(probe->target.Get(), red->FindChild("Sparkle"));
    // This reference points upwards, to the root of the instance. It has to reach this object
    // although the scene calls it RedGem and the prefab's own name is Gem.
    EXPECT_EQ(red->FindChild("Shine")->GetComponent<Probe>()->target.Get(), red);
}

TEST_F(Prefabs, EveryInstanceIsItsOwnObjectWithThePrefabsDefaults) {
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("Prefabs");
    ASSERT_TRUE(scene);
    GameObject* room = scene->Find("/Room");
    EXPECT_EQ(ChildNames(*room), (std::vector<std::string>{"RedGem", "BlueGem", "Gem"}));
    GameObject* blue = scene->Find("/Room/BlueGem");
    EXPECT_FALSE(blue->activeSelf());
    EXPECT_EQ(blue->transform().localPosition(), glm::vec3(0, 1, 0));
    // RedGem set its id to 7 in the same scene. Reading 1 here shows that an override stays on its
    // instance and does not change the prefab that later instances are built from.
    EXPECT_EQ(blue->GetComponent<Probe>()->id, 1);
    EXPECT_EQ(ChildNames(*blue), (std::vector<std::string>{"Sparkle", "Shine"}));
    EXPECT_EQ(blue->GetComponent<Probe>()->target.Get(), blue->FindChild("Sparkle"));
    EXPECT_EQ(scene->Find("/Room/Gem")->GetComponent<Probe>()->id, 1);  // no name: the prefab's
}

TEST_F(Prefabs, AChildEntryNamedAfterAPrefabChildOverridesItInPlace) {
    SceneLoader loader(resources);
    std::unique_ptr<Scene> scene = loader.Load("PrefabChildren");
    ASSERT_TRUE(scene) << (loader.errors().empty() ? "" : loader.errors()[0]);
    GameObject* gem = scene->Find("/Gem");
    ASSERT_TRUE(gem);
    // The first "Sparkle" overrides the prefab's; a second one with the same name, and an entry
    // naming a prefab of its own, are new children after the inherited ones.
    EXPECT_EQ(ChildNames(*gem), (std::vector<std::string>{"Sparkle", "Shine", "Sparkle", "Shine"}));
    // Two children answer to this name. The checks below need FindChild to give the first, which
    // is the inherited one with the override applied.
    GameObject* sparkle = gem->FindChild("Sparkle");
    EXPECT_EQ(sparkle->transform().localPosition(), glm::vec3(0, 2, 0));
    ASSERT_EQ(sparkle->components().size(), 1u);
    EXPECT_EQ(sparkle->GetComponent<Probe>()->id, 2);  // kept from the prefab
    EXPECT_EQ(sparkle->GetComponent<Probe>()->label, "sparkle");
    EXPECT_EQ(ChildNames(*sparkle), (std::vector<std::string>{"Glint"}));
}

// Writes a chain of prefabs P0 > P1 > ... each holding the next as a child.
void WriteChain(const std::filesystem::path& root, int length) {
    // Nothing here deletes older files, so the caller empties root first; leftovers of a longer
    // chain would otherwise stay beside the new one.
    std::filesystem::create_directories(root / "prefabs");
    std::filesystem::create_directories(root / "scenes");
    for (int i = 0; i < length; ++i) {
        Json prefab = {{"name", "P" + std::to_string(i)}};
        // The last prefab gets no children, which ends the chain. With length 3, P0 holds P1, P1
        // holds P2, and P2 is only a name.
        if (i + 1 < length) prefab["children"] = Json::array({Json{{"prefab", "P" + std::to_string(i + 1)}}});
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a loader opens it.
        std::ofstream(root / "prefabs" / ("P" + std::to_string(i) + ".json")) << prefab.dump();
    }
    std::ofstream(root / "scenes" / "Chain.json") << R"({"objects": [{"prefab": "P0"}]})";
}

// Loads the same scene on both sides of the limit: a chain of exactly the limit must build, and
// one prefab more must fail.
TEST_F(Prefabs, NestingStopsAtTheDepthLimitWithAnError) {
    const std::filesystem::path root =
        std::filesystem::path(testing::TempDir()) / ("assets_prefab_chain_" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    const int limit = SceneBuilder::kPrefabDepthLimit;

    WriteChain(root, limit);
    Resources chainResources(root.string());
    SceneLoader loader(chainResources);
    std::unique_ptr<Scene> scene = loader.Load("Chain");
    ASSERT_TRUE(scene) << (loader.errors().empty() ? "" : loader.errors()[0]);
    // The path is written out for a limit of 8, where P0 to P7 are the eight nested prefabs. It
    // and the message below have to change together with the constant.
    EXPECT_TRUE(scene->Find("/P0/P1/P2/P3/P4/P5/P6/P7"));

    // The same loader and Resources serve both loads, so the second Load has to read the rewritten
    // P7.json, which now has a child, and not reuse what it learned from the first chain.
    std::filesystem::remove_all(root);
    WriteChain(root, limit + 1);
    EXPECT_EQ(loader.Load("Chain"), nullptr);
    // The message names P7.json because that file holds the entry asking for one level too many,
    // while the object path already includes P8, the object that entry would have made.
    ASSERT_EQ(loader.errors().size(), 1u);
    EXPECT_EQ(loader.errors()[0],
              "prefabs/P7.json: /P0/P1/P2/P3/P4/P5/P6/P7/P8: prefab: prefabs nested deeper than " +
                  std::to_string(limit) + " levels at \"P8\"");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace assetstest
