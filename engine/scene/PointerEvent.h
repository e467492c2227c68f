#pragma once
// What a pointer press or release tells the component that receives it.
#include <glm/glm.hpp>

namespace engine {

struct PointerEvent {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left, y up
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // movement since the previous frame
    int pointerId = 0;              // 0: the primary pointer (mouse or first finger)
};

}  // namespace engine
