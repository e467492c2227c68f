/*
 * Checks how a camera converts between world points, screen pixels, viewport fractions and rays,
 * and which camera counts as the main one. Pixels run from the bottom left of an 800 by 1600
 * screen, and the third component is the depth along the camera's forward axis. Expected values
 * are worked out by hand or by going there and back. The main camera belongs to the current world,
 * and the answer has to follow changes of flags, activity and hierarchy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// The camera stands at the origin and looks along +z until a test calls Place. With this field of
// view, half the visible height equals the depth, and half the width is half the depth.
class CameraTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        object = scene().CreateObject("Camera");
        camera = object->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;  // tan(45) = 1 keeps the expected pixels simple
        camera->nearClipPlane = 0.5f;
        camera->farClipPlane = 100.0f;
    }
    void Place(const glm::vec3& position, const glm::vec3& eulerDegrees) {
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(eulerDegrees);
    }
    GameObject* object = nullptr;
    Camera* camera = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PointsInFrontProjectToTheirPixelsWithYUpFromTheBottom) {
    // Aspect 0.5: at depth d the screen spans x in [-d/2, d/2] and y in [-d, d].
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // The last case in full: at depth 4 the half width is 2 and the half height 4, so x = 400 +
    // 1/2 * 400 = 600 and y = 800 + 1/4 * 800 = 1000.
    const std::vector<Case> cases = {
        {{0, 0, 10}, {400, 800, 10}},    // straight ahead: the centre
        {{2.5f, 0, 5}, {800, 800, 5}},   // right edge
        {{-2.5f, 0, 5}, {0, 800, 5}},    // left edge
        {{0, 5, 5}, {400, 1600, 5}},     // top edge: up is up on screen
        {{0, -2.5f, 5}, {400, 400, 5}},  // halfway down
        {{1, 1, 4}, {600, 1000, 4}},
    };
    for (const Case& c : cases) ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f);
}

TEST_F(CameraTest, ProjectionFollowsTheCameraPose) {
    // Turned 90 degrees about y the camera looks along +x, and its right is -z.
    Place({1, 2, 3}, {0, 90, 0});
    ExpectNear(camera->transform().forward(), {1, 0, 0}, 1e-5f);
    ExpectNear(camera->WorldToScreenPoint({11, 2, 3}), {400, 800, 10}, 1e-2f);
    // From z = 3 to z = -2 is 5 units to the camera's right, which is the half width at depth 10,
    // hence the right edge.
    ExpectNear(camera->WorldToScreenPoint({11, 2, -2}), {800, 800, 10}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({11, 12, 3}), {400, 1600, 10}, 1e-2f);
}

TEST_F(CameraTest, ScreenToWorldAndBackReturnsTheSamePoint) {
    // All three angles are non-zero and differ, so a wrong rotation order or a swapped axis cannot
    // cancel out.
    Place({-3, 4, 2}, {20, -35, 10});
    camera->fieldOfView = 47.0f;
    const std::vector<glm::vec3> screenPoints = {
        {400, 800, 1}, {0, 0, 3.5f}, {800, 1600, 12}, {123, 1456, 0.7f}};
    for (const glm::vec3& s : screenPoints) {
        // The z of the screen point is what makes the way back unique: a pixel alone stands for a
        // whole ray.
        const glm::vec3 world = camera->ScreenToWorldPoint(s);
        ExpectNear(camera->WorldToScreenPoint(world), s, 2e-2f);
    }
    const glm::vec3 world(1.5f, -2, 9);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
}

TEST_F(CameraTest, DepthIsDistanceAlongTheForwardAxisNotAlongTheRay) {
    // A point at the screen corner lies farther than its depth along the ray.
    const glm::vec3 corner = camera->ScreenToWorldPoint(800, 1600, 4);
    // At depth 4 the half width is 2 and the half height 4. The corner is sqrt(4 + 16 + 16) = 6
    // units from the camera, yet its depth stays 4.
    ExpectNear(corner, {2, 4, 4}, 1e-4f);
    EXPECT_NEAR(camera->WorldToScreenPoint(corner).z, 4.0f, 1e-5f);
}

TEST_F(CameraTest, RayThroughTheCentreIsTheForwardFromTheNearPlane) {
    Place({5, 1, -2}, {30, 60, 0});
    const Ray ray = camera->ScreenPointToRay(400, 800);
    ExpectNear(ray.direction, camera->transform().forward(), 1e-5f);
    // The ray starts on the near plane, 0.5 ahead of the camera, so distances along it are not
    // distances from the camera.
    ExpectNear(ray.origin, glm::vec3(5, 1, -2) + camera->transform().forward() * 0.5f, 1e-5f);
}

TEST_F(CameraTest, RayThroughAProjectedPointPassesThroughThePoint) {
    Place({0, 3, -8}, {15, 10, 0});
    const glm::vec3 target(1.2f, 0.5f, 2.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(target);
    const Ray ray = camera->ScreenPointToRay(screen.x, screen.y);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // With a unit direction this dot product is the distance along the ray to the point nearest
    // the target. Positive means ahead of the origin, and what remains between the two points is
    // how far the ray misses.
    const float along = glm::dot(target - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_LT(glm::length(ray.GetPoint(along) - target), 1e-3f);
}

TEST_F(CameraTest, ViewportIsTheScreenPointOverTheScreenSize) {
    Place({0, 0, 0}, {0, 10, 0});
    for (const glm::vec3 world : {glm::vec3(0.3f, 0.2f, 4), glm::vec3(-1, 2, 7), glm::vec3(2, -1, 3)}) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Only x and y become fractions of the screen; z remains the depth in world units.
        ExpectNear(camera->WorldToViewportPoint(world), {screen.x / Width, screen.y / Height, screen.z},
                   1e-5f);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
    }
}

TEST_F(CameraTest, PointsBehindTheCameraMirrorThroughTheCentreWithNegativeDepth) {
    Place({0, 0, 0}, {0, 0, 0});
    const glm::vec3 front = camera->WorldToScreenPoint({1, 2, 5});
    // Dividing by a negative depth flips both offsets from the centre: the front point lands at
    // (560, 1120), this one at (240, 480). Both are on the screen, so a caller has to look at the
    // sign of z before using the pixel.
    const glm::vec3 behind = camera->WorldToScreenPoint({1, 2, -5});
    EXPECT_NEAR(behind.z, -5.0f, 1e-5f);
    EXPECT_NEAR(behind.x - 400, -(front.x - 400), 1e-2f);
    EXPECT_NEAR(behind.y - 800, -(front.y - 800), 1e-2f);
    // In the camera's own plane the result stays finite and counts as behind.
    const glm::vec3 beside = camera->WorldToScreenPoint({1, 0, 0});
    // The depth is 0 here, and a plain division by it would give infinity or NaN.
    EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
    EXPECT_LE(beside.z, 0.0f);
}

TEST_F(CameraTest, MatricesAreTheLeftHandedViewAndProjection) {
    Place({1, 2, 3}, {10, 20, 30});
    const glm::vec4 eye = camera->ViewMatrix() * glm::vec4(1, 2, 3, 1);
    ExpectNear(glm::vec3(eye), {0, 0, 0}, 1e-5f);
    const glm::vec4 ahead =
        camera->ViewMatrix() * glm::vec4(glm::vec3(1, 2, 3) + camera->transform().forward() * 2.0f, 1);
    // A point two units ahead gets z = +2 in view space; a right-handed view would give -2.
    ExpectNear(glm::vec3(ahead), {0, 0, 2}, 1e-5f);
    // The aspect is width over height: 800 / 1600 = 0.5.
    const glm::mat4 expected = PerspectiveLH(90.0f, 0.5f, 0.5f, 100.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(camera->ProjectionMatrix()[c][r], expected[c][r], 1e-6f);
}

TEST_F(CameraTest, AspectFollowsTheRenderSizeOfTheScreen) {
    EXPECT_EQ(camera->pixelWidth(), Width);
    screen.SetRenderScale(0.75f);
    // The render scale shrinks the pixel space itself, 800 * 0.75 = 600, so projected points move
    // with it and the centre becomes (300, 600).
    EXPECT_EQ(camera->pixelWidth(), 600);
    EXPECT_EQ(camera->pixelHeight(), 1200);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {300, 600, 10}, 1e-3f);
    // Sizes no projection can use are refused.
    screen.SetSize(0, 100);
    screen.SetRenderScale(-1.0f);
    // Both refused calls leave the earlier size and scale in force, so the width is still 600.
    EXPECT_EQ(camera->pixelWidth(), 600);
    EXPECT_TRUE(Log::Contains("ignored size"));
}

TEST(Screen, WithoutAScreenServiceTheDefaultPortraitPhoneSizeApplies) {
    World world;
    // No screen is added to this world, so Screen::Current() has to fall back to a default instead
    // of failing.
    world.MakeCurrent();
    EXPECT_EQ(Screen::Current().width(), Screen::DefaultWidth);
    EXPECT_EQ(Screen::Current().height(), Screen::DefaultHeight);
    EXPECT_EQ(Screen::Current().width(), 1125);
    EXPECT_EQ(Screen::Current().height(), 2436);
}

// ---- main camera -----------------------------------------------------------------------

class MainCameraTest : public test::RenderFixture {
protected:
    Camera* Add(const char* name, bool flagged, const char* tag = "") {
        GameObject* object = scene().CreateObject(name);
        object->tag = tag;
        auto* camera = object->AddComponent<Camera>();
        // Set after the component was added, so Camera::main() cannot rely on the flag's value at
        // the moment of adding.
        camera->isMain = flagged;
        return camera;
    }
};

TEST_F(MainCameraTest, IsTheFirstEnabledCameraFlaggedOrTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Add("Pose", false);
    EXPECT_EQ(Camera::main(), nullptr);  // an ordinary camera is no main camera
    Camera* tagged = Add("Tagged", false, Camera::MainCameraTag);
    Camera* flagged = Add("Flagged", true);
    // Tag and flag count the same; the tagged camera wins because it comes first in the scene.
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), flagged);
    tagged->SetEnabled(true);
    // The camera itself is enabled again here; its inactive object is enough to rule it out.
    tagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), flagged);
    flagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(MainCameraTest, FollowsCamerasThatGoAwayOrMoveInTheHierarchy) {
    Camera* first = Add("First", true);
    Camera* second = Add("Second", true);
    EXPECT_EQ(Camera::main(), first);
    // No camera is added or removed, only the sibling order changes, and the answer must change
    // with it: creation order does not decide.
    second->transform().SetSiblingIndex(0);
    EXPECT_EQ(Camera::main(), second);
    // A parent's camera comes before the cameras of its children.
    first->transform().SetParent(&second->transform(), false);
    EXPECT_EQ(Camera::main(), second);
    // Destroys the camera component alone. Its object stays, and with it the first camera, which
    // is now its child.
    second->gameObject().Destroy(second);
    // Destruction is deferred, so the result is checked after the flush.
    world.FlushDestroyed();
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().Destroy();
    world.FlushDestroyed();
    EXPECT_EQ(Camera::main(), nullptr);
    // A camera of another world never counts here.
    {
        World other;
        other.MakeCurrent();
        other.scenes.InstallScene(std::make_unique<Scene>("Other"));
        other.scenes.activeScene()->CreateObject("Elsewhere")->AddComponent<Camera>()->isMain = true;
        world.MakeCurrent();
        EXPECT_EQ(Camera::main(), nullptr);
        other.MakeCurrent();
    }
    // The other world was current when the block ended and destroyed it, so the fixture's world
    // has to be made current again.
    world.MakeCurrent();
}

TEST_F(MainCameraTest, APersistentMainCameraComesBeforeTheScenesAndOneUnderAnInactiveParentIsSkipped) {
    Camera* inScene = Add("Room", true);
    GameObject* rig = scene().CreateObject("Rig");
    GameObject* hidden = scene().CreateObject("Hidden", rig);
    // Only the parent is switched off. The hidden object keeps its own active state, so checking
    // that alone would wrongly accept its camera.
    rig->SetActive(false);
    hidden->AddComponent<Camera>()->isMain = true;
    EXPECT_EQ(Camera::main(), inScene);
    Camera* kept = Add("Kept", true);
    world.scenes.MarkPersistent(&kept->gameObject());
    // Created after the room's camera, so by scene order it would lose; being persistent puts it
    // first.
    EXPECT_EQ(Camera::main(), kept);
}

}  // namespace
