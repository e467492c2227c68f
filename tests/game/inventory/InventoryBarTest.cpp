// The bar's bookkeeping and its slots: counts, states and fades, the tooltip kept on screen,
// the hint pulse, and what happens when items go at awkward moments.
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventManager.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "frontend/LevelUI.h"
#include "tests/game/inventory/InventoryTestSupport.h"

namespace {

using inventorytest::InventoryTest;
using SlotState = game::Slot::SlotState;

const std::string kCabinet = "/Content/Views/Cabinet";

class InventoryBarTest : public InventoryTest {
protected:
    // Items straight into the bar (as a level script collects them), arrived.
    void Hold(const std::vector<std::string>& types) {
        for (const std::string& type : types)
            ASSERT_NE(bar()->Collect(type, glm::vec3(500.0f, 1200.0f, 0.0f)), nullptr);
        h->Wait(1.5f);
    }
};

TEST(SlotQuantity, ShowsTheCountFromTwoOn) {
    const struct {
        int count;
        const char* text;
    } cases[] = {{-1, ""}, {0, ""}, {1, ""}, {2, "2x"}, {3, "3x"}, {12, "12x"}};
    for (const auto& c : cases) EXPECT_EQ(game::Slot::QuantityText(c.count), c.text) << c.count;
}

TEST(ItemTypes, OnlyPlainNamesAreItemTypes) {
    const struct {
        const char* type;
        bool valid;
    } cases[] = {{"Gear16", true},     {"Handle204", true},       {"", false},     {"none", false},
                 {"../Gear16", false}, {"Level16/Gear16", false}, {"a\\b", false}, {"..", false}};
    for (const auto& c : cases) EXPECT_EQ(game::Inventory::IsValidItemType(c.type), c.valid) << c.type;
    EXPECT_EQ(game::InventoryItem::PicturePath(4, "Handle204"), "images/Level04/Handle204");
    EXPECT_EQ(game::InventoryItem::PicturePath(14, "Ballerina14"), "images/Level14/Ballerina14");
}

TEST_F(InventoryBarTest, AnItemTypeThatCouldLeaveThePictureFolderIsRefused) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    engine::Log::Clear();
    EXPECT_EQ(bar()->Collect("../../Secret", glm::vec3(0.0f)), nullptr);
    bar()->CollectItem("Level16/Gear16", glm::vec3(0.0f), false, false);
    EXPECT_EQ(bar()->Count(), 0);
    EXPECT_TRUE(engine::Log::Contains("refused the item type \"../../Secret\""));
    EXPECT_TRUE(engine::Log::Contains("refused the item type \"Level16/Gear16\""));
    EXPECT_TRUE(events->lines.empty()) << "nothing was collected";
}

TEST_F(InventoryBarTest, NothingDraggedReadsAsNone) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bar()->GetSelectedItemType(), "none");
    EXPECT_EQ(bar()->GetSlotPositionOfType("Gear16"), -1);
    EXPECT_EQ(bar()->GetSlotPositionOfType(""), -1);
    EXPECT_EQ(bar()->FindFirstFreeSlot(), 0);
    bar()->RemoveItemOfType("Gear16");  // not held: nothing happens
    bar()->ActivateItem("Gear16", true);
    EXPECT_TRUE(events->lines.empty());
}

