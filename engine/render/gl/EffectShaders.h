#pragma once
// GLSL 3.30 sources of the solid effects: asteroid rocks (instanced) and rope tubes, lit by
// the sun and the ambient light, fading into the scene's fog like every other surface.

namespace engine::shaders {

inline constexpr const char* kSolidEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;  // rocks only: one a rock
uniform mat4 uViewProjection;
uniform int uInstanced;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorldPosition;
void main() {
    mat4 model = uInstanced != 0 ? aModel : mat4(1.0);
    // Rocks are scaled evenly, so the model's own turn serves the normals.
    vNormal = mat3(model) * aNormal;
    vColor = aColor;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSolidEffectFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorldPosition;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEyePosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float diffuse = max(dot(normal, uLightDirection), 0.0);
    vec3 c = vColor.rgb * (uAmbient + uLightColor * diffuse);
    if (uFog != 0) {
        float d = uFogDensity * length(uEyePosition - vWorldPosition);
        c = mix(uFogColor, c, exp(-d * d));
    }
    fragColor = vec4(c, 1.0);
}
)";

}  // namespace engine::shaders
