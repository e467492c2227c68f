// An item let go on a use target while the camera is still on its way into the target's view
// lands on it, also when it is the second drag just after the first one glided back: the
// finger lifts where the target is at that moment. The steam-engine room flies slowly into
// the door blocker once the engine's top has its cog, which makes the room move under the
// pointer for seconds.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "levels/level03/DoorBlockerView.h"
#include "levels/level03/MechanismTopView.h"
#include "tests/harness/Gestures.h"
#include "tests/levels/level03/Level3TestSupport.h"

namespace level3test {
namespace {

class InventoryDropAim : public Level3Test {
protected:
    void Give(const std::string& itemType) {
        inventory()->CollectItem(itemType, glm::vec3(0.0f), true, false);
        h->Frames(1);
    }
};

TEST_F(InventoryDropAim, AnItemLetGoOnATargetThatMovesUnderThePointerLandsOnIt) {
    const std::string frontTarget = path::DoorBlocker + "/UseCogTarget";
    struct Case {
        float wait;       // seconds after the top cog
        bool glideFirst;  // a drag onto nothing just before, which glides back
    };
    for (const Case& c : {Case{3.0f, false}, Case{3.5f, false}, Case{2.5f, true}, Case{3.0f, true}}) {
        SCOPED_TRACE(std::to_string(c.wait) + (c.glideFirst ? " s, after a glide back" : " s"));
        EndRun();
        PlayLevel3();
        Give("Cog03");
        Give("Cog03");
        auto* top = Get<game::MechanismTopView>(path::MechanismTop);
        currentLevel()->EnableViewAndSpot(top, true);
        top->OnTrainMechanismActivated();
        EnterSpot("MechanismTopSpot");
        ASSERT_TRUE(Drop("Cog03", path::Top + "/UseCogTarget"));
        h->Wait(c.wait);
        ASSERT_EQ(OpenViewId(), Get<game::DoorBlockerView>(path::DoorBlocker)->id);
        // The room still moves: the target is elsewhere on the screen a tenth of a second on.
        const std::optional<glm::vec2> before = h->ScreenPointOf(frontTarget);
        h->Wait(0.1f);
        const std::optional<glm::vec2> after = h->ScreenPointOf(frontTarget);
        ASSERT_TRUE(before && after);
        ASSERT_GT(glm::distance(*before, *after), 5.0f) << "the camera has already arrived";
        if (c.glideFirst) {
            std::string why;
            const auto used = harness::Gestures::DropItem(*h, "Cog03", {60.0f, 600.0f}, why);
            ASSERT_EQ(used, std::optional<bool>(false)) << why;
        }
        EXPECT_TRUE(Drop("Cog03", frontTarget));
        EXPECT_FALSE(Has("Cog03"));
    }
}

}  // namespace
}  // namespace level3test
