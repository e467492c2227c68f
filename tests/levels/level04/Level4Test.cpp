// Level 4: the room loads from its scene without an error, its script starts, and the first spot
// opens its view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameBoot.h"
#include "core/Game.h"
#include "core/Main.h"
#include "engine/log/Log.h"
#include "framework/Level.h"
#include "levels/level04/Level4.h"
#include "tests/harness/Harness.h"

namespace {

class Level4Test : public ::testing::Test {
protected:
    void SetUp() override {
        game::ResetGameState();
        h = std::make_unique<harness::Harness>();
        game::RegisterGameComponents();
        logStart = engine::Log::Lines().size();
        ASSERT_TRUE(h->LoadScene("Start"));
        h->Frames(1);
        ASSERT_TRUE(h->RunUntil([] { return game::Main::instance && game::Main::instance->started; }, 5.0f));
        ASSERT_TRUE(game::Game::instance);
        game::Game::instance->GotoLevel(4);
        ASSERT_TRUE(
            h->RunUntil([this] { return level() && level()->state == game::Level::LevelState::Play; }, 15.0f))
            << "level 4 never started to play";
    }
    void TearDown() override {
        h.reset();
        game::ResetGameState();
    }

    game::Level4* level() const { return dynamic_cast<game::Level4*>(game::Level::instance); }
    // Errors logged since the start-up began: a malformed scene, a failed scene check.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        const auto& lines = engine::Log::Lines();
        for (size_t i = std::min(logStart, lines.size()); i < lines.size(); ++i)
            if (lines[i].level == engine::LogLevel::Error) out.push_back(lines[i].text);
        return out;
    }

    std::unique_ptr<harness::Harness> h;
    size_t logStart = 0;
};

TEST_F(Level4Test, TheRoomLoadsWithoutAnErrorAndItsFirstSpotOpensItsView) {
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
    ASSERT_TRUE(h->Tap("/Content/Room/Spots/PocketsSpot"));
    ASSERT_TRUE(h->RunUntil([this] { return level()->currentView != nullptr; }, 5.0f)) << "no view opened";
}

}  // namespace
