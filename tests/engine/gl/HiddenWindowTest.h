#pragma once
// A hidden window and its renderer, opened once for a whole test suite and shared by its tests.
// Without a display the suite's tests skip; CTest runs them under xvfb-run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Window.h"

namespace gl_test {

class HiddenWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window = std::make_unique<engine::Window>();
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        openError = window->Open(options);
        if (openError.empty()) {
            renderer = std::make_unique<engine::GlRenderer>(*window);
        } else {
            window.reset();
        }
    }
    static void TearDownTestSuite() {
        renderer.reset();  // while the context lives
        window.reset();
    }

    // A suite's own SetUp calls this first and returns when Stopped().
    void SetUp() override {
        if (!renderer)
            GTEST_SKIP() << "no window to draw in (" << openError << "); CTest runs these under xvfb-run";
        ASSERT_TRUE(renderer->ready());
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    bool Stopped() const { return IsSkipped() || HasFatalFailure(); }

    static inline std::unique_ptr<engine::Window> window;
    static inline std::unique_ptr<engine::GlRenderer> renderer;
    static inline std::string openError;
};

inline std::string Describe(glm::u8vec4 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

}  // namespace gl_test
