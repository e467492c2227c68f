/*
 * Sorts a screen by height over width into one of four shapes and keeps the result, with the UI
 * scale and margins that suit it, in static members. Init clears those members, classifies, sets
 * what the shape changes and, when the world offers a Device, its sleep timeout.
 */
#include "core/ScreenManager.h"

#include <string>

#include "core/WorldService.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"

namespace game {

ScreenManager::RatioType ScreenManager::Classify(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) {
        engine::Log::Warning("ScreenManager: screen width " + std::to_string(screenWidth) +
                             " has no shape; treated as HD");
        return RatioType::HD;
    }
    // The casts keep the fraction: 1080 by 1920 gives 1.78, HD, and 1536 by 2048 gives 1.33, Ipad.
    const float r = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (r > 1.8f) return RatioType::Tall;
    if (r < 1.35f) return RatioType::Ipad;
    if (r > 1.4f && r < 1.7f) return RatioType::AndroidTablet;
    return RatioType::HD;
}

void ScreenManager::Init() {
    const engine::Screen& screen = engine::Screen::Current();
    Init(screen.width(), screen.height());
}

void ScreenManager::Init(int screenWidth, int screenHeight) {
    // The switch sets just what differs from the defaults, so without this a Tall screen's margins
    // would survive a second Init.
    Reset();
    screenRatio = Classify(screenWidth, screenHeight);
    switch (screenRatio) {
        case RatioType::Ipad:
        case RatioType::AndroidTablet:
            uiScale = 0.85f;
            break;
        case RatioType::Tall:
            topUIAdjust = 80.0f;
            bottomUIAdjust = -120.0f;
            break;
        case RatioType::HD:
            break;
    }
    if (engine::Device* device = WorldService<engine::Device>()) device->SetSleepTimeout(60);
}

void ScreenManager::Reset() {
    screenRatio = RatioType::HD;
    uiScale = 1.0f;
    topUIAdjust = 0.0f;
    bottomUIAdjust = 0.0f;
}

}  // namespace game
