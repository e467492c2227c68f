// The road of one drop, end to end on the fixture workshop: pickups fly into the bar and stack,
// the tooltip names the item, the picture is dragged out onto a use target or glides back.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/View.h"
#include "tests/game/inventory/InventoryTestSupport.h"

namespace {

using inventorytest::InventoryTest;
using SlotState = game::Slot::SlotState;

const std::string kDesk = "/Content/Views/Desk";
const std::string kCabinet = "/Content/Views/Cabinet";

class InventoryRoadTest : public InventoryTest {
protected:
    double Now() const { return h->world().time.time; }

    // Gear, gear and key from the desk, all arrived; back in the room.
    void CollectFromTheDesk() {
        EnterView("/Content/Room/DeskSpot");
        Tap(kDesk + "/GearA");
        Tap(kDesk + "/GearB");
        Tap(kDesk + "/Key");
        h->Wait(1.5f);
        LeaveView();
    }

    glm::vec2 ScreenOf(const std::string& path) const {
        const auto p = h->ScreenPointOf(path);
        EXPECT_TRUE(p.has_value()) << path << " is not on the screen";
        return p.value_or(glm::vec2(0.0f));
    }

    // A full drag of an item's picture to a screen point, past the tap distance on the way.
    void DragTo(const std::string& type, glm::vec2 to) {
        pointer = PictureAt(type);
        PressAt(pointer);
        MoveTo(to);
        ReleaseAt(to);
    }
};

TEST_F(InventoryRoadTest, APickupFliesInStacksAndShowsItsName) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    EnterView("/Content/Room/DeskSpot");

    Tap(kDesk + "/GearA");
    game::InventoryItem* gear = Item("Gear16");
    ASSERT_NE(gear, nullptr);
    const double tapped = Now();
    EXPECT_EQ(events->lines, std::vector<std::string>{"inventory Collect Gear16"});
    EXPECT_EQ(gear->quantity, 0);
    EXPECT_FALSE(gear->canDrag) << "an arriving item cannot be dragged";
    EXPECT_NE(gear->gameObject().FindChild("FlyIn"), nullptr) << "a copy of the picture flies in";

    ASSERT_TRUE(h->RunUntil([&] { return events->Count("inventory CollectComplete Gear16") == 1; }, 3.0f));
    EXPECT_NEAR(Now() - tapped, 1.2, 0.05) << "0.6 s of growing and waiting, 0.6 s of flight";
    EXPECT_EQ(gear->quantity, 1);
    EXPECT_TRUE(gear->canDrag);
    EXPECT_EQ(gear->gameObject().FindChild("FlyIn"), nullptr);
    game::Slot* slot = SlotOf("Gear16");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(SlotAt(0), slot);
    EXPECT_EQ(QuantityText(*slot), "") << "a single item shows no count";
    EXPECT_EQ(TooltipText(*slot), "Brass gear");
    EXPECT_EQ(slot->state, SlotState::Open);
    h->Wait(1.0f);
    EXPECT_FLOAT_EQ(TooltipAlpha(*slot), 1.0f);
    // The tooltip stays for Settings.TOOLTIP_STAY (3 s), then fades.
    h->Wait(2.2f);
    EXPECT_EQ(slot->state, SlotState::Full);
    h->Wait(0.5f);
    EXPECT_FLOAT_EQ(TooltipAlpha(*slot), 0.0f);

    Tap(kDesk + "/GearB");
    EXPECT_EQ(Item("Gear16"), gear) << "a second gear joins the stack";
    EXPECT_EQ(bar()->Count(), 1);
    h->Wait(1.3f);
    EXPECT_EQ(gear->quantity, 2);
    EXPECT_EQ(QuantityText(*slot), "2x");
    EXPECT_EQ(slot->state, SlotState::Open) << "the stack's tooltip opens again";

    Tap(kDesk + "/Key");
    h->Wait(1.3f);
    EXPECT_EQ(SlotAt(1), SlotOf("Key16"));
    EXPECT_EQ(TooltipText(*SlotOf("Key16")), "Small key");
    EXPECT_EQ(slot->state, SlotState::Full) << "the new arrival closes the other tooltips";
    // The gear has its picture; the key has none, and a flat placeholder stands in.
    EXPECT_EQ(gear->image->sprite(), "images/Level16/Gear16");
    EXPECT_EQ(Item("Key16")->image->sprite(), "");
    EXPECT_EQ(Item("Key16")->image->color(), game::InventoryItem::PlaceholderColor);
}

