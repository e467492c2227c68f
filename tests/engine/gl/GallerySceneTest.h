#pragma once
// The gallery scene (tests/fixtures/gallery) running in a real engine and drawn through the
// shared hidden window, frame by frame, for tests that read its pixels.
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "tests/engine/gl/HiddenWindowTest.h"

namespace gl_test {

class GallerySceneTest : public HiddenWindowTest {
protected:
    using Pixels = engine::GlRenderer::Pixels;

    void SetUp() override {
        HiddenWindowTest::SetUp();
        if (Stopped()) return;
        engine::EngineOptions options;
        options.assetRoot = std::string(HALVIK_TEST_DIR) + "/fixtures/gallery";
        options.screenSize = window->drawableSize();
        game = std::make_unique<engine::Engine>(std::move(options));
        ASSERT_TRUE(game->LoadSceneNow("Gallery")) << "the gallery scene does not load";
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override { game.reset(); }

    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = game->world.scenes.activeScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T* Get(const std::string& path) {
        engine::GameObject* object = game->world.scenes.activeScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    // One frame of the game, drawn and read back.
    Pixels Draw() {
        game->Frame(engine::Engine::kHeadlessStep);
        renderer->Render(game->world);
        return renderer->ReadPixels();
    }
    // Where a world point lands in the picture (render and output sizes match here).
    glm::ivec2 At(const glm::vec3& world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }
    glm::u8vec4 PixelOf(const Pixels& p, const glm::vec3& world) const {
        const glm::ivec2 s = At(world);
        return p.At(s.x, s.y);
    }

    std::unique_ptr<engine::Engine> game;
    engine::Camera* camera = nullptr;
};

}  // namespace gl_test