// No slot free for a new type: the item is not lost, the bar grows a place. The row is laid
// out again so that every place stays inside the bar (and so on the screen), evenly spaced
// and narrowed only as far as the bar's width asks; every item can still be dragged away.
TEST_F(InventoryBarTest, AFullBarGrowsAPlaceRatherThanLoseAnItem) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16", "Key16", "Coin16", "Rope16"});
    ASSERT_EQ(bar()->slots.size(), 4u);
    ASSERT_EQ(bar()->FindFirstFreeSlot(), -1);
    const std::vector<glm::vec3> authored = bar()->slotPositions;
    engine::Log::Clear();

    game::InventoryItem* fifth = bar()->Collect("Lamp16", glm::vec3(0.0f));
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(engine::Log::Contains("every slot is taken"));
    ASSERT_EQ(bar()->slots.size(), 5u);
    game::Slot* added = bar()->slots[4].Get();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id, 4);
    EXPECT_EQ(SlotOf("Lamp16"), added);
    EXPECT_EQ(SlotAt(4), added);
    EXPECT_NE(added->quantity.Get(), nullptr) << "the new place is a copy of the others";
    h->Wait(1.5f);
    EXPECT_EQ(fifth->quantity, 1);
    EXPECT_EQ(bar()->Count(), 5);

    // Five places of the fixture's 220 spacing would not fit its 1000-wide bar: 200 apart,
    // centred where the authored row was.
    const float centre = 0.5f * (authored.front().x + authored.back().x);
    const float half = 0.5f * engine::RectTransform::Find(bar()->gameObject())->width();
    for (int place = 0; place < 5; ++place) {
        const game::Slot* slot = SlotAt(place);
        ASSERT_NE(slot, nullptr);
        const glm::vec3 at = slot->transform().localPosition();
        EXPECT_NEAR(at.x, centre + 200.0f * static_cast<float>(place - 2), 0.01f) << place;
        EXPECT_FLOAT_EQ(at.y, authored.front().y) << place;
        const float slotHalf = 0.5f * 200.0f * slot->transform().localScale().x;
        EXPECT_LE(std::fabs(at.x) + slotHalf, half + 0.01f) << "place " << place << " leaves the bar";
    }
    EXPECT_LT(added->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fifth->transform().localScale().x, Item("Gear16")->transform().localScale().x)
        << "every item shrinks with its place";

    // The fifth item is taken from its place by the pointer, as any other.
    const auto onFifth = h->ScreenPointOf(fifth->gameObject().Path() + "/Image");
    ASSERT_TRUE(onFifth.has_value());
    const float width = static_cast<float>(engine::Screen::Current().width());
    EXPECT_GT(onFifth->x, 0.0f);
    EXPECT_LT(onFifth->x, width);
    h->DragAt(*onFifth, glm::vec2(0.0f, 300.0f), 0.3f);
    EXPECT_TRUE(events->Count("inventory Select Lamp16") >= 1 || events->Count("inventory Drop Lamp16") >= 1)
        << "the fifth item was not dragged";
}

// An item's picture fits its slot's square keeping its own shape, whatever the picture's size.
TEST_F(InventoryBarTest, AnItemPictureFitsItsSlotKeepingItsShape) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16"});
    engine::Image* picture = Item("Gear16")->image.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->preserveAspect());
    const glm::vec2 size = picture->rectTransform().size();
    const glm::vec2 slot = engine::RectTransform::Find(SlotOf("Gear16")->gameObject())->size();
    EXPECT_LE(size.x, slot.x);
    EXPECT_LE(size.y, slot.y) << "the picture is no taller than its slot";
    // A tall picture is drawn narrower inside that square, not stretched to it.
    picture->SetNativeSizeHint({64.0f, 192.0f});
    const engine::UiRect drawn = picture->DrawRect(engine::UiRect{{0.0f, 0.0f}, {size.x, size.y}});
    EXPECT_NEAR(drawn.height() / drawn.width(), 3.0f, 0.01f);
    EXPECT_LE(drawn.height(), size.y + 0.01f);
}

TEST_F(InventoryBarTest, ATooltipThatWouldPassTheRightEdgeEndsTenPixelsInside) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16", "Key16", "Coin16", "Rope16"});
    const float width = static_cast<float>(engine::Screen::Current().width());
    struct Case {
        const char* type;
        bool moved;
    };
    for (const Case& c : {Case{"Coin16", false}, Case{"Rope16", true}}) {
        game::Slot* slot = SlotOf(c.type);
        ASSERT_NE(slot, nullptr);
        engine::RectTransform& tooltip = engine::RectTransform::Of(*slot->description.Get());
        const float slotX = engine::RectTransform::Of(slot->gameObject()).position().x;
        slot->Open(false);
        const float right = tooltip.screenRect().max.x;
        if (c.moved) {
            EXPECT_NEAR(right, width - 10.0f, 0.01f) << c.type;
        } else {
            EXPECT_NEAR(tooltip.position().x, slotX, 0.01f) << c.type << " fits and stays over its slot";
            EXPECT_LT(right, width);
        }
    }
}

