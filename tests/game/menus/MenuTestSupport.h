#pragma once
#include "boot/GameBoot.h"
// What the menu tests share: the game's real user-interface prefab under a small start-up
// object (tests/fixtures/menus/scenes/Menus.json), booted headless, with the player's taps going
// through the real canvas ray cast; plus readers for the tap sounds, the window stack and the
// save file.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "core/GameData.h"
#include "frontend/Windows.h"
#include "tests/harness/Harness.h"

namespace engine {
class Device;
class GameObject;
}  // namespace engine

namespace menutest {

// Object paths inside the fixture.
inline const std::string kUi = "/Flow/UI";
inline const std::string kMenus = "/Flow/UI/Canvas";
inline const std::string kWindows = "/Flow/UI/WindowCanvas/Windows";
inline const std::string kTitle = "/Flow/UI/Canvas/MainMenu";

using game::ResetGameState;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    struct BootOptions {
        glm::ivec2 screen{1125, 2436};
        std::string saveFile;  // put in the data folder first, as a save left by an earlier run
        bool arSupported = false;
    };
    // Boots the fixture: start-up runs, then the title menu is shown.
    void Boot(const BootOptions& options);
    void Boot() { Boot(BootOptions{}); }
    void Boot(glm::ivec2 screen) { Boot(BootOptions{screen, "", false}); }
    // Boots and opens a window from the title menu, waiting until it has popped open.
    void BootWithWindow(game::Windows::WindowType type);

    // Times "ui_tapgeneral" was asked for at the menu volume since the last ClearSounds.
    int TapSounds() const;
    void ClearSounds();

    // Player actions on canvas elements by path, then enough frames for every animation.
    void Tap(const std::string& path);
    void TapWithoutSettling(const std::string& path);
    void Back();
    // A tap on the dim background beside the window, near the top of the screen.
    void TapBackground(bool settle = true);
    // Lets every window and background animation finish.
    void Settle();

    engine::GameObject* Find(const std::string& path) const;
    bool Active(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    game::Windows& Stack() const;
    engine::Device& Device() const;
    // The save file as it is on disk now; none when there is none or it cannot be read.
    std::optional<game::GameData> SavedRecord() const;
    std::string SavedBytes() const;
    float BackgroundAlpha() const;

    std::unique_ptr<harness::Harness> h;
};

}  // namespace menutest
