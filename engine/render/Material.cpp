#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

void Material::SetColor(const std::string& name, const glm::vec4& value) {
    if (name == ColorProperty)
        color = value;
    else if (name == EmissionProperty)
        emission = value;
    else
        colors[name] = value;
}

glm::vec4 Material::GetColor(const std::string& name, const glm::vec4& fallback) const {
    if (name == ColorProperty) return color;
    if (name == EmissionProperty) return emission;
    auto it = colors.find(name);
    return it == colors.end() ? fallback : it->second;
}

bool Material::HasColor(const std::string& name) const {
    return name == ColorProperty || name == EmissionProperty || colors.count(name) != 0;
}

}  // namespace engine