TEST_F(InventoryBarTest, StateChangesFadeWithTheLastOpenOrCloseTime) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16", "Key16"});
    game::Slot* gear = SlotOf("Gear16");
    game::Slot* key = SlotOf("Key16");

    // An instant close makes the next fades of every slot immediate.
    gear->Close(true);
    EXPECT_EQ(game::Slot::backgroundColorChangeSpeed, 0.0f);
    key->SetState(SlotState::Active);
    h->Frames(1);
    EXPECT_FLOAT_EQ(PlateAlpha(*key), 1.0f);
    // A timed close fades over 0.2 s.
    key->Close(false);
    EXPECT_FLOAT_EQ(game::Slot::backgroundColorChangeSpeed, 0.2f);
    h->Wait(0.1f);
    EXPECT_GT(PlateAlpha(*key), 0.0f);
    EXPECT_LT(PlateAlpha(*key), 1.0f);
    h->Wait(0.15f);
    EXPECT_FLOAT_EQ(PlateAlpha(*key), 0.0f);
    h->Wait(1.0f);
    // Opening widens the plate a sixth of the way each frame, then sets the fade time to 0.4 s.
    EXPECT_FLOAT_EQ(key->backgroundCurrentScale, 0.8f);
    key->Open(false);
    EXPECT_FLOAT_EQ(game::Slot::backgroundColorChangeSpeed, 0.4f);
    h->Frames(1);
    EXPECT_NEAR(key->backgroundCurrentScale, 0.8f + 0.2f / 6.0f, 1e-5f);
    EXPECT_NEAR(key->background->transform().localScale().x, key->backgroundCurrentScale, 1e-6f);
    h->Wait(1.0f);
    EXPECT_FLOAT_EQ(key->backgroundCurrentScale, 1.0f);
    EXPECT_FLOAT_EQ(key->descriptionBackgroundCurrentScale, 1.0f);
    EXPECT_FLOAT_EQ(TooltipAlpha(*key), 1.0f);
}

// One pulse: 0.4 s with the slot lit, 0.4 s back at rest, again and again.
TEST_F(InventoryBarTest, AHintPulseLightsItsSlotHalfOfEachBeat) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16"});
    h->Wait(3.5f);  // the arrival's tooltip has closed
    game::Slot* slot = SlotOf("Gear16");
    game::InventoryItem* gear = Item("Gear16");
    bar()->ActivateItem("Gear16", true);
    EXPECT_TRUE(gear->active);
    const struct {
        float at;
        SlotState state;
    } beats[] = {{0.2f, SlotState::Active},
                 {0.6f, SlotState::Full},
                 {1.0f, SlotState::Active},
                 {1.4f, SlotState::Full}};
    float elapsed = 0.0f;
    for (const auto& beat : beats) {
        h->Wait(beat.at - elapsed);
        elapsed = beat.at;
        EXPECT_EQ(slot->state, beat.state) << "at " << beat.at << " s";
    }
    // Stopped in its zoom-in half the slot stays lit; the picture still shrinks back.
    h->Wait(0.2f);
    bar()->ActivateItem("Gear16", false);
    EXPECT_FALSE(gear->active);
    EXPECT_EQ(slot->state, SlotState::Active);
    h->Wait(0.6f);
    EXPECT_EQ(slot->state, SlotState::Active);
    EXPECT_FLOAT_EQ(gear->image->gameObject().transform().localScale().x, 1.0f);
}

TEST_F(InventoryBarTest, TheDraggedItemDoesNotPulseAndALockedDisplayRefusesDrags) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16"});
    pointer = PictureAt("Gear16");
    PressAt(pointer);
    ASSERT_TRUE(Item("Gear16")->isDragging);
    bar()->ActivateItem("Gear16", true);
    EXPECT_FALSE(Item("Gear16")->active);
    ReleaseAt(pointer);
    h->Wait(1.0f);

    ASSERT_NE(game::LevelUI::instance, nullptr);
    game::LevelUI::instance->locked = true;
    events->Clear();
    PressAt(pointer);
    EXPECT_FALSE(Item("Gear16")->isDragging);
    ReleaseAt(pointer);
    EXPECT_TRUE(events->lines.empty());
    game::LevelUI::instance->locked = false;
}

