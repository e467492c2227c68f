/*
 * Turns the calls and events that framework components send to their surroundings into one ordered
 * list of text lines. The level makes itself current in Awake, and its Start initialises the
 * interactables, views and exit and may open a first view. After that, requests such as opening a
 * view or collecting an item are noted as they arrive, and component events go through one shared
 * formatter, so receivers differ only in the first word. RegisterAll has to run before a scene
 * using these types is loaded. The list outlives the scenes, so tests clear it themselves.
 */
#include "tests/game/framework/FrameworkTestComponents.h"

#include <sstream>
#include <stdexcept>

#include "core/Utils.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/RegisterFrameworkComponents.h"

namespace framework_test {

std::vector<std::string>& Journal() {
    // Built on first use and kept until the process ends, so the returned reference stays valid.
    // There is no locking.
    static std::vector<std::string> lines;
    return lines;
}

// The prefix keeps kinds apart that would otherwise print alike: the int 1 gives "i1", the float
// 3.0 gives "f3", and the string "1" gives '1' in quotes. Other kinds show only their name, so
// their values cannot be told apart in the journal.
std::string Describe(const game::Payload& value) {
    const auto& raw = value.Raw();
    if (const auto* s = std::get_if<std::string>(&raw)) return "'" + *s + "'";
    if (const auto* f = std::get_if<float>(&raw)) {
        std::ostringstream out;
        out << "f" << *f;
        return out.str();
    }
    if (const auto* i = std::get_if<int>(&raw)) return "i" + std::to_string(*i);
    return value.KindName();
}

namespace {
std::string EventName(game::ComponentEventType evt) { return engine::EnumName(evt); }

void JournalEvent(const std::string& receiver, game::BaseComponent* component, game::ComponentEventType evt,
                  const game::Payload& value) {
    // A Snap from Latch with 3.0, received by Desk, reads "Desk Snap Latch f3". A null sender is
    // written as "?".
    std::string line = receiver + " " + EventName(evt) + " " + (component ? component->componentId : "?") +
                       " " + Describe(value);
    // Marks events sent by an object that is already being destroyed but still exists.
    if (component && component->gameObject().IsDestroying()) line += " (leaving)";
    Journal().push_back(line);
}
}  // namespace

void TestLevel::Awake() { SetCurrent(this, this); }

void TestLevel::Start() {
    // Interactables come before views, and a view gets its Init before its cameras. Opening a view
    // comes last because it acts on a view that must already be initialised. Empty references are
    // skipped.
    for (const auto& i : interactables)
        if (game::Interactable* it = i.Get()) it->Init();
    for (const auto& v : views)
        if (game::View* view = v.Get()) {
            view->Init();
            view->InitCameras();
        }
    if (game::Exit* e = exit.Get()) e->Init();
    // Zero is a usable view id, so only negative values mean that nothing is opened.
    if (openAtStart >= 0) OpenView(openAtStart, false);
}

void TestLevel::OnDestroy() { ClearCurrent(this); }

bool TestLevel::IsPointerOverUIObject() const {
    // The flag can only force a yes. When it is false the real canvas test still decides.
    return pointerOverUi || game::Utils::IsPointerOverUIObject();
}

void TestLevel::OpenView(int viewId, bool) {
    // Written before the search, so a request for an unknown id is still recorded while the open
    // view stays as it is.
    Journal().push_back("open " + std::to_string(viewId));
    for (const auto& v : views) {
        game::View* view = v.Get();
        if (!view || view->id != viewId) continue;
        // The old view closes before the new one becomes current. Asking for the view that is
        // already open closes and reopens it. OpenComplete follows at once, without waiting for
        // any camera movement.
        if (game::View* open = currentView.Get()) open->Close();
        currentView = engine::Ref<game::View>(view);
        view->Open();
        view->OpenComplete();
        return;
    }
}

void TestLevel::HintEvent(game::BaseComponent* component) {
    // Throws before writing, so a failed hint leaves no line.
    if (throwInHint) throw std::runtime_error("hint hook failed");
    Journal().push_back("hint " + (component ? component->componentId : std::string("none")));
}

void TestLevel::InteractableClicked(game::Interactable& interactable) {
    // A refused tap leaves no line of its own, so a test sees it only by the missing effects.
    if (complete || locked || IsPointerOverUIObject()) return;
    interactable.Interact();
}

void TestLevel::LevelComplete() {
    // Only counts. The complete flag is left alone, so taps keep working until a test sets it.
    ++completions;
    Journal().push_back("complete");
}

void TestLevel::OnInteractableAction(int id) {
    actions.push_back(id);
    Journal().push_back("action " + std::to_string(id));
}

void TestLevel::ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                                      const game::Payload& value) {
    JournalEvent("Level", component, evt, value);
}

void TestInventory::CollectItem(const std::string& itemType, glm::vec3 canvasPosition, bool, bool) {
    collected.push_back(itemType);
    // Filled together with the list above: the same index in both describes one pickup.
    collectedAt.push_back(canvasPosition);
    Journal().push_back("collect " + itemType);
}

void TestInventory::RemoveItemOfType(const std::string& itemType) {
    removed.push_back(itemType);
    // The item stays in the collected list, which is a record of pickups and not the current
    // contents. Only a matching selection falls back to "none".
    if (selected == itemType) selected = "none";
    Journal().push_back("remove " + itemType);
}

void TestHud::CollectGem(glm::vec3, const std::string& componentId) {
    gems.push_back(componentId);
    Journal().push_back("gem " + componentId);
}

void TestHud::CollectScroll(glm::vec3) {
    ++scrolls;
    Journal().push_back("scroll");
}

void TestRemovable::Remove() {
    ++removes;
    Journal().push_back("hop " + gameObject().name());
}

void RecordingView::ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                                          const game::Payload& value) {
    JournalEvent(gameObject().name(), component, evt, value);
}

void RecordingPuzzle::ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                                            const game::Payload& value) {
    JournalEvent(gameObject().name(), component, evt, value);
    // The event is journaled first, so its line comes before anything that completion writes. Once
    // isComplete is set, further Actions are only journaled.
    if (evt == game::ComponentEventType::Action && !isComplete) OnComplete(value);
}

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    // The framework's types go first because the recording view and puzzle below inherit the
    // registered fields of "View" and "Puzzle".
    game::RegisterFrameworkComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<TestLevel>("TestLevel")
        .Field("views", &TestLevel::views)
        .Field("interactables", &TestLevel::interactables)
        .Field("exit", &TestLevel::exit)
        .Field("openAtStart", &TestLevel::openAtStart)
        .Field("locked", &TestLevel::locked);
    registry.Register<TestInventory>("TestInventory").Field("selected", &TestInventory::selected);
    registry.Register<TestHud>("TestHud");
    registry.Register<TestRemovable>("TestRemovable");
    registry.Register<RecordingView>("RecordingView").Inherit("View");
    registry.Register<RecordingPuzzle>("RecordingPuzzle").Inherit("Puzzle");
}

}  // namespace framework_test
