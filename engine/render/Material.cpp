/*
 * Sorts each property name to one of two homes: a field of its own for the base colour, emission,
 * main texture and emission map, or the map of named properties for the rest. Getters and setters
 * apply the same test, so a value written by name and the field itself stay one value. Reads go
 * through find, so asking for an unknown name gives a default and adds no entry.
 */
#include "engine/render/Material.h"

namespace engine {

glm::vec4 Material::SurfaceColor() const {
    auto it = colors.find(MainColorProperty);
    return it == colors.end() ? color : color * it->second;
}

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
    // The two built-in colours have a value from construction, so the fallback is not used for
    // them.
    if (name == ColorProperty) return color;
    if (name == EmissionProperty) return emission;
    auto it = colors.find(name);
    return it == colors.end() ? fallback : it->second;
}

// True for the built-in names even when nothing was written.
bool Material::HasColor(const std::string& name) const {
    return name == ColorProperty || name == EmissionProperty || colors.count(name) != 0;
}

void Material::SetTexture(const std::string& name, const std::string& path) {
    if (name == MainTexture)
        texture = path;
    else if (name == EmissionMapTexture)
        emissionMap = path;
    else
        textures[name] = path;
}

std::string Material::GetTexture(const std::string& name) const {
    if (name == MainTexture) return texture;
    if (name == EmissionMapTexture) return emissionMap;
    auto it = textures.find(name);
    return it == textures.end() ? std::string() : it->second;
}

// Only the main texture has offset and tiling fields; the emission map's go to the maps.
void Material::SetTextureOffset(const std::string& name, const glm::vec2& offset) {
    if (name == MainTexture)
        textureOffset = offset;
    else
        offsets[name] = offset;
}

glm::vec2 Material::GetTextureOffset(const std::string& name) const {
    if (name == MainTexture) return textureOffset;
    auto it = offsets.find(name);
    return it == offsets.end() ? glm::vec2(0.0f) : it->second;
}

void Material::SetTextureScale(const std::string& name, const glm::vec2& tiling) {
    if (name == MainTexture)
        textureTiling = tiling;
    else
        tilings[name] = tiling;
}

glm::vec2 Material::GetTextureScale(const std::string& name) const {
    if (name == MainTexture) return textureTiling;
    auto it = tilings.find(name);
    return it == tilings.end() ? glm::vec2(1.0f) : it->second;
}

}  // namespace engine
