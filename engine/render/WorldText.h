#pragma once
// Text standing in the room (a safe's digits, a terminal's readout): lines of a font drawn on
// the object's x-y plane, read from its -z side like a quad, hidden by what stands before it.
// Colour and alpha tweens drive its colour.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tintable.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class WorldText : public Component, public Tintable {
public:
    std::string text;
    std::string font = "DejaVuSans";
    float size = 0.5f;  // height of one line, world units
    glm::vec4 color{1.0f};
    TextAlignment alignment = TextAlignment::Center;  // about the object's position
    bool visible = true;

    void SetText(std::string value) { text = std::move(value); }
    // Drawn this frame: visible, enabled on an active object, with something to show.
    bool shown() const { return visible && isActiveAndEnabled() && !text.empty() && size > 0.0f; }
    // The text's lines ("\n" breaks a line).
    std::vector<std::string> Lines() const;

    glm::vec4 GetTint() const override { return color; }
    void SetTint(const glm::vec4& tint) override { color = tint; }
};

}  // namespace engine