// A listener of the target takes the item off the bar itself during the use: the drop still
// ends with its event, and nothing is taken twice.
TEST_F(InventoryBarTest, AnItemRemovedDuringItsUseIsNotTakenTwice) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16", "Gear16", "Key16"});
    EnterView("/Content/Room/CabinetSpot");
    struct Remover {
        void OnView(game::EventManager::ViewEventType, game::View*, const game::Payload& data) {
            if (data.Is<std::string>() && data.As<std::string>() == "Gear16")
                game::Inventory::instance->RemoveItemOfType("Gear16");
        }
    } remover;
    auto subscription = game::EventManager::OnViewEvent.Subscribe(&remover, &Remover::OnView);
    game::Slot* gearSlot = SlotOf("Gear16");
    game::Slot* keySlot = SlotOf("Key16");
    events->Clear();
    engine::Log::Clear();

    const auto target = h->ScreenPointOf(kCabinet + "/GearSlotA");
    ASSERT_TRUE(target.has_value());
    EXPECT_TRUE(bar()->DropItem("Gear16", *target));
    // The listener ran during the view's Action; its removal deselected the item.
    EXPECT_EQ(events->lines,
              (std::vector<std::string>{"inventory Select Gear16", "view Action Gear16",
                                        "inventory Deselect Gear16", "inventory Drop Gear16"}));
    EXPECT_FALSE(bar()->HaveItemOfType("Gear16"));
    EXPECT_EQ(gearSlot->state, SlotState::Empty);
    EXPECT_EQ(QuantityText(*gearSlot), "");
    h->Wait(0.5f);
    EXPECT_EQ(SlotAt(0), keySlot);
    EXPECT_EQ(bar()->slotsList.size(), 4u);
    EXPECT_EQ(bar()->slotsList.back().Get(), gearSlot);
    EXPECT_EQ(gearSlot->state, SlotState::Empty);
    EXPECT_FALSE(engine::Log::Contains("Error"));
}

// An item that goes while its pulse, fly-in or glide runs leaves its old slot alone.
TEST_F(InventoryBarTest, AnItemRemovedMidwayLeavesNothingRunning) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16", "Key16"});

    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"pulse", [this] { bar()->ActivateItem("Key16", true); }},
        {"fly-in", [this] { bar()->Collect("Key16", glm::vec3(300.0f, 1500.0f, 0.0f)); }},
        {"glide",
         [this] {
             pointer = PictureAt("Key16");
             PressAt(pointer);
             MoveTo(EmptyScreenPoint(), 3);
             ReleaseAt(EmptyScreenPoint());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!bar()->HaveItemOfType("Key16")) Hold({"Key16"});
        h->Wait(3.5f);
        game::InventoryItem* key = Item("Key16");
        ASSERT_NE(key, nullptr);
        game::Slot* slot = key->slot.Get();
        c.start();
        h->Frames(2);
        events->Clear();
        bar()->RemoveItemOfType("Key16");
        EXPECT_FALSE(engine::Tween::IsTweening(*key)) << "its tweens end with it";
        for (int frame = 0; frame < 90; ++frame) {
            h->Frames(1);
            ASSERT_EQ(slot->state, SlotState::Empty) << "frame " << frame;
        }
        EXPECT_EQ(QuantityText(*slot), "");
        EXPECT_EQ(events->Count("inventory CollectComplete Key16"), 0);
        EXPECT_EQ(events->Count("inventory Drop Key16"), 0);
    }
}

// Only an enabled use target that takes the type uses the item; on anything else it comes back.
TEST_F(InventoryBarTest, ATargetThatIsOffOrTakesOtherTypesSendsTheItemBack) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16", "Key16"});
    EnterView("/Content/Room/CabinetSpot");
    auto* slotA = Get<game::Touchable>(kCabinet + "/GearSlotA");
    const auto at = h->ScreenPointOf(kCabinet + "/GearSlotA");
    ASSERT_TRUE(at.has_value());
    struct Case {
        const char* name;
        const char* type;
        bool enabled;
    };
    for (const Case& c :
         {Case{"a target for other types", "Key16", true}, Case{"a disabled target", "Gear16", false}}) {
        SCOPED_TRACE(c.name);
        slotA->Enable(c.enabled);
        h->Frames(1);
        events->Clear();
        EXPECT_FALSE(bar()->DropItem(c.type, *at));
        ASSERT_TRUE(
            h->RunUntil([&] { return events->Count(std::string("inventory Drop ") + c.type) == 1; }, 3.0f));
        EXPECT_EQ(events->Count(std::string("view Action ") + c.type), 0);
        EXPECT_EQ(Item(c.type)->quantity, 1);
    }
}

TEST_F(InventoryBarTest, ClearEmptiesEverySlot) {
    BootToPlay();
    ASSERT_FALSE(HasFatalFailure());
    Hold({"Gear16", "Key16", "Coin16"});
    bar()->Clear();
    EXPECT_EQ(bar()->Count(), 0);
    for (const auto& slot : bar()->slots) EXPECT_EQ(slot->state, SlotState::Empty);
    h->Wait(0.5f);
    for (size_t p = 0; p < bar()->slotsList.size(); ++p) {
        EXPECT_EQ(bar()->slotsList[p]->position, static_cast<int>(p));
        EXPECT_EQ(bar()->slotsList[p]->transform().localPosition(), bar()->slotPositions[p]);
    }
}

}  // namespace
