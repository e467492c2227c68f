/*
 * Gives the inventory tests a booted game, a log of its events and readers of the bar. SetUp and
 * TearDown bring the static state to the same starting values, so one test cannot leak into the
 * next. BootToPlay has to run before the other helpers, because it creates the harness and the
 * event log they use. After that, taps and drags go in through the harness and run at least a
 * frame, and the readers look the bar up afresh through its static instance. A reader that finds
 * nothing returns null or a marker value instead of failing the test.
 */
#include "tests/game/inventory/InventoryTestSupport.h"

#include <algorithm>
#include <filesystem>

#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/Game.h"
#include "core/Language.h"
#include "core/LevelContext.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameCamera.h"
#include "framework/Hints.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/View.h"
#include "frontend/UIManager.h"
#include "tools/play/InventorySteps.h"

namespace fs = std::filesystem;
using game::EventManager;

namespace inventorytest {

namespace {
const char* InventoryTypeName(EventManager::InventoryEventType type) {
    switch (type) {
        case EventManager::InventoryEventType::Collect:
            return "Collect";
        case EventManager::InventoryEventType::CollectComplete:
            return "CollectComplete";
        case EventManager::InventoryEventType::Select:
            return "Select";
        case EventManager::InventoryEventType::Deselect:
            return "Deselect";
        case EventManager::InventoryEventType::Drop:
            return "Drop";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new one is added.
    return "?";
}
}  // namespace

// Both subscriptions are held as members, so the log must live as long as its events are wanted.
EventLog::EventLog() {
    inventory = EventManager::OnInventoryEvent.Subscribe(this, &EventLog::OnInventory);
    view = EventManager::OnViewEvent.Subscribe(this, &EventLog::OnView);
}

void EventLog::OnInventory(EventManager::InventoryEventType type, game::InventoryItem* item) {
    // A null item is logged as "none", as in "inventory Deselect none".
    lines.push_back(std::string("inventory ") + InventoryTypeName(type) + " " + (item ? item->type : "none"));
}

void EventLog::OnView(EventManager::ViewEventType type, game::View*, const game::Payload& data) {
    // A payload that is not a string leaves the text empty, so the line then ends in a space, as
    // in "view Complete ".
    const std::string text = data.Is<std::string>() ? data.As<std::string>() : std::string();
    lines.push_back(std::string("view ") +
                    (type == EventManager::ViewEventType::Action ? "Action" : "Complete") + " " + text);
    // Filled by view events alone: entry i belongs to the i-th view line, not to lines[i].
    selectedDuringViewEvents.push_back(
        game::Inventory::instance ? game::Inventory::instance->GetSelectedItemType() : "no bar");
}

// Matches by the end of the line. "inventory Select Gear16" has 23 characters and "Gear16" has 6,
// so the comparison starts at 17. A longer type with the same ending matches too, and an empty
// type matches every line.
std::vector<std::string> EventLog::About(const std::string& itemType) const {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.size() >= itemType.size() &&
            line.compare(line.size() - itemType.size(), itemType.size(), itemType) == 0)
            out.push_back(line);
    return out;
}

int EventLog::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void ResetGameState() {
    EventManager::Clear();
    game::Model::Reset();
    game::SaveLoad::Reset();
    game::Language::Reset();
    game::ScreenManager::Reset();
    game::Quality::Reset();
    game::AchievementsManager::Reset();
    game::Hints::Reset();
    game::Notifications::reminderSent = false;
    game::AR::isSupported = false;
    game::UIManager::leaveLevelView = nullptr;
    game::LevelContext::SetCurrent(nullptr);
    game::GameCamera::deltaScale = 1.0f;
}

void InventoryTest::SetUp() { ResetGameState(); }

void InventoryTest::TearDown() {
    // The log and then the harness are destroyed before the statics are reset, so neither outlives
    // the state it worked on.
    events.reset();
    h.reset();
    ResetGameState();
}

// A failed ASSERT returns from this function only; the calling test goes on unless it checks for
// the failure.
void InventoryTest::BootToPlay() {
    harness::HarnessOptions options;
    options.assetRoot = (fs::path(HALVIK_TEST_DIR) / "fixtures" / "inventory").string();
    h = std::make_unique<harness::Harness>(std::move(options));
    // Done before the scene loads, so the inventory components are registered by the time its
    // objects are created.
    game::RegisterInventoryPlayComponents();
    events = std::make_unique<EventLog>();
    ASSERT_TRUE(h->LoadScene("Start")) << "the start-up scene did not load";
    ASSERT_TRUE(h->RunUntil([] { return game::Main::instance && game::Main::instance->onMainScene; }, 20.0f))
        << "the title scene never opened";
    ASSERT_NE(game::Game::instance, nullptr);
    game::Game::instance->GotoLevel(16);
    ASSERT_TRUE(
        h->RunUntil([this] { return level() && level()->state == game::Level::LevelState::Play; }, 20.0f))
        << "the fixture level never started to play";
    h->Wait(8.0f);
    // Drops what the boot and the fly-in logged, so a test counts only its own events.
    events->Clear();
}

game::Level* InventoryTest::level() const { return game::Level::instance; }
game::Inventory* InventoryTest::bar() const { return game::Inventory::instance; }

game::InventoryItem* InventoryTest::Item(const std::string& type) const {
    return bar() ? bar()->GetItemOfType(type) : nullptr;
}

game::Slot* InventoryTest::SlotOf(const std::string& type) const {
    game::InventoryItem* item = Item(type);
    return item ? item->slot.Get() : nullptr;
}

game::Slot* InventoryTest::SlotAt(int place) const {
    // A place outside the bar gives null instead of reading past the list.
    if (!bar() || place < 0 || place >= static_cast<int>(bar()->slotsList.size())) return nullptr;
    return bar()->slotsList[static_cast<size_t>(place)].Get();
}

void InventoryTest::Tap(const std::string& path) {
    ASSERT_TRUE(h->Tap(path)) << path << " is not on the screen";
    h->Frames(1);
}

void InventoryTest::EnterView(const std::string& spotPath) {
    Tap(spotPath);
    h->Wait(3.0f);
}

void InventoryTest::LeaveView() {
    h->Back();
    h->Wait(3.0f);
}

glm::vec2 InventoryTest::PictureAt(const std::string& type) const {
    const game::InventoryItem* item = Item(type);
    // (-1, -1) lies off the screen and stands for an item that is not held or has no picture.
    if (!item || !item->image) return glm::vec2(-1.0f);
    return engine::RectTransform::Of(item->image->gameObject()).screenRect().center();
}

glm::vec2 InventoryTest::EmptyScreenPoint() const {
    return {60.0f, static_cast<float>(h->engine().screen.height()) * 0.5f};
}

// Moves in equal steps, one per frame, from the last recorded pointer position. From (0, 0) to
// (100, 0) in 10 frames the moves go to x = 10, 20 and so on up to 100.
void InventoryTest::MoveTo(glm::vec2 p, int frames) {
    const glm::vec2 from = pointer;
    for (int i = 1; i <= frames; ++i) {
        h->engine().input.PointerMove(from +
                                      (p - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        h->Frames(1);
    }
    pointer = p;
}

void InventoryTest::ReleaseAt(glm::vec2 p) {
    // The move comes first, so the pointer is already at p when it is let go.
    h->engine().input.PointerMove(p);
    h->engine().input.PointerUp(p);
    h->Frames(1);
    pointer = p;
}

std::string InventoryTest::QuantityText(const game::Slot& slot) const {
    const engine::Text* text = slot.quantity.Get();
    // The marker keeps a missing text component apart from one that shows an empty string.
    return text ? text->text() : "(no text)";
}

std::string InventoryTest::TooltipText(const game::Slot& slot) const {
    const engine::Text* text = slot.descriptionText.Get();
    return text ? text->text() : "(no text)";
}

float InventoryTest::TooltipAlpha(const game::Slot& slot) const {
    const engine::GameObject* tooltip = slot.description.Get();
    const engine::CanvasGroup* group = tooltip ? tooltip->GetComponent<engine::CanvasGroup>() : nullptr;
    // -1 is no possible opacity, so a missing object or group cannot be taken for a fully
    // transparent one.
    return group ? group->alpha() : -1.0f;
}

float InventoryTest::PlateAlpha(const game::Slot& slot) const {
    const engine::GameObject* plate = slot.background.Get();
    const engine::CanvasGroup* group = plate ? plate->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha() : -1.0f;
}

}  // namespace inventorytest
