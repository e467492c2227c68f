/*
 * Copies authored objects with Instantiate and checks where a copy lands, what its references
 * point to and when its components wake. SetUp loads the Templates scene through a SceneLoader
 * plugged into the world's scene manager, then finds the Stand, a template that is inactive as
 * authored. The tests copy it under a parent or to a pose at the root of the active scene, and
 * read the results from the counters and references in Probe. Copying works from authored data, so
 * an object made in code is refused as a template and left out as a child.
 */
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneLoader.h"
#include "tests/engine/assets/AssetsTestSupport.h"

using namespace engine;

namespace assetstest {
namespace {

class Instantiating : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // The loader must be in place before LoadSceneNow can use it. The base SetUp has by then
        // registered the component types.
        world.scenes.SetLoader(loader.AsSceneManagerLoader());
        ASSERT_TRUE(world.scenes.LoadSceneNow("Templates"));
        scene = world.scenes.activeScene();
        stand = scene->Find("/Templates/Stand");
        // A fatal failure in SetUp keeps the test body from running, so the tests use scene and
        // stand without checking them again.
        ASSERT_TRUE(stand);
    }
    // resources belongs to the base class, so it is constructed before the loader and destroyed
    // after it.
    SceneLoader loader{resources};
    Scene* scene = nullptr;
    GameObject* stand = nullptr;
};

TEST_F(Instantiating, ReferencesIntoTheTemplatePointIntoTheCopyAndOthersStay) {
    GameObject* copies = scene->Find("/Copies");
    GameObject* copy = Instantiate(*stand, copies);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, stand);
    EXPECT_EQ(copy->parent(), copies);
    EXPECT_EQ(copy->Path(), "/Copies/Stand");
    GameObject* copyBase = copy->FindChild("Base");
    GameObject* copyKnob = copy->Find("Base/Knob");
    ASSERT_TRUE(copyKnob);

    // What counts is where a reference leads, not how its path is written. listeners[0] is the
    // absolute path of the template's Knob and still lands on the copy's Knob, while the relative
    // path to Other leads outside Stand and keeps naming the original.
    Probe* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->target.Get(), copyBase);                               // relative, inside
    EXPECT_EQ(probe->listeners[0].Get(), copyKnob);                         // absolute, inside
    EXPECT_EQ(probe->listeners[1].Get(), scene->Find("/Level"));            // absolute, outside
    EXPECT_EQ(probe->listeners[2].Get(), scene->Find("/Templates/Other"));  // relative, outside
    EXPECT_EQ(probe->buddy.Get(), copyKnob->GetComponent<Probe>());         // a component inside
    EXPECT_EQ(copyKnob->GetComponent<Probe>()->target.Get(), copy);         // back to the copy's root
    EXPECT_EQ(stand->GetComponent<Probe>()->target.Get(), stand->FindChild("Base"));  // template untouched
    EXPECT_EQ(probe->loadedCalls, 1);
}

TEST_F(Instantiating, TheCopyStartsItsLifeCycleWhenActiveUnderALiveParent) {
    GameObject* copy = Instantiate(*stand, scene->Find("/Copies"));
    ASSERT_TRUE(copy);
    Probe* probe = copy->GetComponent<Probe>();
    EXPECT_FALSE(copy->activeSelf());  // as authored: the template is hidden
    EXPECT_EQ(probe->awakeCalls, 0);
    // Activating the root wakes the whole branch, down to the Knob two levels below.
    copy->SetActive(true);
    EXPECT_EQ(probe->awakeCalls, 1);
    EXPECT_EQ(copy->Find("Base/Knob")->GetComponent<Probe>()->awakeCalls, 1);

    // A copy of an active object wakes at once.
    GameObject* second = Instantiate(*copy->FindChild("Base"), scene->Find("/Copies"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->FindChild("Knob")->GetComponent<Probe>()->awakeCalls, 1);
}

TEST_F(Instantiating, APlacedCopyGoesToTheActiveSceneAtThatPose) {
    const glm::quat turn = EulerDegreesToQuat({0, 90, 0});
    GameObject* copy = Instantiate(*stand, glm::vec3(5, 0, -1), turn);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->scene(), scene);
    EXPECT_EQ(scene->roots().back().get(), copy);
    EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(5, 0, -1)), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped: 1 or -1 both mean equal.
    EXPECT_NEAR(std::abs(glm::dot(copy->transform().rotation(), turn)), 1.0f, 1e-5f);

    // With a parent given, the position still has to come out as the one passed in, not as an
    // offset from that parent.
    GameObject* under = Instantiate(*stand, glm::vec3(5, 0, -1), turn, scene->Find("/Templates"));
    ASSERT_TRUE(under);
    EXPECT_NEAR(glm::distance(under->transform().position(), glm::vec3(5, 0, -1)), 0.0f, 1e-5f);
}

TEST_F(Instantiating, FollowsTheTemplatesLiveChildrenButNotOnesMadeInCode) {
    // This child has no authored data behind it, so the copy ends up with Base alone although the
    // Stand now has this child too.
    scene->CreateObject("MadeInCode", stand);
    GameObject* copy = Instantiate(*stand, scene->Find("/Copies"));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(copy->children()[0]->name(), "Base");
    // A copy can itself be a template; its paths are read from where it stands, so "../Other"
    // names nothing next to the first copy: that reference stays empty, with a warning.
    GameObject* copyOfCopy = Instantiate(*copy, scene->Find("/Copies"));
    ASSERT_TRUE(copyOfCopy);
    Probe* probe = copyOfCopy->GetComponent<Probe>();
    EXPECT_EQ(probe->target.Get(), copyOfCopy->FindChild("Base"));
    EXPECT_EQ(probe->listeners[2].Get(), nullptr);
    EXPECT_TRUE(Log::Contains(
        "copy of /Copies/Stand: /Copies/Stand: Probe.listeners: dangling reference \"../Other\""));
}

TEST_F(Instantiating, AnObjectWithoutAuthoredDataIsRefused) {
    GameObject* madeInCode = scene->CreateObject("MadeInCode");
    // The refusal is a null result with a log line, not an empty copy.
    EXPECT_EQ(Instantiate(*madeInCode, scene->Find("/Copies")), nullptr);
    EXPECT_TRUE(Log::Contains("/MadeInCode was not loaded from authored data"));
}

}  // namespace
}  // namespace assetstest
