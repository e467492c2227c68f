#pragma once
// Something with a colour that colour and alpha tweens can drive: a material's renderer, a
// canvas image or text, a canvas group (which only has an alpha). A mix-in beside Component,
// found on an object with dynamic_cast.
#include <glm/glm.hpp>

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual glm::vec4 GetTint() const = 0;
    virtual void SetTint(const glm::vec4& tint) = 0;
};

}  // namespace engine
