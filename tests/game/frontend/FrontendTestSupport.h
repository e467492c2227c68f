#pragma once
// What the front-end tests share: the game's own assets with every level scene replaced by the
// small fixture level (tests/fixtures/level/scenes/Level16.json, its level id set per scene),
// booted headless from "Start" up to the title menu, with the player's taps going through the
// real canvas ray cast; plus readers for sounds, events, the save file and the menus.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "framework/Level.h"
#include "framework/Puzzle.h"
#include "framework/View.h"
#include "tests/harness/Harness.h"

namespace engine {
class AudioRecorder;
class GameObject;
}  // namespace engine

namespace game {
class Help;
class LevelSelect;
class LevelUI;
class Notes;
class Shop;
class Windows;
}  // namespace game

namespace frontendtest {

// Object paths.
inline const std::string kCanvas = "/Main/UI/Canvas";
inline const std::string kTitle = kCanvas + "/MainMenu";
inline const std::string kShop = kCanvas + "/Shop";
inline const std::string kSelect = kCanvas + "/LevelSelect";
inline const std::string kHud = kCanvas + "/LevelUI";
inline const std::string kWindows = "/Main/UI/WindowCanvas/Windows";
inline const std::string kHelp = kWindows + "/Help";
inline const std::string kNotes = kWindows + "/Notes";
// The fixture level's drawer view holds a blue gem and the scroll.
inline const std::string kDrawerSpot = "/Content/Room/DrawerSpot";
inline const std::string kBlueGem = "/Content/Views/DrawerView/BlueGem";
inline const std::string kScroll = "/Content/Views/DrawerView/Scroll16";

// The fixture level's scripts: plain level, view and puzzle behaviour under the names the
// fixture scene uses.
class FixtureLevel16 : public game::Level {};
class FixtureView : public game::View {};
class FixtureLockbox : public game::Puzzle {
public:
    void SkipPuzzle() override;
};

// Every system event with its integer payload and game time.
class SystemEvents {
public:
    struct Entry {
        game::EventManager::SystemEventType type;
        int payload;
        double time;
    };
    SystemEvents();
    std::vector<Entry> entries;
    int Count(game::EventManager::SystemEventType type, int payload = -2) const;
    void Clear() { entries.clear(); }

private:
    void On(game::EventManager::SystemEventType type, const game::Payload& data);
    game::EventSubscription subscription;
};

class FrontendTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    struct BootOptions {
        std::string saveFile;  // bytes put in the data folder as an earlier run's save
        std::string language = "English";
    };
    // Loads "Start" and runs until the title menu shows with no cover.
    void Boot(const BootOptions& options);
    void Boot() { Boot(BootOptions{}); }
    // From the title: "PlayButton", then waits until the chapter menu shows.
    void GoToChapterMenu();
    // From the chapter menu: a chapter card's tap, then waits until the level select shows.
    void GoToLevelSelect(int chapter);
    // From the title to playing a level id through the menus or, for a level outside the
    // chapter pages, straight through Game.
    void PlayLevel(int levelId);
    // Runs until no cover is up.
    bool WaitForUncover(float timeLimit = 3.0f);
    // Opens the fixture level's drawer view and waits until the camera is there.
    void EnterDrawer();

    // The player's actions on canvas elements and objects.
    void Tap(const std::string& path);
    void Back();

    // What a test reads.
    engine::GameObject* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        return h->Get<T>(path);
    }
    bool Active(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    std::string SpriteOf(const std::string& path) const;
    bool Interactable(const std::string& path) const;
    int CurrentMenu() const;
    game::Shop& ChapterMenu() const;
    game::LevelSelect& Select() const;
    game::LevelUI& Hud() const;
    game::Windows& Stack() const;
    const engine::AudioRecorder& Sounds() const;
    size_t SoundCount(const std::string& group) const;
    // Times "ui_tapgeneral" was asked for at the menu volume.
    int TapSounds() const;
    void ClearSounds();
    bool AnalyticsSent(const std::string& name) const;
    std::optional<game::GameData> SavedRecord() const;
    double Now() const;

    std::unique_ptr<harness::Harness> h;
    std::unique_ptr<SystemEvents> events;
};

}  // namespace frontendtest
