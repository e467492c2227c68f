/*
 * Starts an engine once with a missing asset folder and once with default options, and checks that
 * only the first complains; the log is shared by the whole process, so each test clears it before
 * building its engine.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"

namespace {

TEST(EngineAssetFolder, AFolderThatDoesNotExistIsNamedAsTheAssetFolder) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::EngineOptions options;
    options.assetRoot = "/nonexistent/halvik-assets";
    engine::Engine engine(std::move(options));
    EXPECT_TRUE(engine::Log::Contains("the asset folder \"/nonexistent/halvik-assets\" does not exist"));
    EXPECT_FALSE(engine.LoadSceneNow("Start"));
}

TEST(EngineAssetFolder, TheGamesOwnFolderIsTakenWithoutAWord) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Engine engine{engine::EngineOptions{}};
    EXPECT_FALSE(engine::Log::Contains("asset folder"));
}

}  // namespace
