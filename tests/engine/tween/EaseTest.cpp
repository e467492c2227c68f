/*
 * Pins each easing curve to reference values and checks the table that ties eases to their names.
 * EaseNames() drives the clamping and round-trip tests, so a new ease is covered there at once,
 * whereas kCases has to be extended by hand. The coverage test compares the sizes of the two so
 * that neither can grow alone. The last test reads eases from JSON, which needs the registration
 * call first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RegisterTweenComponents.h"

using namespace engine;

namespace {

// One curve and what it must return at each quarter of its run. Only the input is limited to 0 to
// 1: the Back and Elastic curves leave that range on purpose, such as InBack with -0.0877 at t =
// 0.5.
struct EaseCase {
    Ease ease;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values from the closed forms, worked out independently in double precision.
const EaseCase kCases[] = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::InBack, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

TEST(Ease, EveryCurveMatchesItsReferenceValues) {
    for (const EaseCase& c : kCases) {
        for (int i = 0; i < 5; ++i) {
            // Quarters are exact in binary, so t lands precisely on 0.5, where the InOut curves
            // change halves, and on 1.
            const float t = 0.25f * i;
            EXPECT_NEAR(EaseValue(c.ease, t), c.at[i], 2e-6f) << EaseName(c.ease) << " at t = " << t;
        }
    }
}

TEST(Ease, TheTableCoversEveryNamedEase) {
    std::set<Ease> tested;
    // A set ignores repeats; with a plain row count, a duplicated row could hide a missing ease.
    for (const EaseCase& c : kCases) tested.insert(c.ease);
    EXPECT_EQ(tested.size(), EaseNames().size());
    // Linear plus ten families of In, Out and InOut: 1 + 10 * 3. Adding an ease means changing
    // this number as well as the table.
    EXPECT_EQ(EaseNames().size(), 31u);
}

TEST(Ease, ProgressOutsideZeroToOneIsClamped) {
    for (const auto& [name, ease] : EaseNames()) {
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << name;
        // NaN fails every ordered comparison, so a clamp can easily let it through. It has to come
        // out as 0, or it would spread into whatever the tween writes.
        EXPECT_EQ(EaseValue(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << name;
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const auto& [name, ease] : EaseNames()) {
        // An assertion, not an expectation, because the next line dereferences the optional.
        ASSERT_TRUE(EaseByName(name).has_value()) << name;
        EXPECT_EQ(*EaseByName(name), ease);
        EXPECT_EQ(EaseName(ease), name);
    }
    EXPECT_EQ(EaseByName("OutCubic"), Ease::OutCubic);
    EXPECT_EQ(EaseByName("InOutExpo"), Ease::InOutExpo);
    // Lookup is case-sensitive and takes the bare name, without an "Ease" prefix.
    EXPECT_FALSE(EaseByName("outcubic").has_value());
    EXPECT_FALSE(EaseByName("EaseOutCubic").has_value());
    EXPECT_FALSE(EaseByName("").has_value());
}

TEST(Ease, SceneDataReadsEasesByNameOnceRegistered) {
    RegisterTweenComponents();
    LoadContext ctx;
    ctx.file = "scenes/Test.json";
    Ease ease = Ease::Linear;
    EXPECT_TRUE(FieldCodec<Ease>::Read(Json("OutBack"), ease, ctx));
    EXPECT_EQ(ease, Ease::OutBack);
    EXPECT_FALSE(FieldCodec<Ease>::Read(Json("Wobbly"), ease, ctx));
    // Exactly one error after both reads: the good name logged nothing, and the bad one is quoted
    // so that the faulty data can be found.
    ASSERT_EQ(ctx.Errors().size(), 1u);
    EXPECT_NE(ctx.Errors()[0].find("Wobbly"), std::string::npos);
}

}  // namespace
