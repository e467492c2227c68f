#pragma once
// A live scene with a screen of a chosen size and helpers to build canvas elements in it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        world.MakeCurrent();
        world.SetService<engine::Screen>(&screen);
        world.scenes.InstallScene(std::make_unique<engine::Scene>("T"));
        scene = world.scenes.activeScene();
    }

    // A root canvas object named `name`.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        engine::GameObject* o = scene->CreateObject(name);
        auto* canvas = o->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        return canvas;
    }

    // An element with a rect: anchors both at `anchor`, the given pivot, size and offset.
    engine::RectTransform* MakeRect(engine::GameObject* parent, const std::string& name, glm::vec2 size,
                                    glm::vec2 anchoredPosition = glm::vec2(0.0f),
                                    glm::vec2 anchor = glm::vec2(0.5f), glm::vec2 pivot = glm::vec2(0.5f)) {
        engine::GameObject* o = scene->CreateObject(name, parent);
        engine::RectTransform& rt = engine::RectTransform::Of(*o);
        rt.SetAnchors(anchor, anchor);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchoredPosition);
        return &rt;
    }

    // An element with an image that takes rays.
    engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, glm::vec2 size,
                             glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
        engine::RectTransform* rt = MakeRect(parent, name, size, anchoredPosition);
        return rt->gameObject().AddComponent<engine::Image>();
    }

    // One frame of the phases the canvas takes part in.
    void Frame() {
        world.time.Advance(1.0f / 60.0f);
        world.RunStarts();
        world.RunUpdates();
        world.RunDelayedActions();
        world.RunLateUpdates();
        world.FlushDestroyed();
    }

    engine::World world;
    engine::Screen screen;
    engine::Scene* scene = nullptr;
};

}  // namespace ui_test
