#pragma once
// A canvas rectangle whose size and fill a clip can key (the scroll panel unrolling). A mix-in
// beside Component, found on the track's object with dynamic_cast.
#include <glm/glm.hpp>

namespace engine {

class AnimatableRect {
public:
    virtual ~AnimatableRect() = default;
    // Width and height in canvas units.
    virtual void SetAnimatedSize(const glm::vec2& size) = 0;
    virtual glm::vec2 AnimatedSize() const = 0;
    // How much of an image shows, 0..1.
    virtual void SetAnimatedFill(float fill) = 0;
    virtual float AnimatedFill() const = 0;
};

}  // namespace engine
