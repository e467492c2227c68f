#pragma once
// How a renderer's surface looks: base colour (its alpha is the material's alpha), emission,
// an optional texture, vertex colours, and named shader properties that scripts and effects
// write ("_DissolveAmount"). Plain data; the window renderer reads it.
#include <glm/glm.hpp>
#include <map>
#include <string>

namespace engine {

struct Material {
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
    std::string texture;       // resource path, empty for none
    bool vertexColor = false;  // multiply by the mesh's vertex colours
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Drawn blended, after the opaque surfaces.
    bool transparent() const { return color.a < 1.0f; }

    // Named float properties; a property never written reads as the fallback.
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }

    // Named colour properties. "_Color" and "_EmissionColor" are the base and emission colours
    // themselves, so scripts written against the shader names reach them.
    void SetColor(const std::string& name, const glm::vec4& value);
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasColor(const std::string& name) const;

    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* EmissionProperty = "_EmissionColor";
};

}  // namespace engine
