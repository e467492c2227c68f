#pragma once
// How a renderer's surface looks: base colour (its alpha is the material's alpha), emission,
// an optional texture with its offset and tiling, an emission map, vertex colours, and named
// shader properties that scripts and effects write ("_DissolveAmount", "_SpecColor"). Plain
// data; the window renderer reads it.
#include <glm/glm.hpp>
#include <map>
#include <string>

namespace engine {

struct Material {
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
    std::string texture;            // resource path or a camera's target texture name, empty for none
    glm::vec2 textureOffset{0.0f};  // of the main texture, in texture widths (scrolls it)
    glm::vec2 textureTiling{1.0f};  // repeats of the main texture across the surface
    std::string emissionMap;        // lights the surface by itself, multiplied by the emission
    bool vertexColor = false;       // multiply by the mesh's vertex colours
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, std::string> textures;  // other named textures ("_BumpMap")
    std::map<std::string, glm::vec2> offsets;     // their offsets
    std::map<std::string, glm::vec2> tilings;     // their tilings

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The colour the surface shows: the base colour times "_MainColor" when that is set, so
    // effect shaders that fade through "_MainColor" fade the surface.
    glm::vec4 SurfaceColor() const;
    // Drawn blended, after the opaque surfaces.
    bool transparent() const { return SurfaceColor().a < 1.0f; }

    // Named float properties; a property never written reads as the fallback.
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }

    // Named colour properties. "_Color" and "_EmissionColor" are the base and emission colours
    // themselves, so scripts written against the shader names reach them.
    void SetColor(const std::string& name, const glm::vec4& value);
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasColor(const std::string& name) const;

    // Named textures: "_MainTex" is `texture`, "_EmissionMap" is `emissionMap`.
    void SetTexture(const std::string& name, const std::string& path);
    std::string GetTexture(const std::string& name) const;
    // Offset and tiling of a named texture; "_MainTex" is the main texture's. A texture never
    // moved reads offset (0, 0) and tiling (1, 1).
    void SetTextureOffset(const std::string& name, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, const glm::vec2& tiling);
    glm::vec2 GetTextureScale(const std::string& name) const;

    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* EmissionProperty = "_EmissionColor";
    static constexpr const char* MainColorProperty = "_MainColor";
    static constexpr const char* SpecColorProperty = "_SpecColor";  // highlight colour
    static constexpr const char* RimColorProperty = "_RimColor";    // glow at grazing angles
    static constexpr const char* ShininessProperty = "_Shininess";  // 0..1, tightness of the highlight
    static constexpr const char* RimPowerProperty = "_RimPower";    // higher: a thinner rim
    static constexpr const char* MainTexture = "_MainTex";
    static constexpr const char* EmissionMapTexture = "_EmissionMap";
};

}  // namespace engine
