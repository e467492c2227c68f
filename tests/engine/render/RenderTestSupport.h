#pragma once
// A live world with one empty scene and an 800 x 1600 screen, stepped frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine::test {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Width = 800;
    static constexpr int Height = 1600;

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        world.MakeCurrent();
        screen.SetSize(Width, Height);
        world.SetService<Screen>(&screen);
        world.scenes.InstallScene(std::make_unique<Scene>("T"));
    }
    Scene& scene() { return *world.scenes.activeScene(); }
    // An object created switched off, so components can be set up before they wake.
    GameObject* Inactive(const char* name) {
        GameObject* object = scene().CreateObject(name);
        object->SetActive(false);
        return object;
    }
    // One frame of the phases render components take part in.
    void Frame(float dt = 1.0f / 60.0f) {
        world.time.Advance(dt);
        world.RunStarts();
        world.RunUpdates();
        world.RunLateUpdates();
        world.FlushDestroyed();
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    Screen screen;  // outlives the world that refers to it
    World world;
};

}  // namespace engine::test
