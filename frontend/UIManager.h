#pragma once
// The menu manager: owns the four full-screen menus and the window stack, opens one full-screen
// menu at a time by menu id, and decides what back means when no pop-up window is open. Lives on
// the persistent user-interface root for the whole run.
#include <array>
#include <functional>

#include "core/UserInterface.h"
#include "engine/scene/Ref.h"
#include "framework/LevelServices.h"
#include "frontend/IUIParent.h"

namespace engine {
class GameObject;
}

namespace game {

class MainMenu;
class Main;
class Menu;
class Windows;

class UIManager : public UserInterface, public IUIParent {
public:
    // Menu ids: indices into `menus`, carried by Main.GotoMenu, OpenMenu and the OpenMenu event.
    static constexpr int MAIN_MENU = 0;
    static constexpr int CHAPTER_MENU = 1;
    static constexpr int LEVEL_SELECT = 2;
    static constexpr int LEVEL_UI = 3;
    static constexpr int MENU_COUNT = 4;

    static inline UIManager* instance = nullptr;

    // ---- scene data
    engine::Ref<Main> main;
    engine::Ref<MainMenu> mainMenu;
    engine::Ref<Menu> shop;  // the chapter menu
    engine::Ref<Menu> levelSelect;
    engine::Ref<Menu> levelUi;  // the in-level heads-up display
    engine::Ref<Windows> windows;
    engine::Ref<engine::GameObject> vignette;

    std::array<engine::Ref<Menu>, MENU_COUNT> menus;  // built by Init
    engine::Ref<Menu> currentMenu;                    // the menu last opened
    // The chapter the level select shows (0 to 3 regular, 4 blue and 5 red epilogue).
    int chapter = 0;

    // Back on the heads-up display for a level that is not a Level script (a test's stand-in):
    // leaves its open close-up view and answers true, or answers false when no view is open.
    // The loaded Level is asked first. The hook is the level framework's (LevelServices).
    static inline std::function<bool()>& leaveLevelView = LevelServices::leaveLevelView;

    ~UIManager() override;

    // Called by Main during start-up: initialises every menu and the window stack, all closed.
    void Init() override;
    // Closes the open menu, opens this one and announces it (system event OpenMenu).
    void OpenMenu(int menuId) override;
    // Sets the chapter the level select shows.
    void SetChapter(int chapter);
    void EnableVignette(bool flag) override;
    // Closes the four full-screen menus.
    void CloseAll();
    // The menu of an id, or null.
    Menu* GetMenu(int menuId) const;
    // The id of the menu last opened; -1 before the first.
    int CurrentMenuId() const;

    // IUIParent: back on the full-screen menus (the window stack has none open).
    void GoBack() override;
    void ChildOpened(Menu* menu) override;
    void ChildClosed(Menu* menu) override;

    void OnDestroy() override;
};

}  // namespace game
