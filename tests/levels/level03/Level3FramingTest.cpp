// Every close-up of the steam-engine room shows what can be tapped in it, at the three screen
// shapes the game is played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet (the engine
// lifted, as it is when its top is reached).
#include "engine/scene/GameObject.h"
#include "levels/level03/WheelsLeverView.h"
#include "tests/harness/FramingCheck.h"
#include "tests/levels/level03/Level3TestSupport.h"

namespace level3test {
namespace {

using Level3Framing = harness::FramingTest<Level3Test>;

TEST_P(Level3Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel3();
    if (HasFatalFailure()) return;
    // The engine stands lifted, as it is when its top can be reached.
    engine::GameObject* engineBody = Find(path::EngineBody);
    ASSERT_NE(engineBody, nullptr);
    const glm::vec3 rest = engineBody->transform().localPosition();
    engineBody->transform().SetLocalPosition({rest.x, game::WheelsLeverView::LiftedHeight, rest.z});
    EXPECT_GT(CheckEveryView({}).checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level3Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
}  // namespace level3test