TEST_F(InventoryRoadTest, ADropOnAnAcceptingTargetUsesOneAndTheItemsBehindSlideUp) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    CollectFromTheDesk();
    EnterView("/Content/Room/CabinetSpot");
    ASSERT_EQ(level()->currentView.Get(), Get<game::View>(kCabinet));
    events->Clear();

    game::Slot* gearSlot = SlotOf("Gear16");
    game::Slot* keySlot = SlotOf("Key16");
    ASSERT_NE(gearSlot, nullptr);
    ASSERT_NE(keySlot, nullptr);

    // Picked up: selected, and the tooltip opens while the pointer stays near.
    pointer = PictureAt("Gear16");
    PressAt(pointer);
    EXPECT_EQ(events->lines, std::vector<std::string>{"inventory Select Gear16"});
    EXPECT_EQ(bar()->GetSelectedItemType(), "Gear16");
    EXPECT_EQ(gearSlot->state, SlotState::Open);
    MoveTo(pointer + glm::vec2(0.0f, 40.0f), 4);
    EXPECT_EQ(gearSlot->state, SlotState::Open);
    // Beyond 60 pixels the tooltip closes.
    const glm::vec2 slotA = ScreenOf(kCabinet + "/GearSlotA");
    MoveTo(slotA);
    EXPECT_EQ(gearSlot->state, SlotState::Full);
    ReleaseAt(slotA);

    EXPECT_EQ(events->lines, (std::vector<std::string>{"inventory Select Gear16", "view Action Gear16",
                                                       "inventory Drop Gear16"}));
    EXPECT_EQ(events->selectedDuringViewEvents, std::vector<std::string>{"Gear16"})
        << "the target's listeners read the dropped type";
    EXPECT_EQ(bar()->GetSelectedItemType(), "none");
    EXPECT_EQ(Item("Gear16")->quantity, 1);
    EXPECT_EQ(QuantityText(*gearSlot), "");

    // The last gear: the key moves up a place, the freed slot goes to the end.
    h->Wait(0.5f);
    events->Clear();
    DragTo("Gear16", ScreenOf(kCabinet + "/GearSlotB"));
    EXPECT_EQ(
        events->About("Gear16"),
        (std::vector<std::string>{"inventory Select Gear16", "view Action Gear16", "inventory Drop Gear16"}));
    EXPECT_FALSE(bar()->HaveItemOfType("Gear16"));
    EXPECT_EQ(gearSlot->state, SlotState::Empty);
    EXPECT_EQ(SlotAt(0), keySlot);
    EXPECT_EQ(bar()->slotsList.back().Get(), gearSlot);
    const glm::vec3 place0 = bar()->slotPositions[0];
    const glm::vec3 place1 = bar()->slotPositions[1];
    h->Wait(0.15f);
    const float halfway = keySlot->transform().localPosition().x;
    EXPECT_LT(halfway, place1.x);
    EXPECT_GT(halfway, place0.x);
    EXPECT_EQ(Item("Key16")->transform().localPosition(), keySlot->transform().localPosition())
        << "the item travels with its slot";
    h->Wait(0.2f);
    EXPECT_EQ(keySlot->transform().localPosition(), place0) << "the slide takes 0.3 s";
    EXPECT_EQ(Item("Key16")->transform().localPosition(), place0);
    EXPECT_TRUE(Get<game::Puzzle>(kCabinet)->isComplete);

    // A new type takes the first free place, behind the key.
    ASSERT_NE(bar()->Collect("Coin16", glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(SlotOf("Coin16"), SlotAt(1));
}

TEST_F(InventoryRoadTest, ADropOnNothingGlidesBackInTimeForItsDistance) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    CollectFromTheDesk();
    events->Clear();

    game::InventoryItem* key = Item("Key16");
    ASSERT_NE(key, nullptr);
    const glm::vec2 to = EmptyScreenPoint();
    pointer = PictureAt("Key16");
    PressAt(pointer);
    MoveTo(to);
    ReleaseAt(to);
    const double released = Now();
    const float distance =
        glm::distance(to, glm::vec2(engine::RectTransform::Of(key->gameObject()).position()));
    EXPECT_EQ(events->lines, std::vector<std::string>{"inventory Select Key16"})
        << "the drop ends after the glide";
    EXPECT_FALSE(key->canDrag) << "a returning picture cannot be picked up";
    EXPECT_EQ(bar()->GetSelectedItemType(), "none");

    ASSERT_TRUE(h->RunUntil([&] { return events->Count("inventory Drop Key16") == 1; }, 3.0f));
    EXPECT_NEAR(Now() - released, distance / 1000.0f * 0.8f, 2.0 / 60.0);
    EXPECT_EQ(events->lines, (std::vector<std::string>{"inventory Select Key16", "inventory Drop Key16"}))
        << "no target acted";
    EXPECT_TRUE(key->canDrag);
    EXPECT_FALSE(key->lastDropUsed);
    EXPECT_EQ(key->quantity, 1);
    EXPECT_EQ(SlotOf("Key16")->state, SlotState::Full);
    EXPECT_FALSE(key->dragImage->enabled());
}

// A tap on an item shows its name. It must not spend the item on an accepting target that
// happens to lie behind the bar, though the ray through the pointer would reach it.
TEST_F(InventoryRoadTest, ATapOnAnItemShowsItsNameAndSpendsNothingBehindTheBar) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    CollectFromTheDesk();
    EnterView("/Content/Room/CabinetSpot");
    h->Wait(3.5f);  // every tooltip has closed
    events->Clear();

    // Put an accepting target right behind the gear's picture.
    const glm::vec2 picture = PictureAt("Gear16");
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* slotA = Find(kCabinet + "/GearSlotA");
    const float depth = camera->WorldToScreenPoint(slotA->transform().position()).z;
    slotA->transform().SetPosition(camera->ScreenToWorldPoint(picture.x, picture.y, depth));
    h->Frames(2);
    const engine::Ray ray = camera->ScreenPointToRay(picture);
    const auto hit = engine::PhysicsWorld::Current()->Raycast(ray.origin, ray.direction, 100.0f);
    ASSERT_TRUE(hit && hit->gameObject == slotA) << "the target lies behind the bar item";

    pointer = picture;
    PressAt(picture);
    ReleaseAt(picture);
    EXPECT_EQ(events->lines, (std::vector<std::string>{"inventory Select Gear16", "inventory Drop Gear16"}));
    EXPECT_EQ(Item("Gear16")->quantity, 2);
    game::Slot* slot = SlotOf("Gear16");
    EXPECT_EQ(slot->state, SlotState::Open) << "a tap shows the tooltip";
    h->Wait(2.9f);
    EXPECT_EQ(slot->state, SlotState::Open);
    h->Wait(0.2f);
    EXPECT_EQ(slot->state, SlotState::Full) << "for the tooltip time";
}

}  // namespace
