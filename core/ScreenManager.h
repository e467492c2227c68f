#pragma once
// The screen's shape, classified once at start-up: the menus, windows, transition and camera
// read the class, the UI scale and the margins that move top- and bottom-anchored UI on tall
// screens. Later resolution changes (the quality setting) do not reclassify.
#include "engine/math/Math.h"

namespace game {

class ScreenManager {
public:
    enum class RatioType { Ipad = 0, AndroidTablet = 1, HD = 2, Tall = 3 };

    static inline RatioType screenRatio = RatioType::HD;
    static inline float uiScale = 1.0f;         // menus, windows and the transition overlay
    static inline float topUIAdjust = 0.0f;     // vertical shift of top-anchored UI
    static inline float bottomUIAdjust = 0.0f;  // vertical shift of bottom-anchored UI

    // Classifies the current screen and lets the device sleep after 60 s without input.
    static void Init();
    static void Init(int screenWidth, int screenHeight);

    // The class of a screen by height / width: over 1.8 Tall, under 1.35 Ipad, strictly between
    // 1.4 and 1.7 AndroidTablet, otherwise HD. A screen without width is HD.
    static RatioType Classify(int screenWidth, int screenHeight);
    // The common scale of the menus (uiScale on every axis).
    static engine::Vec3 MenuScale() { return engine::Vec3(uiScale); }

    // Back to the state at process start (tests).
    static void Reset();
};

}  // namespace game
