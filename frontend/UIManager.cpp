/*
 * Routes between the full-screen menus by a numeric id: OpenMenu closes them all, opens the one
 * asked for and records it, and GoBack picks its step from that record. Init must run first, since
 * it fills the id-indexed array that the lookups read. Back either asks Main for another menu,
 * opens a pop-up on the window stack or leaves a level's close-up view.
 */
#include "frontend/UIManager.h"

#include "core/EventManager.h"
#include "core/Main.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/Level.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/LevelSelect.h"
#include "frontend/MainMenu.h"
#include "frontend/Menu.h"
#include "frontend/Windows.h"

namespace game {

// Clears the shared pointer only while it still names this object, so destroying an older manager
// cannot unhook a newer one that has run Init.
UIManager::~UIManager() {
    if (instance == this) instance = nullptr;
}

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIManager::Init() {
    instance = this;
    // The order must match the menu ids: shop sits at index 1, which is where CHAPTER_MENU looks.
    menus = {engine::Ref<Menu>(mainMenu.Get()), shop, levelSelect, levelUi};
    for (const auto& ref : menus)
        if (Menu* menu = ref.Get()) menu->Init(this);
    if (Windows* stack = windows.Get()) stack->Init(this);
    CloseAll();
}

void UIManager::OpenMenu(int menuId) {
    CloseAll();
    Menu* menu = GetMenu(menuId);
    // An id outside 0 to 3 gives null here: the menus stay closed, CurrentMenuId answers -1, and
    // the event below still carries the id.
    currentMenu = engine::Ref<Menu>(menu);
    if (menu) menu->Open();
    EventManager::FireSystemEvent(EventManager::SystemEventType::OpenMenu, menuId);
}

void UIManager::SetChapter(int value) {
    chapter = value;
    if (auto* select = dynamic_cast<LevelSelect*>(levelSelect.Get())) select->SetChapter(value);
}

void UIManager::EnableVignette(bool flag) {
    if (engine::GameObject* object = vignette.Get()) object->SetActive(flag);
}

void UIManager::CloseAll() {
    for (const auto& ref : menus)
        if (Menu* menu = ref.Get()) menu->Close();
}

Menu* UIManager::GetMenu(int menuId) const {
    if (menuId < 0 || menuId >= MENU_COUNT) return nullptr;
    return menus[static_cast<size_t>(menuId)].Get();
}

int UIManager::CurrentMenuId() const {
    Menu* current = currentMenu.Get();
    // Without this test an empty record would match the first unset slot in `menus` and report its
    // index.
    if (!current) return -1;
    for (int i = 0; i < MENU_COUNT; ++i)
        if (menus[static_cast<size_t>(i)].Get() == current) return i;
    return -1;
}

void UIManager::GoBack() {
    Main* flow = Main::instance;
    Windows* stack = windows.Get();
    switch (CurrentMenuId()) {
        case LEVEL_SELECT:
            if (flow) flow->GotoMenu(CHAPTER_MENU);
            break;
        case CHAPTER_MENU:
            // Over a loaded level (opened from its options window) the chapter menu returns to it.
            if (flow) flow->GotoMenu(flow->OnMainScene() ? MAIN_MENU : LEVEL_UI);
            break;
        case MAIN_MENU:
            if (stack) stack->OpenWindow(Windows::WindowType::EXIT, false);
            break;
        case LEVEL_UI:
            // In a close-up view back leaves the view; in the room it pauses.
            if (Level* level = Level::instance; level && level->currentView) {
                level->GoBack();
                break;
            }
            // The hook may be empty, and calling an empty std::function throws, hence the test
            // before the call.
            if (leaveLevelView && leaveLevelView()) break;
            if (stack) stack->OpenWindow(Windows::WindowType::OPTIONS, false);
            break;
        default:
            break;
    }
}

void UIManager::ChildOpened(Menu*) {}

void UIManager::ChildClosed(Menu*) {}

// ---- registration ------------------------------------------------------------------------

void RegisterUIManager() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<UIManager>("UIManager")
        .Field("main", &UIManager::main)
        .Field("mainMenu", &UIManager::mainMenu)
        .Field("shop", &UIManager::shop)
        .Field("levelSelect", &UIManager::levelSelect)
        .Field("levelUi", &UIManager::levelUi)
        .Field("windows", &UIManager::windows)
        .Field("vignette", &UIManager::vignette);
}

}  // namespace game
