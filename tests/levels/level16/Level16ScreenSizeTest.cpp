// The first room played on a large phone and on a tablet as on the phone it was laid out for:
// the same look-around turns the room as far (so the tutorial's look toward the machine is
// done and the machine's spot can be tapped), and the whole road through the room is played.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "framework/GameCamera.h"
#include "levels/level16/Tutorial.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using game::Tutorial;

struct Size {
    const char* name;
    glm::ivec2 pixels;
};
void PrintTo(const Size& size, std::ostream* out) {
    *out << size.name << " " << size.pixels.x << "x" << size.pixels.y;
}

class Level16ScreenSize : public Level16Test, public ::testing::WithParamInterface<Size> {
protected:
    float TargetYaw() const { return rig()->RigAnimation().final.lookOffset.yaw_rad * 57.29578f; }
    // The look-around the walkthrough makes at step 4: five short swipes to the right.
    void LookTowardTheMachine() {
        for (int i = 0; i < 5; ++i) h->Swipe({60.0f, 0.0f}, 0.05f);
        Wait(0.8f);
    }
};

TEST_P(Level16ScreenSize, TheLookAroundTurnsTheRoomAsFarAsOnTheReferencePhone) {
    // On the phone the room was laid out for.
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    ASSERT_EQ(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK);
    LookTowardTheMachine();
    const float referenceYaw = TargetYaw();
    EXPECT_NE(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK);

    screenSize = GetParam().pixels;
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    ASSERT_EQ(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK);
    LookTowardTheMachine();
    EXPECT_NEAR(TargetYaw(), referenceYaw, 0.5f);
    EXPECT_NE(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK);
    const auto point = h->ScreenPointOf(path::Spot("MachineSpot"));
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(h->ReachProblem(path::Spot("MachineSpot"), *point), std::nullopt);
}

TEST_P(Level16ScreenSize, TheRoomIsPlayedToTheEnd) {
    screenSize = GetParam().pixels;
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Level16ScreenSize,
                         ::testing::Values(Size{"LargePhone", {1242, 2208}}, Size{"Tablet", {1536, 2048}},
                                           Size{"UltraPhone", {1440, 2560}}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace level16test
