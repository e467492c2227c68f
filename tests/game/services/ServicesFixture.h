#pragma once
// The game's core services on a headless engine: a temporary data folder, an installed scene
// to put components in, and every static service back to its start-of-process state before
// and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AchievementsManager.h"
#include "core/EventManager.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "core/LevelContext.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "core/Settings.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

namespace services_test {

inline void ResetCoreServices() {
    game::EventManager::Clear();
    game::Model::Reset();
    game::SaveLoad::Reset();
    game::Quality::Reset();
    game::ScreenManager::Reset();
    game::AchievementsManager::Reset();
    game::Notifications::reminderSent = false;
    game::Haptics::enabled = false;
    game::Settings::instance = nullptr;
    game::Language::Reset();
    game::LevelContext::SetCurrent(nullptr);
    game::Utils::SetUiCanvas(nullptr);
}

// A level as the core services see it: an id and, maybe, an open view's camera.
class FakeLevel : public engine::Component, public game::LevelContext {
public:
    int id = 0;
    engine::Camera* viewCamera = nullptr;
    int LevelId() const override { return id; }
    engine::Camera* OpenViewCamera() const override { return viewCamera; }
};

class ServicesFixture : public ::testing::Test {
protected:
    explicit ServicesFixture(glm::ivec2 screenSize = {1125, 2436}) : h(Options(screenSize)) {
        ResetCoreServices();
        game::SaveLoad::SetDataFolder(h.dataFolder());
        h.world().scenes.InstallScene(std::make_unique<engine::Scene>("Services"));
        scene = h.world().scenes.activeScene();
        engine::Log::Clear();
    }
    ~ServicesFixture() override { ResetCoreServices(); }

    static harness::HarnessOptions Options(glm::ivec2 screenSize) {
        harness::HarnessOptions options;
        options.screenSize = screenSize;
        return options;
    }

    template <class T>
    T* Make(const std::string& name) {
        return scene->CreateObject(name)->AddComponent<T>();
    }

    engine::Engine& engine() { return h.engine(); }

    harness::Harness h;
    engine::Scene* scene = nullptr;
};

}  // namespace services_test
