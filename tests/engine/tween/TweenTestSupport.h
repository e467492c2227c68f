#pragma once
// A live scene with a tween manager as the current world's service, stepped 1/60 s a frame
// the way the app's frame loop does.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tintable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for an image or a renderer: a component with a tint.
class FakeTint : public engine::Component, public engine::Tintable {
public:
    explicit FakeTint(glm::vec4 tint = glm::vec4(1.0f)) : tint(tint) {}
    glm::vec4 GetTint() const override { return tint; }
    void SetTint(const glm::vec4& value) override {
        tint = value;
        ++writes;
    }
    glm::vec4 tint;
    int writes = 0;
};

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        world.MakeCurrent();
        world.SetService<engine::TweenManager>(&tweens);
        world.scenes.InstallScene(std::make_unique<engine::Scene>("T"));
        scene = world.scenes.activeScene();
    }
    ~TweenFixture() override { world.SetService<engine::TweenManager>(nullptr); }

    engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
        return scene->CreateObject(name, parent);
    }
    // Frames in the engine's order as far as tweens care: tweens, then end-of-frame destruction.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.time.Advance(kFrame);
            tweens.Update(kFrame);
            world.FlushDestroyed();
        }
    }

    engine::World world;
    engine::TweenManager tweens;
    engine::Scene* scene = nullptr;
};

}  // namespace tweentest
