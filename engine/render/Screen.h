#pragma once
// The drawable size the cameras project onto. The platform layer owns one, registers it as a
// world service and keeps it up to date; without one the portrait phone default applies.
// Lower quality renders at a fraction of the native size, and everything the game reads
// (projections, pointer positions) follows that render size, not the native one.
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

class Screen {
public:
    static constexpr int DefaultWidth = 1125;
    static constexpr int DefaultHeight = 2436;

    // Native drawable pixels. A zero or negative size (a minimised window) is ignored, so
    // nobody divides by it.
    void SetSize(int width, int height) {
        if (width <= 0 || height <= 0) {
            Log::Warning("Screen: ignored size " + std::to_string(width) + "x" + std::to_string(height));
            return;
        }
        nativeW = width;
        nativeH = height;
    }
    // Fraction of the native size the scene renders at (0.75 on low quality).
    void SetRenderScale(float scale) {
        if (!(scale > 0.0f) || !std::isfinite(scale)) {
            Log::Warning("Screen: ignored render scale " + std::to_string(scale));
            return;
        }
        renderScaleValue = scale;
    }

    int nativeWidth() const { return nativeW; }
    int nativeHeight() const { return nativeH; }
    float renderScale() const { return renderScaleValue; }
    // The render size in pixels: what the game reads as the screen size.
    int width() const { return Scaled(nativeW); }
    int height() const { return Scaled(nativeH); }
    float aspect() const { return static_cast<float>(width()) / static_cast<float>(height()); }

    // The current world's screen service, else the default screen.
    static const Screen& Current() {
        static const Screen fallback;
        if (const World* world = World::Current())
            if (const Screen* screen = world->GetService<Screen>()) return *screen;
        return fallback;
    }

private:
    int Scaled(int pixels) const {
        const long scaled = std::lround(static_cast<double>(pixels) * renderScaleValue);
        return scaled < 1 ? 1 : static_cast<int>(scaled);
    }

    int nativeW = DefaultWidth;
    int nativeH = DefaultHeight;
    float renderScaleValue = 1.0f;
};

}  // namespace engine
